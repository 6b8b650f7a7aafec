#pragma once

#include <cstdint>

namespace engine {

// Where to flush a long pass when the rasterizer runs on threads of its own
// and starts on the work only once it is flushed, as a software renderer
// does: in equal parts by triangles, so that it rasterizes each part while
// the next is still being submitted instead of all of them after the last
// draw. A GPU would pay for the split (a tiler resolves its tiles at every
// flush), so the renderer splits passes only on a software one.
class PassSplit {
public:
    static constexpr int kParts = 4;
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
    int64_t partSize_ = 0;
    int64_t drawn_ = 0;
    int64_t nextFlush_ = 0;
    int flushesLeft_ = 0;
};

}  // namespace engine
