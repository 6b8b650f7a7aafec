/*
 * Turns the marker and mass positions into the two 0..1 shares that scale the lift and its limit.
 */
#include "game/vehicle/wheelie/WheelieComFactors.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kSameHeight = 0.0001f;

float Between(float from, float to, float value) {
    // Level markers would divide by almost zero, so the share is 0.
    if (std::abs(to - from) <= kSameHeight) {
        return 0.0f;
    }
    return engine::Mathf::Clamp01((value - from) / (to - from));
}

}  // namespace

WheelieComFactors WheelieComFactors::Measure(engine::Vector3 front, engine::Vector3 rear,
                                             engine::Vector3 com) {
    WheelieComFactors factors;
    // Heights are sorted because either marker may be the higher one; along z the order stays
    // front to rear.
    factors.hC = Between(std::min(front.y, rear.y), std::max(front.y, rear.y), com.y);
    factors.lC = Between(front.z, rear.z, com.z);
    return factors;
}

}  // namespace game
