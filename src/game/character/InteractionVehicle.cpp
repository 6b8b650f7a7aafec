/*
 * Takes a character from walking to riding and back. EnterVehicle and ExitVehicle switch the
 * walking components and start a glide, which FixedUpdate then advances while the matching
 * animator state plays; once that state ends, CompleteEntry or FinishLeaving settles the result.
 * Animation events work the door and report that a fallen bike has been raised, which turns a
 * lifting glide into an entering one. The glide_ value, its clock and the flags i and ii tie the
 * steps together, so each start has to reset them. CheckTimeout finishes a glide whose animation
 * never arrives.
 */
#include "game/character/InteractionVehicle.h"

#include "game/character/CharacterKeys.h"
#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/character/Porta.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/character/VelmoInputs.h"
#include "game/vehicle/VehicleController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/FootIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"

namespace game {

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using Effector = engine::BipedIK::Effector;

// The target table's order: hand and elbow of each arm, foot and knee of each leg.
struct LimbTargets {
    // The last two fields are positions in the IKs list, so the right foot takes entry 6 as its
    // target and entry 7 as its knee's bend goal.
    Effector effector;
    engine::Limb chain;
    size_t target;
    size_t bendGoal;
};
constexpr LimbTargets kLimbTargets[] = {{Effector::LeftHand, engine::Limb::LeftArm, 0, 1},
                                        {Effector::RightHand, engine::Limb::RightArm, 2, 3},
                                        {Effector::LeftFoot, engine::Limb::LeftLeg, 4, 5},
                                        {Effector::RightFoot, engine::Limb::RightLeg, 6, 7}};

// A direction laid flat on the ground, its length kept at 1 where it can be.
Vector3 Level(Vector3 direction) {
    // For example (3, 5, 4) becomes (0.6, 0, 0.8). A vertical direction has no flat part to scale
    // and is handed back unchanged.
    const Vector3 flat = engine::Normalized(Vector3(direction.x, 0.0f, direction.z));
    return flat == Vector3(0.0f) ? direction : flat;
}

// Degrees mapped to −180…180.
float Signed(float degrees) {
    // Engine angles may run from 0 to 360, so a roll of 350 has to become −10 before its sign can
    // tell the side.
    return Mathf::DeltaAngle(0.0f, degrees);
}

}  // namespace

void InteractionVehicle::Awake() {
    engine::Behaviour::Awake();
    // References that are already set win; the character defaults to this component's own object.
    if (!Player) {
        Player = gameObject();
    }
    if (!Animator) {
        Animator = GetComponent<engine::Animator>();
    }
    if (!FullBodyBipedIK) {
        FullBodyBipedIK = GetComponent<engine::BipedIK>();
    }
    if (!FootIK) {
        FootIK = GetComponent<engine::FootIK>();
    }
    RegisterEvents();
}

void InteractionVehicle::RegisterEvents() {
    RegisterAnimationEvent("Porta", [this](const std::string& argument) { Porta(argument); });
    RegisterAnimationEvent("LevantarBike",
                           [this](const std::string& argument) { LevantarBike(argument); });
    RegisterAnimationEvent("OnA", [this](const std::string& argument) { OnA(argument); });
}

void InteractionVehicle::SetIKTransform(const std::vector<engine::Ref<engine::Transform>>& Iks) {
    // The list is kept even when it is too short for the solver; the limbs then hold their earlier
    // targets.
    IKs = Iks;
    engine::BipedIK* ik = FullBodyBipedIK.get();
    if (ik == nullptr || Iks.size() < TriggerVehicle::kRequiredTargets) {
        return;
    }
    for (const LimbTargets& limb : kLimbTargets) {
        ik->effector(limb.effector).target = Iks[limb.target];
        ik->chain(limb.chain).bendGoal = Iks[limb.bendGoal];
    }
}

// Points the left hand at the entry chosen by IntLeftArm, while the elbow stays on entry 1.
// FixedUpdate brings IntLeftArm into range before any step gets here, and the index is not checked
// again.
void InteractionVehicle::IksTarget() {
    engine::BipedIK* ik = FullBodyBipedIK.get();
    if (ik == nullptr || IKs.size() < TriggerVehicle::kRequiredTargets) {
        return;
    }
    ik->effector(Effector::LeftHand).target = IKs[static_cast<size_t>(IntLeftArm)];
    ik->chain(engine::Limb::LeftArm).bendGoal = IKs[1];
}

// Everything that moves the character on foot is switched together; parts that are absent are
// skipped. The capsule is not included, because it comes back later than the controls do.
void InteractionVehicle::SetWalking(bool walking) {
    if (ThirdPersonController) {
        ThirdPersonController->SetEnabled(walking);
    }
    if (VelmoInputs) {
        VelmoInputs->SetEnabled(walking);
    }
    if (Animator) {
        Animator->SetApplyRootMotion(walking);
    }
    if (PlayerInput) {
        PlayerInput->SetEnabled(walking);
    }
    // Riding, the vehicle's own keys are read instead.
    if (auto* keys = GetComponent<CharacterKeys>()) {
        keys->SetEnabled(walking);
    }
}

void InteractionVehicle::EnterVehicle() {
    if (TriggerVehicle) {
        SetIKTransform(TriggerVehicle->IKs);
    }
    auto* person = GetComponent<IKPerson>();
    if (person != nullptr) {
        person->OnVisera = false;
    }
    // The value 1 means a fallen bike must be raised first. The character then stays unattached,
    // since as a child of the seat he would be carried along while the bike is lifted.
    const bool lifting = Animator && Animator->GetInteger("Interactions") == 1;
    if (lifting) {
        if (FootIK) {
            FootIK->SetEnabled(false);
        }
    } else {
        AttachToSeat();
    }
    SetWalking(false);
    // The capsule stays off through the glide and the ride, until FinishLeaving switches it on
    // again.
    if (CharacterController) {
        CharacterController->SetEnabled(false);
    }
    glide_ = lifting ? Glide::Lifting : Glide::Entering;
    // Lets the lying side be logged once more for this lift.
    reportedLiftSide_ = kNoSideReported;
    glideSeconds_ = 0.0f;
    Times = 0.0f;
    // A value left from an earlier entry would make StepEntering complete this one before its clip
    // has begun.
    i = false;
}

void InteractionVehicle::ExitVehicle() {
    if (Player) {
        Player->transform().SetParent(nullptr, true);
    }
    SetWalking(true);
    // Thrown off, the fall controller carries the character; there is no exit glide.
    if (Intermediary && Intermediary->ia) {
        glide_ = Glide::None;
        i = false;
        ii = false;
        return;
    }
    // The capsule stays off until the character stands beside the vehicle.
    glide_ = Glide::Leaving;
    // The timeout counts from here, not from the time already spent on an earlier glide.
    glideSeconds_ = 0.0f;
    // Until StepLeaving has seen the exit state, ii stays false and keeps the exit from being
    // finished early.
    ii = false;
}

void InteractionVehicle::AttachToSeat() {
    // Does nothing when he already sits under the seat, so it can be called every step. The world
    // pose is kept, and the glide closes the remaining distance.
    if (Player && EnterPlayer && Player->transform().parent() != EnterPlayer.get()) {
        Player->transform().SetParent(EnterPlayer.get(), true);
    }
}

bool InteractionVehicle::InState(const char* prefix) const {
    // State names are the prefix plus the vehicle kind: "Enter" with "Car" asks for "EnterCar" on
    // layer 0.
    return Animator &&
           Animator->GetCurrentAnimatorStateInfo(0).IsName(std::string(prefix) + WhichVehicle);
}

void InteractionVehicle::FixedUpdate() {
    engine::Behaviour::FixedUpdate();
    if (!Animator || !Animator->enabled()) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    // Must precede the steps, which use the value as an index into IKs.
    if (IntLeftArm < 0 || static_cast<size_t>(IntLeftArm) >= IKs.size()) {
        IntLeftArm = 0;
    }
    // The animator's flag for the vehicle kind decides the direction. On foot it is false too;
    // StepLeaving then does nothing, as no exit state plays and ii is false.
    if (!Animator->GetBool(WhichVehicle)) {
        StepLeaving(step);
    } else if (glide_ == Glide::Lifting) {
        StepLifting(step);
    } else {
        StepEntering(step);
    }
    // Comes after the steps, so a glide that has just finished is no longer counted.
    CheckTimeout(step);
    auto* person = GetComponent<IKPerson>();
    if (person == nullptr || !person->OnVehicle) {
        BoolMove = false;
    }
}

// Covers a share of the remaining distance each step, so he slows down as he arrives: a factor of
// 0.04 closes 4% of the gap. The clamp stops a long step from overshooting. Callers check Player
// first.
void InteractionVehicle::GlideTo(Vector3 position, float moveFactor) {
    engine::Transform& body = Player->transform();
    body.SetPosition(engine::Lerp(body.position(), position, Mathf::Clamp01(moveFactor)));
}

void InteractionVehicle::TurnTo(const Quaternion& rotation, float turnFactor) {
    engine::Transform& body = Player->transform();
    body.SetRotation(engine::Lerp(body.rotation(), rotation, turnFactor));
}

void InteractionVehicle::StepLeaving(float step) {
    if (!Player || !VehicleController) {
        return;
    }
    if (InState("Exit")) {
        VehicleController->Wheelie.Descanco = true;
        IksTarget();
        const engine::Transform& vehicle = VehicleController->transform();
        // Beside the vehicle on the ground even when it lies on its side.
        Vector3 target = vehicle.position() - Level(vehicle.right()) * Right -
                         Level(vehicle.forward()) * Forward;
        // Keeps his own height, so the glide is purely horizontal.
        target.y = Player->transform().position().y;
        GlideTo(target, step * TimeEnter * 0.4f);
        const float roll = engine::EulerAngles(Player->transform().rotation()).z;
        // Turns to the vehicle's heading plus Rotate, so 90 and 30 give 120. Pitch goes to zero
        // and his own roll is kept.
        TurnTo(engine::Euler(0.0f, engine::EulerAngles(vehicle.rotation()).y + Rotate, roll),
               step * TimeEnter);
        // Records that the exit state was seen; the first step after it ends goes to
        // FinishLeaving.
        ii = true;
    } else if (ii) {
        FinishLeaving();
    }
}

void InteractionVehicle::FinishLeaving() {
    IksTarget();
    SetDoor(false);
    // Detaches him only if the seat is still his parent, so another parent given meanwhile is
    // kept.
    if (Player && EnterPlayer && Player->transform().parent() == EnterPlayer.get()) {
        Player->transform().SetParent(nullptr, true);
    }
    ii = false;
    if (CharacterController) {
        CharacterController->SetEnabled(true);
    }
    glide_ = Glide::None;
}

void InteractionVehicle::StepLifting(float step) {
    // Once the bike is reported raised the lift ends, even without a Player, and StepEntering
    // takes over on the next step.
    if (!Player || !VehicleController || VehicleController->Wheelie.Levantar) {
        if (VehicleController && VehicleController->Wheelie.Levantar) {
            EndLift();
        }
        return;
    }
    const engine::Transform& vehicle = VehicleController->transform();
    const Vector3 angles = engine::EulerAngles(vehicle.rotation());
    ReportLiftSide(Signed(angles.z));
    // He stands on the side the lying bike's seat faces, at its seat and
    // bars, facing it: on whichever side it lies (the vehicle's own right
    // axis points into the ground or the sky then, and would put him on the
    // wheels' side or metres away).
    const Vector3 seatSide = Level(vehicle.up());
    Vector3 target = vehicle.position() + seatSide * kLiftStandOff -
                     Level(vehicle.forward()) * Forward;
    target.y = Player->transform().position().y;
    GlideTo(target, step * TimeEnter * 1.3f);
    const float ownRoll = engine::EulerAngles(Player->transform().rotation()).z;
    // Only the yaw of the look direction is used, so he stays upright while facing the bike.
    const float facing = engine::EulerAngles(engine::LookRotation(-seatSide)).y;
    TurnTo(engine::Euler(0.0f, facing, ownRoll), step * TimeEnter * 1.3f);
}

void InteractionVehicle::ReportLiftSide(float roll) {
    // The roll arrives signed: a bike at 270 degrees comes in as −90 and counts as the left side.
    const int sideSign = roll > 0.0f ? 1 : (roll < 0.0f ? -1 : 0);
    // Once per lift and side, not every step: the log is for whoever reads it later.
    if (sideSign == reportedLiftSide_) {
        return;
    }
    reportedLiftSide_ = sideSign;
    if (sideSign > 0) {
        engine::Log::Info("Rigidbody deitado para a direita.");
    } else if (sideSign < 0) {
        engine::Log::Info("Rigidbody deitado para a esquerda.");
    } else {
        engine::Log::Info("Rigidbody deitado, mas não para a esquerda ou direita.");
    }
}

void InteractionVehicle::StepEntering(float step) {
    if (!VehicleController) {
        return;
    }
    // After a lift, Levantar stays set until CompleteEntry clears it, and the bike is raised a
    // little further on each step until then.
    if (VehicleController->Wheelie.Levantar && TriggerVehicle) {
        TriggerVehicle->RaiseToStandHeight(step);
    }
    if (InState("Enter")) {
        FadeInSeatedPose();
        // Counts only time spent in the enter state, so waiting for the clip does not shorten the
        // turn below.
        Times += step;
        VehicleController->Wheelie.Descanco = false;
        IksTarget();
        TimeEnter = WhichVehicle == "Car" ? kCarTimeEnter : kTimeEnter;
        if (EnterPlayer && Player) {
            AttachToSeat();
            const engine::Transform& vehicle = VehicleController->transform();
            // He first turns to face along the vehicle's right axis, across it, and only after
            // kTurnAcrossSeconds swings round to the seat's own rotation.
            if (Times < kTurnAcrossSeconds) {
                GlideTo(EnterPlayer->position(), step * TimeEnter * 1.1f);
                TurnTo(engine::LookRotation(vehicle.right(), engine::Vectors::up),
                       step * TimeEnter * 1.7f);
            } else {
                GlideTo(EnterPlayer->position(), step * TimeEnter);
                TurnTo(EnterPlayer->rotation(), step * TimeEnter * 1.3f);
            }
        }
        i = true;
    } else if (i) {
        // The enter state has been seen and is over. CompleteEntry clears i, so this runs once per
        // entry although StepEntering goes on being called during the ride.
        CompleteEntry();
    }
}

void InteractionVehicle::CompleteEntry() {
    FadeInSeatedPose();
    IksTarget();
    WheelieSetup& wheelie = VehicleController->Wheelie;
    // Only a bike that was just lifted needs its controls released and its crash state cleared.
    if (wheelie.Levantar) {
        wheelie.Levantar = false;
        VehicleController->SetBlockControl(false);
        wheelie.InCrash = false;
    }
    SetDoor(false);
    if (auto* person = GetComponent<IKPerson>()) {
        // Pins all five limbs; IKPerson then eases them onto the targets over the next frames.
        person->LeftLag = person->BodyCorp = person->RightArm = person->LeftArm =
            person->RightLag = true;
    }
    // Left at 1, this would send the next EnterVehicle down the lifting path.
    Animator->SetInteger("Interactions", 0);
    Times = 0.0f;
    if (FootIK) {
        FootIK->SetEnabled(false);
    }
    BoolMove = true;
    i = false;
    // Ends the glide and removes whatever distance the easing has left between him and the seat.
    SeatNow();
}

void InteractionVehicle::SeatNow() {
    // The glide ends even when there is no seat to snap to, otherwise the timeout would keep
    // running.
    glide_ = Glide::None;
    if (!Player || !EnterPlayer) {
        return;
    }
    AttachToSeat();
    Player->transform().SetPositionAndRotation(EnterPlayer->position(), EnterPlayer->rotation());
}

void InteractionVehicle::CheckTimeout(float step) {
    if (glide_ == Glide::None) {
        return;
    }
    glideSeconds_ += step;
    if (glideSeconds_ < kGlideTimeout) {
        return;
    }
    // The animator never played the state the glide waits for (or the lift
    // clip never raised the bike): finish it here rather than hang.
    if (!timeoutReported_) {
        engine::Log::Warning("InteractionVehicle: the {} glide timed out; finished at once",
                             glide_ == Glide::Leaving ? "exit" : "enter");
        timeoutReported_ = true;
    }
    if (glide_ == Glide::Leaving) {
        FinishLeaving();
        return;
    }
    if (glide_ == Glide::Lifting && VehicleController) {
        // Marks the bike as raised so that CompleteEntry releases its controls, and EndLift
        // readies the seated pose that CompleteEntry then fades in.
        VehicleController->Wheelie.Levantar = true;
        EndLift();
    }
    CompleteEntry();
}

// The bike is up: the character glides onto the seat. The seated pose, held
// back while he stood to lift, fades in as he gets on.
void InteractionVehicle::EndLift() {
    glide_ = Glide::Entering;
    // The entering glide gets the full timeout, whatever the lift has used.
    glideSeconds_ = 0.0f;
    seatedPoseWaits_ = true;
}

void InteractionVehicle::FadeInSeatedPose() {
    // One request per lift: the flag is cleared below, so the repeated calls during the enter
    // state and the one from CompleteEntry do not restart the fade.
    if (seatedPoseWaits_ && Intermediary) {
        Intermediary->FadeInRidingPose();
    }
    seatedPoseWaits_ = false;
}

void InteractionVehicle::SetDoor(bool open) const {
    if (TriggerVehicle && TriggerVehicle->Porta) {
        TriggerVehicle->Porta->SetBool("Porta", open);
    }
}

// Any argument other than "1" closes the door, and closing is accepted with or without a glide.
void InteractionVehicle::Porta(const std::string& argument) {
    // The door opens only for getting in or out: a rider seated at once
    // (a scene that starts riding) still plays the enter clip afterwards.
    const bool open = argument == "1";
    if (open && !Gliding()) {
        return;
    }
    SetDoor(open);
}

// Only sets the flag; StepLifting reads it on the next physics step and ends the lift there.
void InteractionVehicle::LevantarBike(const std::string&) {
    if (VehicleController) {
        VehicleController->Wheelie.Levantar = true;
    }
}

// The flag lasts only while IKPerson reports a vehicle; otherwise FixedUpdate clears it again.
void InteractionVehicle::OnA(const std::string&) {
    BoolMove = true;
}

}  // namespace game
