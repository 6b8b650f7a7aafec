/*
 * Runs one physics step of the wheelie in two halves, with the front ground ray passed into the
 * second. Begin has to come first: it copies steering, cut-off and time step into the shared
 * WheelieSetup, and the limit calls after it receive that record rather than the inputs. Finish
 * then applies return, lift, braking and limits before the visuals read the result.
 */
#include "game/vehicle/wheelie/WheelieStep.h"

#include "game/vehicle/wheelie/WheelieLift.h"
#include "game/vehicle/wheelie/WheelieLimits.h"
#include "game/vehicle/wheelie/WheelieReturn.h"
#include "game/vehicle/wheelie/WheelieSetup.h"
#include "game/vehicle/wheelie/WheelieVisuals.h"
#include "game/vehicle/wheelie/WheelieWork.h"

namespace game {

namespace {

constexpr float kFrontKickSeconds = 0.1f;

}  // namespace

float WheelieStep::Begin(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in) {
    wheelie.CurrentSteerAngle = in.steerAngle;
    wheelie.InCutOff = in.inCutOff;
    wheelie.DeltaTime = in.dt;
    work.WheelieMap = WheelieLimits::BrakeScale(wheelie);
    UpdateFrontKick(wheelie, in.dt);
    wheelie.SpeedWheeli = WheelieLimits::RayLength(wheelie, in.speed);
    WheelieReturn::UpdateHoldTiming(wheelie, work);
    return WheelieLimits::SteerLockTarget(wheelie);
}

void WheelieStep::UpdateFrontKick(WheelieSetup& wheelie, float dt) {
    // Zero RotationViewWheel means no kick is running, so the timer stands still. With 0.02 s
    // steps a kick ends after about five.
    if (wheelie.RotationViewWheel == 0.0f) {
        return;
    }
    wheelie.TimeRotationViewWheel += dt;
    if (wheelie.TimeRotationViewWheel >= kFrontKickSeconds) {
        wheelie.RotationViewWheel = 0.0f;
        wheelie.TimeRotationViewWheel = 0.0f;
        wheelie.ActivateFrontSuspension = false;
    }
}

void WheelieStep::Finish(WheelieSetup& wheelie, WheelieWork& work, ExhaustShot& exhaust,
                         const WheelieStepInputs& in, const WheelieComFactors& com,
                         FrontGroundRay ray) {
    WheelieReturn::Natural(wheelie, work, in, com, ray);
    WheelieLift::Step(wheelie, work, exhaust, in, com);
    WheelieLift::TopPull(wheelie, in.dt);
    WheelieReturn::Braking(wheelie, in, com);
    WheelieLimits::Normalise(wheelie, com);
    WheelieVisuals::UpdateFrontWheelOffset(wheelie);
    // Must precede UpdateRealWheelie, which eases towards the DebugWheeli written here.
    WheelieVisuals::UpdateShownPitch(wheelie, in.speed, in.dt);
    WheelieVisuals::UpdateParkedLean(wheelie, in.speed, in.dt);
    WheelieVisuals::UpdateRealWheelie(wheelie, in.dt);
}

}  // namespace game
