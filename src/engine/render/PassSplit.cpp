#include "engine/render/PassSplit.h"

#include <algorithm>

namespace engine {

void PassSplit::Begin(int64_t triangles, bool enabled) {
    drawn_ = 0;
    const bool split = enabled && triangles >= kSmallestSplitPass;
    partSize_ = split ? (triangles + kParts - 1) / kParts : 0;
    nextFlush_ = partSize_;
    flushesLeft_ = split ? kParts - 1 : 0;
}

int PassSplit::InstancesUntilFlush(int64_t trianglesEach, int instances) const {
    if (flushesLeft_ == 0 || trianglesEach <= 0) {
        return instances;
    }
    const int64_t untilFlush = nextFlush_ - drawn_;
    const int64_t reaching = (untilFlush + trianglesEach - 1) / trianglesEach;
    return static_cast<int>(std::clamp<int64_t>(reaching, 1, instances));
}

bool PassSplit::Drawn(int64_t triangles) {
    drawn_ += triangles;
    if (flushesLeft_ == 0 || drawn_ < nextFlush_) {
        return false;
    }
    // One flush however many points a single large draw has passed.
    while (flushesLeft_ > 0 && nextFlush_ <= drawn_) {
        nextFlush_ += partSize_;
        --flushesLeft_;
    }
    return true;
}

}  // namespace engine
