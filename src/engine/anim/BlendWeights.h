#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"

#include <vector>

namespace engine {

// The weight of each motion of a state for the current parameters; the
// weights add up to 1. 1D blends mix the two motions around the parameter,
// 2D blends weigh motions by inverse squared distance to the parameter point.
void ComputeBlendWeights(const AnimatorState& state, const AnimatorParameters& parameters,
                         std::vector<float>& weights);

}  // namespace engine
