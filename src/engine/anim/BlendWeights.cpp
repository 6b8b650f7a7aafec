/*
 * Works out how much each motion of a state contributes, in the order of its motions.
 * ComputeBlendWeights sizes and zeroes the output first, so the 1D blend need only write the
 * entries that count. The state needs at least one motion, because the first is accessed directly.
 */
#include "engine/anim/BlendWeights.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A 2D blend point this close to a motion plays that motion alone.
constexpr float kCoincident = 1e-4f;

void Blend1D(const std::vector<BlendMotion>& motions, float value, std::vector<float>& weights) {
    // Thresholds are expected in ascending order; values outside their range play the first or
    // last motion alone.
    if (value <= motions.front().threshold) {
        weights.front() = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < motions.size(); ++i) {
        const float low = motions[i].threshold;
        const float high = motions[i + 1].threshold;
        if (value <= high) {
            // With thresholds 0 and 2, a value of 1.5 gives t = 0.75 and weights of 0.25 and 0.75.
            const float t = high > low ? (value - low) / (high - low) : 1.0f;
            weights[i] = 1.0f - t;
            weights[i + 1] = t;
            return;
        }
    }
    weights.back() = 1.0f;
}

void Blend2D(const std::vector<BlendMotion>& motions, Vector2 point, std::vector<float>& weights) {
    float total = 0.0f;
    for (size_t i = 0; i < motions.size(); ++i) {
        const float distance = Distance(point, motions[i].position);
        if (distance < kCoincident) {
            // Earlier passes of the loop have already stored raw weights, so they are cleared
            // before this motion takes everything.
            std::fill(weights.begin(), weights.end(), 0.0f);
            weights[i] = 1.0f;
            return;
        }
        // Distances of 1 and 2 give 1 and 0.25, which the total of 1.25 scales to 0.8 and 0.2.
        weights[i] = 1.0f / (distance * distance);
        total += weights[i];
    }
    for (float& weight : weights) {
        weight /= total;
    }
}

}  // namespace

void ComputeBlendWeights(const AnimatorState& state, const AnimatorParameters& parameters,
                         std::vector<float>& weights) {
    weights.assign(state.motions.size(), 0.0f);
    switch (state.kind) {
        case MotionKind::Clip:
            weights.front() = 1.0f;
            break;
        case MotionKind::Blend1D:
            Blend1D(state.motions, parameters.Value(state.blendParameterX), weights);
            break;
        case MotionKind::Blend2D:
            Blend2D(
                state.motions,
                {parameters.Value(state.blendParameterX), parameters.Value(state.blendParameterY)},
                weights);
            break;
    }
}

}  // namespace engine
