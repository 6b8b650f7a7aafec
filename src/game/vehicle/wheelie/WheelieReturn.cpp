#include "game/vehicle/wheelie/WheelieReturn.h"

#include "game/vehicle/wheelie/WheelieLimits.h"
#include "game/vehicle/wheelie/WheelieSetup.h"
#include "game/vehicle/wheelie/WheelieWork.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace game {

using engine::Mathf;

namespace {

// Below this shown pitch a held wheelie is too low to keep: it returns faster.
constexpr float kLowHoldAngle = 18.0f;
constexpr float kNearGround = 0.5f;
constexpr float kRampedReturnMinMap = 0.15f;
constexpr float kBrakeDownMapAngle = 0.5f;
constexpr float kBrakingRayShrinkSeconds = 0.2f;

}  // namespace

void WheelieReturn::UpdateHoldTiming(WheelieSetup& wheelie, WheelieWork& work) {
    work.Kn = wheelie.Stabilization && wheelie.RealWheelie < kLowHoldAngle;
    work.TimeKn = work.Kn ? 0.6f : 2.0f;
}

float WheelieReturn::ReturnSpeed(const WheelieSetup& wheelie, const WheelieComFactors& com,
                                 float q) {
    const float slowest =
        wheelie.ToGround < kNearGround ? wheelie.minSpeed * 4.0f : wheelie.minSpeed;
    const float fastest =
        (1.2f - 0.4f * com.lC) * wheelie.ReturnByMap.Evaluate(wheelie.Map) * wheelie.maxSpeed;
    return Mathf::Lerp(slowest, fastest, 1.0f - q);
}

// The hold force is a steady push; what keeps a held wheelie at one angle is
// this return, which grows with the angle and so meets the push at a height
// of its own. Cutting the return for the whole hold would leave the push
// unopposed and carry the front up to the tail scrape. It is cut only while
// the wheelie button lifts under the hold, so a press then rises unhindered.
void WheelieReturn::UpdateReturnRamp(const WheelieSetup& wheelie, WheelieWork& work, float dt) {
    const bool liftingUnderHold = wheelie.Stabilization && wheelie.isPressingX;
    if (!liftingUnderHold || wheelie.Map < kRampedReturnMinMap || work.Kn) {
        work.TimeFinallerpSpeed = Mathf::Clamp01(work.TimeFinallerpSpeed + dt * work.TimeKn);
    } else {
        work.TimeFinallerpSpeed = 0.0f;
    }
}

bool WheelieReturn::ShouldReturnNaturally(const WheelieSetup& wheelie, const WheelieWork& work) {
    return (!wheelie.isPressingX && !wheelie.BrakeWheeli) ||
           (wheelie.Stabilization && work.TimeStabilization > 0.05f) || work.Kn ||
           (wheelie.BrakeWheeli && wheelie.MapAngle < kBrakeDownMapAngle);
}

void WheelieReturn::Natural(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in,
                            const WheelieComFactors& com, FrontGroundRay ray) {
    if (!ray.hit) {
        // Over an edge or high above the ground only a small angle settles.
        if (!wheelie.isPressingX && wheelie.Wheeli < 5.0f) {
            wheelie.Wheeli = Mathf::Lerp(wheelie.Wheeli, 0.0f, Mathf::Clamp01(5.0f * in.dt));
        }
        return;
    }
    wheelie.ToGround = ray.distance;
    const float q = Mathf::Clamp01(wheelie.ToGround / std::max(wheelie.SpeedWheeli, 0.001f));
    const float k = wheelie.SuspensionByGround.Evaluate(q);
    if (wheelie.ActivateFrontSuspension && wheelie.Map < 0.1f) {
        wheelie.RotationViewWheel = 0.7f * wheelie.DownSuspension;
    }
    if (wheelie.Map > 0.2f) {
        wheelie.ActivateFrontSuspension = true;
    }
    const float returnSpeed = ReturnSpeed(wheelie, com, q);
    UpdateReturnRamp(wheelie, work, in.dt);
    work.FinalLerpSpeed = k * returnSpeed * in.dt * work.TimeFinallerpSpeed;
    if (ShouldReturnNaturally(wheelie, work)) {
        wheelie.Wheeli = Mathf::Lerp(wheelie.Wheeli, 0.0f, Mathf::Clamp01(work.FinalLerpSpeed));
    }
}

// Braking always brings the front down, whatever else is held: neither the
// hold nor a held wheelie button keeps it up against the brake.
bool WheelieReturn::ShouldBrakeDown(const WheelieSetup& wheelie, const WheelieStepInputs& in) {
    if (!in.engineOn) {
        return false;
    }
    const bool braking =
        IsBraking(wheelie, in) && wheelie.MapAngle > kBrakeDownMapAngle;
    return braking || wheelie.Retornar;
}

bool WheelieReturn::IsBraking(const WheelieSetup& wheelie, const WheelieStepInputs& in) {
    return in.brakeKey || wheelie.BrakeWheeli;
}

void WheelieReturn::Braking(WheelieSetup& wheelie, const WheelieStepInputs& in,
                            const WheelieComFactors& com) {
    const float s = Mathf::Clamp01(in.speed / 20.0f);
    const float speedForce = WheelieLimits::SpeedForce(wheelie.ForceBySpeed, in.speed);
    if (!ShouldBrakeDown(wheelie, in)) {
        wheelie.TimeDistance = 0.0f;
        wheelie.Distance = Mathf::Lerp(wheelie.Distance, wheelie.RealDistance,
                                       Mathf::Clamp01(1.3f * in.dt * (2.0f - 1.4f * s)));
        return;
    }
    const float forced = wheelie.Retornar ? (wheelie.OnBrake ? 2.97f : 1.8f) : 1.0f;
    const float factor = (1.15f - 0.3f * com.lC) * wheelie.ReturnByMap.Evaluate(wheelie.Map) *
                         forced * (1.8f - 0.8f * s) * wheelie.BrakeBySpeed.Evaluate(s) * in.dt *
                         wheelie.Brake;
    wheelie.Wheeli = Mathf::Lerp(wheelie.Wheeli, 0.0f, Mathf::Clamp01(factor));
    if (wheelie.TimeDistance <= kBrakingRayShrinkSeconds) {
        wheelie.TimeDistance += in.dt;
    }
    if (wheelie.Distance > wheelie.MaximoMinDistance) {
        wheelie.Distance -= 4.5f * speedForce * in.dt;
    }
}

}  // namespace game
