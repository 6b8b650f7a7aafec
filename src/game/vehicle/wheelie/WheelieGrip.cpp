/*
 * Multiplies separate slip, suspension, spin and shake factors into one grip factor for the lift
 * force. A missing collider or a wheel off the ground skips them all and returns a fixed value.
 */
#include "game/vehicle/wheelie/WheelieGrip.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Mathf;

namespace {

constexpr float kAirborneGrip = 0.35f;
// The shake is a triangle wave of 0.04 s between 0 and 0.12.
constexpr float kShakePeak = 0.12f;
constexpr float kShakeTimeScale = 6.0f;

}  // namespace

float WheelieGrip::Factor(const RearWheelContact& rear, float speed, float gameTime) {
    if (!rear.hasCollider) {
        return 1.0f;
    }
    if (!rear.grounded) {
        return kAirborneGrip;
    }
    const float forward = 1.0f - 0.18f * std::min(std::abs(rear.forwardSlip) / 0.35f, 1.0f);
    const float side = 1.08f - 0.30f * std::min(std::abs(rear.sidewaysSlip) / 0.45f, 1.0f);
    // Full spin loss is reached at 80 rpm when standing and at 400 rpm from 25 m/s, so normal
    // rolling costs less grip at speed.
    const float spinLimit = 80.0f + 320.0f * Mathf::Clamp01(speed / 25.0f);
    const float spin = 1.05f - 0.23f * Mathf::Clamp01(std::abs(rear.rpm) / spinLimit);
    return forward * side * SuspensionFactor(rear) * spin * ShakeFactor(rear, gameTime);
}

float WheelieGrip::SuspensionFactor(const RearWheelContact& rear) {
    const float d = rear.suspensionDistance;
    // Almost no travel would divide by zero, so it counts as fully compressed.
    const float compression =
        d <= 0.0001f ? 1.0f : Mathf::Clamp01((-0.5f * d - (rear.contactLocalY - rear.radius)) / d);
    return 0.92f + 0.26f * compression;
}

float WheelieGrip::ShakeFactor(const RearWheelContact& rear, float gameTime) {
    const float sliding =
        Mathf::Clamp01(0.7f * std::abs(rear.forwardSlip) + 0.5f * std::abs(rear.sidewaysSlip));
    const float wave =
        kShakePeak -
        std::abs(Mathf::Repeat(kShakeTimeScale * gameTime, 2.0f * kShakePeak) - kShakePeak);
    // Centred on 1: a full slide swings the grip between 0.94 and 1.06, and without slip there is
    // no shake.
    return 1.0f + sliding * (wave - 0.5f * kShakePeak);
}

}  // namespace game
