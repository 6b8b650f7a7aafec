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

TEST(PassSplit, AnInstancedPassFlushesInFourEqualParts) {
    PassSplit split;
    split.Begin(2000 * 12, true);
    int64_t drawn = 0;
    const std::vector<int64_t> flushes = FlushesWhileDrawing(split, 12, 2000, drawn);
    EXPECT_EQ(flushes, (std::vector<int64_t>{6000, 12000, 18000}));
    EXPECT_EQ(drawn, 24000);
}

TEST(PassSplit, ABigSingleDrawFlushesOnceAfterItAndTheRestKeepsTheirPlan) {
    PassSplit split;
    split.Begin(40000, true);
    int64_t drawn = 0;
    // One mesh of 25,000 triangles passes two flush points at once.
    EXPECT_EQ(FlushesWhileDrawing(split, 25000, 1, drawn), (std::vector<int64_t>{25000}));
    EXPECT_EQ(FlushesWhileDrawing(split, 100, 150, drawn), (std::vector<int64_t>{30000}));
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
