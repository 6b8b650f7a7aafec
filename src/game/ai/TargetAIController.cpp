/*
 * Runs a police chase as a state machine spread over a few flags. The path manager's Traffic flag
 * tells patrol from chase, while BoolHospital, BoolBlack and BoolTime mark the notice, black
 * screen and teleport that follow a fall. Update walks the fall sequence first, so the distance
 * that starts or ends a chase is measured after any teleport; siren, chase meter and target point
 * then follow the new state. Both distance checks refuse to act while the fall sequence runs.
 */
#include "game/ai/TargetAIController.h"

#include "game/ai/PathManager.h"
#include "game/ai/PoliceOffence.h"
#include "game/ai/PursuitAIControl.h"
#include "game/character/BzRagdoll.h"
#include "game/character/ThirdPersonController.h"
#include "game/lights/PoliceLight.h"
#include "game/shell/MessageDisplay.h"
#include "game/shell/PrefabSpawner.h"
#include "game/shell/SoundManager.h"
#include "game/vehicle/BikeController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kFadeSnap = 0.001f;
// Pop-up icons: a cross for an offence, an arrow for a getaway.
constexpr int kOffenceIcon = 3;
constexpr int kEscapedIcon = 4;

// One frame of a fade towards `goal`, snapped onto it once close.
float FadeStep(float alpha, float goal, float rate, float deltaTime) {
    // Each step covers a share of what is left, so without the snap the tests for alpha 1 and 0
    // might not come true. At rate 13 and 0.02 s a frame, a fade from 0 to 1 goes to 0.26, then
    // 0.4524.
    const float next = engine::Mathf::Lerp(alpha, goal, engine::Mathf::Clamp01(rate * deltaTime));
    return std::abs(next - goal) < kFadeSnap ? goal : next;
}

// Shown groups are active and fade in; hidden ones fade out and are deactivated at nothing.
void FadeGroup(engine::CanvasGroup* group, bool show, float rate, float deltaTime) {
    if (group == nullptr) {
        return;
    }
    if (show) {
        group->gameObject()->SetActive(true);
    }
    group->alpha = FadeStep(group->alpha, show ? 1.0f : 0.0f, rate, deltaTime);
    if (!show && group->alpha <= 0.0f) {
        group->gameObject()->SetActive(false);
    }
}

void HideGroup(engine::CanvasGroup* group) {
    if (group != nullptr) {
        group->alpha = 0.0f;
        group->gameObject()->SetActive(false);
    }
}

// A vehicle put down at a place standing still: nothing it carried on moving survives the trip.
void PlaceAtRest(engine::Transform& vehicle, const engine::Transform& place) {
    vehicle.SetPositionAndRotation(place.position(), place.rotation());
    // The body gets the pose as well as the transform so that the two agree; a vehicle without a
    // body is just moved.
    if (auto* body = vehicle.gameObject()->GetComponent<engine::Rigidbody>()) {
        body->SetPosition(place.position());
        body->SetRotation(place.rotation());
        body->SetVelocity(engine::Vectors::zero);
        body->SetAngularVelocity(engine::Vectors::zero);
    }
}

}  // namespace

bool TargetAIController::Chasing() const {
    return pathManager && !pathManager->Traffic;
}

PursuitAIControl* TargetAIController::Driver() const {
    return pathManager ? pathManager->AIConfigAsset.get() : nullptr;
}

engine::Animator* TargetAIController::CharacterAnimator() const {
    return ThirdPersonController ? ThirdPersonController->GetComponent<engine::Animator>()
                                 : nullptr;
}

// The police drive on patrol as well as in a chase: only a fall stops them.
void TargetAIController::Start() {
    engine::Behaviour::Start();
    if (PursuitAIControl* driver = Driver()) {
        // The driver's flag is true on patrol and in a chase alike, while this class's own
        // InPursuit copies Traffic and is false in a chase.
        driver->InPursuit = true;
    }
}

void TargetAIController::Update() {
    const float deltaTime = engine::Time::deltaTime();
    SetKnockDownTolerance();
    CatchFallenPlayer();
    ShowHospitalNotice(deltaTime);
    ShowBlackScreen(deltaTime);
    // A black screen that has just filled sets BoolTime above, so the teleport's clock starts in
    // the same frame.
    if (BoolTime) {
        Teleport(deltaTime);
    }
    if (!player || !destination || !pathManager) {
        return;
    }
    InPursuit = pathManager->Traffic;
    distanceToDestination = engine::Distance(player->position(), destination->position());
    if (Slider) {
        Slider->SetValue(std::min(distanceToDestination, kEscapeDistance));
    }
    StartChaseOnOffence();
    EndChaseWhenEscaped();
    Siren();
    ShowChaseMeter(deltaTime);
    PlaceTargetPoint();
}

void TargetAIController::FixedUpdate() {
    if (BoolTime) {
        // Physics steps put everyone back in place but add no time, as Update alone counts the
        // hold.
        Teleport(0.0f);
    }
}

void TargetAIController::OnDisable() {
    // Update no longer runs to rewrite the threshold, so a contact or wheelie value would
    // otherwise stay.
    RestoreCrashThreshold();
}

// The motorcycle's own threshold stays as it was tuned; only the one its crash test reads
// changes while the police are close.
void TargetAIController::SetKnockDownTolerance() {
    game::BikeController* bike = BikeController.get();
    if (bike == nullptr || bike->MaxSqrGForceForCrash <= 0.0f) {
        return;
    }
    const float own = bike->MaxSqrGForceForCrash;
    float threshold = own;
    // Contact wins over the wheelie. With an own threshold of 130 and a Wheelie.Map of 0.6, the
    // result is 20 with the chaser 2 m away and 300 with it 10 m away; with a Map of 0.4 at 10 m
    // it stays 130.
    if (player && engine::Distance(player->position(), bike->transform().position()) <
                      kContactDistance) {
        threshold = kContactCrashThreshold;
    } else if (own == kWheelieTunedThreshold && bike->Wheelie.Map > kInWheelie) {
        threshold = kWheelieCrashThreshold;
    }
    // Written every frame, so the own value comes back by itself once neither case holds.
    bike->Bike.MaxSqrGForceForCrash = threshold;
}

void TargetAIController::RestoreCrashThreshold() {
    game::BikeController* bike = BikeController.get();
    if (bike != nullptr && bike->MaxSqrGForceForCrash > 0.0f) {
        bike->Bike.MaxSqrGForceForCrash = bike->MaxSqrGForceForCrash;
    }
}

// Thrown off (the fall's animator flag) or down with the motorcycle.
bool TargetAIController::PlayerFell() const {
    const engine::Animator* animator = CharacterAnimator();
    if (animator != nullptr && animator->GetBool("OnRagdoll")) {
        return true;
    }
    return BikeController && BikeController->Wheelie.InCrash;
}

void TargetAIController::CatchFallenPlayer() {
    // Only a fall during a chase counts, and the transition check keeps a rider who is still down
    // from restarting the notice each frame.
    if (!Chasing() || InHospitalTransition() || !PlayerFell()) {
        return;
    }
    BoolHospital = true;
    noticeSeconds_ = 0.0f;
    if (PursuitAIControl* driver = Driver()) {
        driver->InPursuit = false;
    }
    if (engine::Animator* animator = CharacterAnimator()) {
        animator->SetBool("PM", true);
    }
}

// The notice shows until the black screen takes over; nothing else has to ask for it.
void TargetAIController::ShowHospitalNotice(float deltaTime) {
    if (!BoolHospital) {
        noticeSounded_ = false;
        FadeGroup(GroupHospital.get(), false, kFadeInRate, deltaTime);
        return;
    }
    if (!noticeSounded_) {
        noticeSounded_ = true;
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->Play(kHospitalSound);
        }
    }
    FadeGroup(GroupHospital.get(), true, kFadeInRate, deltaTime);
    noticeSeconds_ += deltaTime;
    if (noticeSeconds_ >= kNoticeSeconds) {
        Black();
    }
}

void TargetAIController::Black() {
    // ShowHospitalNotice calls this every frame once its time is up. Only the first call may zero
    // TO, or the time-out would never be reached.
    if (!BoolBlack) {
        BoolBlack = true;
        TO = 0.0f;
    }
}

void TargetAIController::ShowBlackScreen(float deltaTime) {
    if (!BoolBlack) {
        FadeGroup(GroupBlack.get(), false, kBlackFadeOutRate, deltaTime);
        return;
    }
    TO += deltaTime;
    FadeGroup(GroupBlack.get(), true, kFadeInRate, deltaTime);
    engine::CanvasGroup* black = GroupBlack.get();
    // The fade may still be short of 1 at the time-out; forcing it lets the test below pass.
    if (black != nullptr && TO >= kBlackTimeout) {
        black->alpha = 1.0f;
    }
    // Without a black screen to wait for, the time-out alone decides.
    if ((black != nullptr && black->alpha >= 1.0f) || (black == nullptr && TO >= kBlackTimeout)) {
        EndAtHospital();
    }
}

// The screen is black: everyone is taken to the hospital and the police go back on patrol
// (a chase resumed there would catch the rider again before he is up).
void TargetAIController::EndAtHospital() {
    // BoolTime takes over from the two flags cleared below, so InHospitalTransition stays true and
    // no chase can start until the hold ends.
    BoolTime = true;
    T = 0.0f;
    HideGroup(GroupHospital.get());
    BoolHospital = false;
    BoolBlack = false;
    TO = 0.0f;
    if (pathManager) {
        pathManager->Traffic = true;
    }
    if (PursuitAIControl* driver = Driver()) {
        driver->InPursuit = true;
    }
    if (engine::Animator* animator = CharacterAnimator()) {
        animator->SetBool("PM", false);
    }
    Teleport(0.0f);
}

// Called repeatedly while BoolTime is set, each call putting character, motorcycle and chaser back
// on their places until T reaches kTeleportSeconds. With frames of 0.06 s the hold ends on the
// fourth, at 0.24 s. A missing object or place is skipped and does not stop the others.
void TargetAIController::Teleport(float deltaTime) {
    game::BzRagdoll* fall = BzRagdoll.get();
    engine::CharacterController* capsule =
        ThirdPersonController ? ThirdPersonController->GetComponent<engine::CharacterController>()
                              : nullptr;
    if (fall != nullptr) {
        fall->PMM = true;
        fall->Move = true;
    }
    // The capsule stays off during the hold and is switched on again only after the character's
    // last placing.
    if (capsule != nullptr) {
        capsule->SetEnabled(false);
    }
    if (ThirdPersonController && HospitalPosition[0]) {
        ThirdPersonController->transform().SetPositionAndRotation(HospitalPosition[0]->position(),
                                                                 HospitalPosition[0]->rotation());
    }
    if (BikeController && HospitalPosition[1]) {
        PlaceAtRest(BikeController->transform(), *HospitalPosition[1]);
    }
    if (player && HospitalPosition[2]) {
        PlaceAtRest(*player, *HospitalPosition[2]);
    }
    T += deltaTime;
    if (T < kTeleportSeconds) {
        return;
    }
    if (capsule != nullptr) {
        capsule->SetEnabled(true);
    }
    if (BikeController) {
        // While this stayed set, PlayerFell would go on reporting the old crash, and the next
        // chase would lead straight to another hospital trip.
        BikeController->Wheelie.InCrash = false;
    }
    if (fall != nullptr) {
        fall->PMM = false;
    }
    BoolTime = false;
}

void TargetAIController::StartChaseOnOffence() {
    // A chase starts under 45 m but ends only beyond 200 m: at 100 m a running one goes on and a
    // new one cannot start. The gap keeps the state from flipping to and fro.
    if (Chasing() || InHospitalTransition() || distanceToDestination >= kOffenceDistance) {
        return;
    }
    const engine::Animator* animator = CharacterAnimator();
    if (animator == nullptr || !animator->GetBool("Bike")) {
        return;
    }
    const std::optional<int> offence = PoliceOffence::Read(BzRagdoll.get(), BikeController.get());
    if (!offence) {
        return;
    }
    ShowMessage(*offence);
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->Play(kOffenceSound);
    }
    pathManager->Traffic = false;
}

void TargetAIController::EndChaseWhenEscaped() {
    if (!Chasing() || InHospitalTransition() || distanceToDestination <= kEscapeDistance) {
        return;
    }
    ShowMessage(kEscapedMessage);
    pathManager->Traffic = true;
}

void TargetAIController::Siren() {
    game::PoliceLight* lights = PoliceLight.get();
    if (lights == nullptr) {
        return;
    }
    if (Chasing()) {
        if (!sirenOn_) {
            sirenOn_ = true;
            lights->OnPlay = true;
            if (lights->Play) {
                lights->Play->Play();
            }
        }
        return;
    }
    // Traffic is back on patrol as soon as the teleport begins, but the siren is kept until the
    // hold ends.
    if (!sirenOn_ || InHospitalTransition()) {
        return;
    }
    sirenOn_ = false;
    lights->OnPlay = false;
    if (lights->Play && lights->Play->isPlaying()) {
        lights->Play->Stop();
    }
    for (engine::Light* light : {lights->light1.get(), lights->light2.get()}) {
        if (light != nullptr) {
            light->SetEnabled(false);
        }
    }
}

void TargetAIController::ShowChaseMeter(float deltaTime) {
    FadeGroup(GroupSlider.get(), Chasing(), kMeterFadeRate, deltaTime);
}

void TargetAIController::PlaceTargetPoint() {
    const std::vector<engine::Ref<PathPoint>>& route = pathManager->currentPath;
    followingDestinationDirectly = false;
    // With no route a patrol leaves the target where it was, while a chase aims straight at the
    // player's vehicle.
    if (route.empty()) {
        if (Chasing()) {
            followingDestinationDirectly = true;
            transform().SetPosition(destination->position());
        }
        return;
    }
    if (Chasing() && distanceToDestination < pathManager->stopShortDistance) {
        followingDestinationDirectly = true;
        transform().SetPosition(destination->position());
        return;
    }
    const PathPoint* second = route.size() > 1 ? route[1].get() : nullptr;
    const PathPoint* third = route.size() > 2 ? route[2].get() : nullptr;
    // With triggerDistance 9, a chaser 8 m from route[1] is sent on to route[2], while at 12 m it
    // still aims at route[1]. With no third point the target stays where it is.
    if (second != nullptr &&
        engine::Distance(player->position(), second->Point().position()) < triggerDistance) {
        if (third != nullptr) {
            transform().SetPosition(third->Point().position());
        }
        followingPointDirectly = true;
        return;
    }
    if (second != nullptr) {
        transform().SetPosition(second->Point().position());
    }
    followingPointDirectly = false;
}

void TargetAIController::ShowMessage(int message) {
    const bool offence = message != kEscapedMessage;
    // When no pop-up comes back, MessageDisplay keeps the last one shown.
    if (game::MessageDisplay* shown =
            PrefabSpawner::ShowMessage(message, offence ? kOffenceIcon : kEscapedIcon)) {
        MessageDisplay = shown;
    }
    engine::Log::Info("Police: message {}", message);
}

}  // namespace game
