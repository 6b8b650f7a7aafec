#include "game/control/touch/TiltSteering.h"

#include "game/vehicle/CarController.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

namespace {

using engine::Mathf;

// The accelerometer reads gravity in g; one g sideways is the phone on its edge.
constexpr float kDegreesPerG = 90.0f;
constexpr float kFullTurn = 90.0f;
// Below this speed (m/s) the drift angle is noise.
constexpr float kRollingSpeed = 1.0f;

}  // namespace

float TiltSteering::FromTilt(float tiltDegrees) const {
    if (!(std::fabs(tiltDegrees) > DeadZone) || !(MaxAngle > 0.0f)) {
        return 0.0f;
    }
    const float beyond = Mathf::MoveTowards(tiltDegrees, 0.0f, DeadZone);
    return Mathf::Clamp(beyond / MaxAngle, -1.0f, 1.0f);
}

float TiltSteering::Step(float axis, const CarController* car, float dt) const {
    const float tilt = engine::Input::acceleration().x * kDegreesPerG;
    float degrees = FromTilt(tilt) * kFullTurn;
    if (car != nullptr && !car->InHandBrake() && car->VehicleDirection() >= 0 &&
        car->CurrentSpeed() > kRollingSpeed) {
        degrees += car->VelocityAngle();
    }
    const float target = Mathf::Clamp(degrees, -kFullTurn, kFullTurn) / kFullTurn;
    return Mathf::Lerp(axis, target, Mathf::Clamp01(AccelerometerLerpSpeed * dt));
}

}  // namespace game
