/*
 * Turns gear changes, wheelies and braking into lever and finger movement for whoever rides this
 * vehicle. Update works out two amounts, LeftflexAmount and RightlexAmount, by easing each towards
 * 0 or 1, and turns the lever objects with them. LateUpdate then bends the finger bones by the
 * same two amounts, on top of the animator's pose. Both stages ask RiderAnimator first and do
 * nothing when it gives null, so the component idles on vehicles that are not being ridden.
 */
#include "game/character/LocalRotationLerp.h"

#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/character/Smoothing.h"
#include "game/vehicle/CarController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {

using engine::HumanBone;
using engine::Mathf;

constexpr int kSpinPose = 4;
// The visor gesture is over (or none runs).
constexpr int kGestureDone = 2;

struct ClutchTiming {
    float speed;
    float resetDelay;  // < 0: the previous delay is kept
};

// Higher gears change quicker; first and second hold the lever a little longer.
ClutchTiming TimingOf(int gear, float currentDelay) {
    // Only gears 1 and 2 set a delay of their own; the others hand back the one passed in. Going
    // from 2 to 3 keeps 0.3 s, for example. A negative gear lands in the default case and gets
    // speed 7, like the gears above 4.
    switch (gear) {
        case 0:
            return {1.5f, currentDelay};
        case 1:
            return {2.2f, 0.6f};
        case 2:
            return {4.0f, 0.3f};
        case 3:
            return {5.0f, currentDelay};
        case 4:
            return {6.0f, currentDelay};
        default:
            return {7.0f, currentDelay};
    }
}

struct FingerBones {
    const char* name;
    HumanBone proximal;
};

void TakeBones(std::vector<LocalRotationLerp::Finger>& fingers, engine::Animator& animator,
               const FingerBones (&bones)[2]) {
    for (size_t index = 0; index < fingers.size() && index < 2; ++index) {
        LocalRotationLerp::Finger& finger = fingers[index];
        finger.name = bones[index].name;
        for (int joint = 0; joint < 3; ++joint) {
            // Counts on the intermediate and distal bones following the proximal one directly in
            // HumanBone, so proximal + 0, 1, 2 names the three joints.
            finger.joint[static_cast<size_t>(joint)] = animator.GetBoneTransform(
                static_cast<HumanBone>(static_cast<int>(bones[index].proximal) + joint));
        }
    }
}

}  // namespace

// References already assigned are kept; only empty ones are looked up, the vehicle among the
// parents and the mediator in the scene.
void LocalRotationLerp::Start() {
    engine::Behaviour::Start();
    if (!Vehicle) {
        Vehicle = GetComponentInParent<game::CarController>();
    }
    if (!Intermediary) {
        Intermediary = FindObjectOfType<game::Intermediary>();
    }
}

// Gives the animator only while the mediator is riding and its vehicle is this very one. A
// non-null result therefore also guarantees that Intermediary and Vehicle are set, which Update
// and LateUpdate rely on when they dereference them.
engine::Animator* LocalRotationLerp::RiderAnimator() const {
    const game::Intermediary* mediator = Intermediary.get();
    if (mediator == nullptr || !Vehicle || mediator->VehicleController.get() != Vehicle.get() ||
        !mediator->Riding()) {
        return nullptr;
    }
    return mediator->Animator.get();
}

void LocalRotationLerp::SetDedo(engine::Animator& animator) {
    // Recorded before the human check, so a non-human animator is not tried again on every Update.
    fingered_ = &animator;
    if (!animator.isHuman()) {
        return;
    }
    TakeBones(fingersLeft, animator,
              {{"Left Middle", HumanBone::LeftMiddleProximal},
               {"Left Index", HumanBone::LeftIndexProximal}});
    TakeBones(fingersRight, animator,
              {{"Right Middle", HumanBone::RightMiddleProximal},
               {"Right Index", HumanBone::RightIndexProximal}});
}

void LocalRotationLerp::Update() {
    engine::Behaviour::Update();
    engine::Animator* animator = RiderAnimator();
    if (animator == nullptr) {
        return;
    }
    // The bones belong to one rider's skeleton, so they are fetched again whenever a different
    // animator turns up.
    if (fingered_.get() != animator) {
        SetDedo(*animator);
    }
    const float dt = engine::Time::deltaTime();
    UpdateClutch(dt);
    UpdateBrakeFingers(dt);
    const game::IKPerson* rider = Intermediary->IKPerson.get();
    if (rider != nullptr && rider->LeftArm) {
        TurnLever(EulerAngleLeft.get(), EulerLeft, LeftflexAmount);
    }
    if (rider != nullptr && rider->RightArm) {
        TurnLever(EulerAngleRight.get(), EulerRight, RightlexAmount);
    }
}

void LocalRotationLerp::UpdateClutch(float dt) {
    const WheelieSetup& wheelie = Vehicle->Wheelie;
    CurrentGear = Vehicle->CurrentGear();
    const ClutchTiming timing = TimingOf(CurrentGear, resetDelay);
    SpeedGear = timing.speed;
    resetDelay = timing.resetDelay;
    // lastGear starts at -1, so the first update in any other gear already counts as a change and
    // plays one pull. During a wheelie pull the timer is not restarted by a gear change.
    if (CurrentGear != lastGear) {
        lastGear = CurrentGear;
        ValueGear = 0.0f;
        if (!BoolTimeWheeli) {
            timer_ = 0.0f;
        }
        isLerping_ = true;
    } else if (BoolTimeWheeli) {
        ValueGear = 0.0f;
        isLerping_ = true;
    }
    // The pull lasts until the timer reaches resetDelay, then the target returns to 1. In gear 2
    // with dt 0.02 that takes about 15 updates of the 0.3 s delay.
    if (isLerping_) {
        timer_ += dt;
        if (timer_ >= resetDelay) {
            isLerping_ = false;
            ValueGear = 1.0f;
            BoolTimeWheeli = false;
        }
    }
    // Letting the front down, the rider feathers the clutch.
    const bool wheelieClutch =
        (wheelie.BoolTimeWheeli && !wheelie.ButtonWheeli && wheelie.Map < 0.1f) ||
        (wheelie.Retornar && wheelie.MapAngle > 0.3f);
    // Comes after the timer on purpose: while the wheelie condition holds, it puts the target back
    // to 0 even if the timer has just released it.
    if (wheelieClutch) {
        ValueGear = 0.0f;
        BoolTimeWheeli = true;
    }
    if (BoolTimeWheeli) {
        SpeedGear = 7.0f;
        resetDelay = 0.6f;
    }
    // Gear 2 gives a rate of 4 × 4 = 16 per second, so at dt 0.02 each update covers 0.32 of the
    // remaining way. The wheelie's 7 gives 28 per second.
    LeftflexAmount = SmoothTowards(LeftflexAmount, ValueGear, 4.0f * SpeedGear, dt);
}

void LocalRotationLerp::UpdateBrakeFingers(float dt) {
    const WheelieSetup& wheelie = Vehicle->Wheelie;
    float target = 1.0f;
    float rate = 10.0f;
    // Reversing, the right hand stays on the throttle.
    if (wheelie.CurrentBrake > 0.0f && wheelie.Map < 0.1f && Vehicle->CurrentGear() >= 0) {
        // Braking moves the fingers far more slowly than letting go: at dt 0.02, 1.5 covers 3% of
        // the remaining way per update and 10 covers 20%.
        target = 0.0f;
        rate = 1.5f;
    }
    RightlexAmount = SmoothTowards(RightlexAmount, target, rate, dt);
}

void LocalRotationLerp::TurnLever(engine::Transform* lever,
                                  const std::vector<engine::Vector3>& angles, float closed) const {
    // Without both end angles there is nothing to blend between, so the lever keeps its rotation.
    if (lever == nullptr || angles.size() < 2) {
        return;
    }
    const float along = Mathf::Clamp01(closed);
    // Blends the Euler angles component by component before making the rotation: from 10 to 30
    // degrees, an amount of 0.25 gives 15.
    lever->SetLocalRotation(engine::Euler(engine::Lerp(angles[0], angles[1], along)));
}

void LocalRotationLerp::LateUpdate() {
    engine::Behaviour::LateUpdate();
    engine::Animator* animator = RiderAnimator();
    // Intermediary is tested here because this line runs before the animator check, and a missing
    // mediator is one of the reasons for a null animator.
    const game::IKPerson* rider = Intermediary ? Intermediary->IKPerson.get() : nullptr;
    if (animator == nullptr || rider == nullptr || !animator->GetBool("Bike")) {
        return;
    }
    // During the visor gesture or the spin pose the left fingers stay as the animator left them.
    // The right hand has no such exceptions.
    const bool leftOnBar = LeftArm && rider->LeftArm &&
                           animator->GetInteger("Viseira") == kGestureDone &&
                           Vehicle->Wheelie.Index != kSpinPose;
    if (leftOnBar) {
        for (const Finger& finger : fingersLeft) {
            Bend(finger, LeftflexAmount);
        }
    }
    if (RightArm && rider->RightArm) {
        for (const Finger& finger : fingersRight) {
            Bend(finger, RightlexAmount);
        }
    }
}

void LocalRotationLerp::Bend(const Finger& finger, float amount) {
    for (size_t joint = 0; joint < finger.joint.size(); ++joint) {
        engine::Transform* bone = finger.joint[joint].get();
        if (bone == nullptr) {
            continue;
        }
        // With the default middle joint, an amount of 0.5 gives 90 × 0.5 × 0.4 = 18 degrees. The
        // bend starts from the stored rest rotation, not the bone's current one, so it replaces
        // the animated pose and never builds up over frames.
        const float degrees = finger.maxBend[joint] * amount * finger.weight[joint];
        bone->SetLocalRotation(finger.initialRotation[joint] *
                               engine::AngleAxis(degrees, finger.bendAxis));
    }
}

}  // namespace game
