/*
 * Plans where a pass is flushed and tracks how far it has got. Begin sets the flush points from
 * the triangle total; the caller then alternates InstancesUntilFlush and Drawn until the pass is
 * submitted.
 */
#include "engine/render/PassSplit.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kShrink = 2.0 / 3.0;

}  // namespace

void PassSplit::Begin(int64_t triangles, bool enabled) {
    drawn_ = 0;
    if (!enabled || triangles < kSmallestSplitPass) {
        // This index means no flush point is left, which switches splitting off.
        nextFlush_ = kParts - 1;
        return;
    }
    double whole = 0.0;
    double part = 1.0;
    for (int i = 0; i < kParts; ++i, part *= kShrink) {
        whole += part;
    }
    double reached = 0.0;
    part = 1.0;
    for (int i = 0; i + 1 < kParts; ++i, part *= kShrink) {
        reached += part;
        // For 8000 triangles the points fall at 3071, 5118, 6483 and 7393.
        flushPoints_[static_cast<size_t>(i)] =
            static_cast<int64_t>(static_cast<double>(triangles) * reached / whole);
    }
    nextFlush_ = 0;
}

int PassSplit::InstancesUntilFlush(int64_t trianglesEach, int instances) const {
    if (nextFlush_ == kParts - 1 || trianglesEach <= 0) {
        return instances;
    }
    const int64_t untilFlush = flushPoints_[static_cast<size_t>(nextFlush_)] - drawn_;
    // Rounds up to whole instances: 100 triangles to go at 30 each takes 4.
    const int64_t reaching = (untilFlush + trianglesEach - 1) / trianglesEach;
    return static_cast<int>(std::clamp<int64_t>(reaching, 1, instances));
}

bool PassSplit::Drawn(int64_t triangles) {
    drawn_ += triangles;
    bool due = false;
    // One flush however many points a single large draw has passed.
    while (nextFlush_ < kParts - 1 && flushPoints_[static_cast<size_t>(nextFlush_)] <= drawn_) {
        ++nextFlush_;
        due = true;
    }
    return due;
}

}  // namespace engine
