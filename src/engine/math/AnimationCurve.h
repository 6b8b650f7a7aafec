#pragma once

#include <utility>
#include <vector>

namespace engine {

// One key of a curve. The tangents are slopes (value per unit of time) on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time, authored as keys: cubic Hermite between neighbouring keys, the end
// values held outside them. Tuning data (torque over rpm, grip over slip) is written as these.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 with no keys, the key's value with one, and the end values outside the key range.
    float Evaluate(float time) const;

    // Adds a key with flat tangents and returns its index, or -1 (curve unchanged) when a key
    // already sits at that time or the time is not finite.
    int AddKey(float time, float value);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // A straight line; its tangents are the slope, so it evaluates exactly linearly.
    // Equal times give a single key with the end value.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve from start to end with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Keys from (time, value) points, every tangent zero.
    static AnimationCurve Flat(const std::vector<std::pair<float, float>>& points);

private:
    static AnimationCurve TwoKeys(Keyframe start, Keyframe end);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
