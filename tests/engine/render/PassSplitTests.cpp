#include "engine/render/PassSplit.h"

#include <gtest/gtest.h>

#include <vector>

using engine::PassSplit;

namespace {

// Draws `instances` of a mesh the way the renderer does, chunk by chunk, and
// notes after how many triangles of the pass each flush came.
std::vector<int64_t> FlushesWhileDrawing(PassSplit& split, int64_t trianglesEach, int instances,
                                         int64_t& drawnSoFar) {
    std::vector<int64_t> flushes;
    for (int left = instances; left > 0;) {
        const int chunk = split.InstancesUntilFlush(trianglesEach, left);
        EXPECT_GE(chunk, 1);
        left -= chunk;
        drawnSoFar += chunk * trianglesEach;
        if (split.Drawn(chunk * trianglesEach)) {
            flushes.push_back(drawnSoFar);
        }
    }
    return flushes;
}

// What the rasterizer has left when submission ends is the last part, so the
// parts shrink towards the end.
TEST(PassSplit, AnInstancedPassFlushesInShrinkingParts) {
    PassSplit split;
    split.Begin(2000 * 12, true);
    int64_t drawn = 0;
    const std::vector<int64_t> flushes = FlushesWhileDrawing(split, 12, 2000, drawn);
    ASSERT_EQ(flushes.size(), static_cast<size_t>(PassSplit::kParts - 1));
    EXPECT_EQ(drawn, 24000);
    std::vector<int64_t> parts;
    int64_t previous = 0;
    for (int64_t at : flushes) {
        parts.push_back(at - previous);
        previous = at;
    }
    parts.push_back(drawn - previous);
    for (size_t i = 1; i < parts.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(parts[i]) / static_cast<double>(parts[i - 1]), 2.0 / 3.0,
                    0.02)
            << "part " << i;
    }
    EXPECT_LT(parts.back(), drawn / 10);
}

TEST(PassSplit, ABigSingleDrawFlushesOnceAfterItAndTheRestKeepsTheirPlan) {
    PassSplit split;
    split.Begin(40000, true);
    int64_t drawn = 0;
    // One mesh of 30,000 triangles passes the first two flush points at once.
    EXPECT_EQ(FlushesWhileDrawing(split, 30000, 1, drawn), (std::vector<int64_t>{30000}));
    const std::vector<int64_t> rest = FlushesWhileDrawing(split, 100, 100, drawn);
    EXPECT_EQ(rest.size(), static_cast<size_t>(PassSplit::kParts - 3));
    EXPECT_EQ(drawn, 40000);
}

TEST(PassSplit, SmallOrDisabledPassesNeverFlush) {
    const struct {
        int64_t triangles;
        bool enabled;
    } cases[] = {{PassSplit::kSmallestSplitPass - 1, true}, {100000, false}, {0, true}};
    for (const auto& pass : cases) {
        PassSplit split;
        split.Begin(pass.triangles, pass.enabled);
        EXPECT_EQ(split.InstancesUntilFlush(10, 500), 500) << pass.triangles;
        EXPECT_FALSE(split.Drawn(pass.triangles)) << pass.triangles;
    }
}

}  // namespace
