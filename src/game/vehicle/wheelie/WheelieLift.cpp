/*
 * Raises Wheeli while a press is accepted and otherwise sets the base force for the next lift.
 * Step runs the forced-return timer, passes the press through a latch and ends in Lift, NoLift or
 * neither. Lift and Hold share PushUp and GrowWithHold, but force builds up only in Lift, since
 * NoLift sets it anew each step. Map is only read here, so it has to be normalised beforehand.
 */
#include "game/vehicle/wheelie/WheelieLift.h"

#include "game/vehicle/wheelie/WheelieLimits.h"
#include "game/vehicle/wheelie/WheelieReturn.h"
#include "game/vehicle/wheelie/WheelieSetup.h"
#include "game/vehicle/wheelie/WheelieStepInputs.h"
#include "game/vehicle/wheelie/WheelieWork.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace game {

using engine::Mathf;

namespace {

constexpr float kAcceptPressSeconds = 0.3f;
constexpr float kFrontUpMap = 0.2f;
constexpr float kExhaustShotMap = 0.4f;
constexpr float kExhaustShotSeconds = 0.2f;
constexpr float kLiftMinSpeed = 2.0f;
constexpr float kMaxGrowingWheeli = 120.0f;
constexpr float kHoldMinMap = 0.1f;
constexpr float kTopPullMap = 0.8f;

}  // namespace

void WheelieLift::UpdateForcedReturn(WheelieSetup& wheelie, float dt) {
    if (!wheelie.Retornar) {
        return;
    }
    wheelie.TI += dt;
    // Read again each step, so braking in mid-return stretches it from 0.3 s to 0.6 s.
    const float duration = wheelie.OnBrake ? 0.6f : 0.3f;
    if (wheelie.TI > duration) {
        wheelie.TI = 0.0f;
        wheelie.Retornar = false;
    }
}

void WheelieLift::Step(WheelieSetup& wheelie, WheelieWork& work, ExhaustShot& exhaust,
                       const WheelieStepInputs& in, const WheelieComFactors& com) {
    UpdateForcedReturn(wheelie, in.dt);
    if (!wheelie.BoolTimeWheeli) {
        wheelie.ButtonWheeli = false;
        wheelie.TimeWheeli = 0.0f;
        FadeExhaust(exhaust, in.dt);
        NoLift(wheelie, work, in, com);
        return;
    }
    wheelie.TimeWheeli += in.dt;
    // A short tap on a low front starts no lift; a front already above 0.2 or the stick skips the
    // 0.3 s wait.
    const bool accept = wheelie.TimeWheeli > kAcceptPressSeconds || wheelie.Map > kFrontUpMap ||
                        wheelie.WheelieJoystick;
    // Must come before the latch below: ButtonWheeli is still false only on the accepting step, so
    // the wheel model is kicked once per press.
    if (accept && !wheelie.ButtonWheeli && wheelie.Map < kFrontUpMap) {
        wheelie.RotationViewWheel = 0.5f * wheelie.UpSuspension;
    }
    wheelie.ButtonWheeli = wheelie.ButtonWheeli || accept;
    if (!wheelie.ButtonWheeli) {
        FadeExhaust(exhaust, in.dt);
        NoLift(wheelie, work, in, com);
        return;
    }
    FireExhaust(wheelie, exhaust, in.dt);
    // The brake wins over the button. If nothing here blocks the lift but the speed is 2 m/s or
    // less, neither branch runs and currentForce stays as it was.
    if (!in.engineOn || wheelie.Raspagem || WheelieReturn::IsBraking(wheelie, in)) {
        NoLift(wheelie, work, in, com);
    } else if (in.speed > kLiftMinSpeed) {
        Lift(wheelie, in, com);
    }
}

void WheelieLift::Lift(WheelieSetup& wheelie, const WheelieStepInputs& in,
                       const WheelieComFactors& com) {
    const float speedForce = WheelieLimits::SpeedForce(wheelie.ForceBySpeed, in.speed);
    // Checked before subtracting, so the last step may end slightly below MaximoMinDistance.
    if (wheelie.Distance > wheelie.MaximoMinDistance) {
        wheelie.Distance -= 7.0f * speedForce * in.dt;
    }
    wheelie.isPressingX = true;
    const float o = wheelie.ForceByMap.Evaluate(wheelie.Map);
    PushUp(wheelie, in, com, o);
    const float map = Mathf::Clamp01(wheelie.Map);
    wheelie.ForceButtonPressed += in.dt * (0.02f - 0.01f * map) * (1.1f - 0.25f * map);
    GrowWithHold(wheelie, o);
}

void WheelieLift::PushUp(WheelieSetup& wheelie, const WheelieStepInputs& in,
                         const WheelieComFactors& com, float forceByMap) {
    wheelie.currentForce +=
        in.dt * forceByMap * in.grip * com.HeightForce() * com.LengthForce() * in.forceMultiplier;
    // During a forced return the force still builds up, but Wheeli is not pushed, and the cleared
    // isPressingX lets the natural return act.
    if (wheelie.Retornar) {
        wheelie.isPressingX = false;
        return;
    }
    const float speedForce = WheelieLimits::SpeedForce(wheelie.ForceBySpeed, in.speed);
    wheelie.Wheeli = std::min(wheelie.Wheeli + forceByMap * speedForce * wheelie.currentForce,
                              wheelie.maxWheeli);
}

void WheelieLift::GrowWithHold(WheelieSetup& wheelie, float forceByMap) {
    if (wheelie.Wheeli < kMaxGrowingWheeli) {
        // Compounds with each step: a ForceButtonPressed of 1.01 at full factor adds 1 percent per
        // call. This follows the cap in PushUp, so Wheeli can pass maxWheeli until the next push.
        wheelie.Wheeli *= 1.0f + Mathf::Clamp01(forceByMap) * (wheelie.ForceButtonPressed - 1.0f);
    }
}

void WheelieLift::NoLift(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in,
                         const WheelieComFactors& com) {
    // Reset before Hold runs, so the growth Hold adds lasts for one step only.
    wheelie.ForceButtonPressed = 1.0f;
    wheelie.isPressingX = false;
    work.StartMultiplication = WheelieLimits::GearStartMultiplication(work, in.currentGear);
    float base = work.StartMultiplication;
    if (wheelie.Stabilization) {
        wheelie.LerpStart =
            Mathf::Clamp(wheelie.LerpStart + in.dt * wheelie.TimeStartMultiplication, 0.0f, 0.85f);
        base = work.StartMultiplication * Mathf::Clamp01(wheelie.LerpStart);
        if (wheelie.Map >= kHoldMinMap) {
            Hold(wheelie, work, in, com);
        } else {
            work.TimeStabilization = IdleStabilizationDelay(wheelie.Manobras);
        }
    } else {
        wheelie.LerpStart = Mathf::Clamp01(wheelie.LerpStart - 14.0f * in.dt);
        work.TimeStabilization = IdleStabilizationDelay(wheelie.Manobras);
    }
    // Replaces whatever Hold's push added, so the force does not build up during a hold. Map 0
    // gives the base, Map 1 the tuned StartMultiplication.
    wheelie.currentForce = Mathf::Lerp(base, wheelie.StartMultiplication, wheelie.Map);
}

void WheelieLift::Hold(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in,
                       const WheelieComFactors& com) {
    work.TimeStabilization = Mathf::Clamp01(work.TimeStabilization - 2.0f * in.dt);
    // The delay drains from 0.5 at 2 per second, so a hold waits about 0.23 s before pushing, or
    // 0.08 s from the 0.2 of Manobras.
    if (work.FinalLerpSpeed >= 0.1f || work.TimeStabilization >= 0.05f || work.Kn) {
        work.FinalLerpSpeed = Mathf::Clamp01(work.FinalLerpSpeed - in.dt);
        return;
    }
    const float o = wheelie.ForceByMap.Evaluate(wheelie.Map);
    PushUp(wheelie, in, com, o);
    const float k = wheelie.Manobras ? 0.28f : -0.01f;
    wheelie.ForceButtonPressed +=
        in.dt * (0.9f + 0.3f * Mathf::Clamp01(o)) * (k * Mathf::Clamp01(wheelie.Map) + 0.02f);
    GrowWithHold(wheelie, o);
}

float WheelieLift::IdleStabilizationDelay(bool manobras) {
    return manobras ? 0.2f : 0.5f;
}

void WheelieLift::FireExhaust(const WheelieSetup& wheelie, ExhaustShot& exhaust, float dt) {
    // Set to the full 0.2 s again on each step below this Map, so the countdown starts only once
    // the front is higher.
    if (wheelie.Map < kExhaustShotMap) {
        exhaust.TiroCorte = true;
        exhaust.TimeTiroCorte = kExhaustShotSeconds;
    } else {
        FadeExhaust(exhaust, dt);
    }
}

void WheelieLift::FadeExhaust(ExhaustShot& exhaust, float dt) {
    exhaust.TiroCorte = false;
    exhaust.TimeTiroCorte = Mathf::Clamp01(exhaust.TimeTiroCorte - dt);
}

void WheelieLift::TopPull(WheelieSetup& wheelie, float dt) {
    if (wheelie.Map <= kTopPullMap) {
        return;
    }
    const float v = wheelie.VisualByMap.Evaluate(wheelie.Map);
    const float e = Mathf::Clamp01((wheelie.Map - kTopPullMap) / 0.2f);
    float a = v * (0.8f + 1.2f * e) * dt;
    if (!wheelie.Zerinho) {
        a *= 0.86f;
    }
    a *= wheelie.NormalMultiplierCurve.Evaluate(wheelie.Map);
    // The target lies above maxWheeli, so the pull does not die out near the top. At Map 1 with
    // the default curves and a 0.02 s step, a is about 0.039 without Zerinho.
    wheelie.Wheeli =
        Mathf::Lerp(wheelie.Wheeli, wheelie.maxWheeli * (1.2f + 0.15f * v), Mathf::Clamp01(a));
}

}  // namespace game
