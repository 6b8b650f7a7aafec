/*
 * Evaluates a value over time from keys by cubic Hermite interpolation. The constructor sorts the
 * keys and AddKey inserts at the sorted position, because Evaluate and AddKey both find their
 * place by binary search. The factories also go through the constructor, so start and end times
 * may be given in reverse.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Cubic Hermite between two keys; tangents are slopes, so they are scaled by the interval.
float HermiteBetween(const Keyframe& left, const Keyframe& right, float time) {
    const float interval = right.time - left.time;
    const float s = (time - left.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // With flat tangents only the two value weights count. At s = 0.25 they are 0.84375 and
    // 0.15625, so a curve from 0 to 10 gives 1.5625 where a straight line would give 2.5.
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * left.value + startSlopeWeight * interval * left.outTangent +
           endWeight * right.value + endSlopeWeight * interval * right.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stability keeps keys of equal time in the given order. Between other keys such a pair forms
    // a step: the first ends the left segment and the second starts the right one.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // The negated comparison also sends NaN to the first key.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key later than time; the checks above guarantee one exists after the first.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    // The left key is not later than time and the right key is, so the interval divided by is
    // never zero.
    return HermiteBetween(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(float time, float value) {
    // A NaN time would break the ordering that the binary searches depend on.
    if (!std::isfinite(time)) {
        return -1;
    }
    const Keyframe key{time, value};
    const auto position = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    // lower_bound gives the first key that is not earlier, so this one comparison finds a
    // duplicate.
    if (position != keys_.end() && position->time == time) {
        return -1;
    }
    // Taken before the insertion, which invalidates the iterator.
    const auto index = position - keys_.begin();
    keys_.insert(position, key);
    return static_cast<int>(index);
}

AnimationCurve AnimationCurve::TwoKeys(Keyframe start, Keyframe end) {
    // With both keys kept, Evaluate would return the start value at that time and the end value
    // just after it.
    if (start.time == end.time) {
        return AnimationCurve({end});
    }
    return AnimationCurve({start, end});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // From (0, 0) to (2, 10) the slope is 5. Equal times use 0 to avoid dividing by zero.
    const float slope =
        timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys({timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return TwoKeys({timeStart, valueStart}, {timeEnd, valueEnd});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys({timeStart, value}, {timeEnd, value});
}

AnimationCurve AnimationCurve::Flat(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const auto& [time, value] : points) {
        keys.push_back({time, value});
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace engine
