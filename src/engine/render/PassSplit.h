#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Where to flush a long pass when the rasterizer runs on threads of its own
// and starts on the work only once it is flushed, as a software renderer
// does: it then rasterizes each part while the next is still being
// submitted, instead of all of them after the last draw. What it has left
// when submission ends is the last part, so the parts shrink, each two thirds
// of the one before. A GPU would pay for the split (a tiler resolves its
// tiles at every flush), so the renderer splits passes only on a software one.
class PassSplit {
public:
    static constexpr int kParts = 5;
    // Passes smaller than this gain less from the overlap than the flushes cost.
    static constexpr int64_t kSmallestSplitPass = 8000;

    // Plans a pass that will draw `triangles` in all; never flushes when not `enabled`.
    void Begin(int64_t triangles, bool enabled);

    // How many of `instances` instances of `trianglesEach` triangles to draw
    // before the next flush point: all of them when none falls among them,
    // and at least one.
    int InstancesUntilFlush(int64_t trianglesEach, int instances) const;

    // Counts triangles drawn; true when they reach the next flush point.
    bool Drawn(int64_t triangles);

private:
    // Triangles drawn by each flush point, in order.
    std::array<int64_t, kParts - 1> flushPoints_{};
    int nextFlush_ = kParts - 1;
    int64_t drawn_ = 0;
};

}  // namespace engine
