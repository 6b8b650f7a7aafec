/*
 * Runs the on-foot camera's framings and its switches to first person and to the surveillance
 * camera. SelectCamera steps the framing on foot, or passes the step to CameraController on a
 * vehicle, and then has First move the follow target under the matching root. Update does the
 * smooth part, drawing the target to its root and the follow component to the chosen framing.
 * Entry 0 of the first camera set stands for first person, and the follow target's parent serves
 * as the record of the current mode.
 */
#include "game/character/ThirdPersonCamera.h"

#include "game/camera/CameraController.h"
#include "game/character/FirstPerson.h"
#include "game/character/IKPerson.h"
#include "game/character/Smoothing.h"
#include "game/character/ThirdPersonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/store/PrefsStore.h"
#include "engine/vcam/ThirdPersonFollow.h"
#include "engine/vcam/VirtualCamera.h"

namespace game {

namespace {

using engine::Mathf;

constexpr float kRootReturnRate = 10.0f;
constexpr float kFramingRate = 4.0f;

// The shortest of the three lists sets the count, so an index below it is valid in each of them.
size_t EntryCount(const Cameras& set) {
    return std::min({set.ShoulderOffset.size(), set.CameraDistance.size(), set.CameraSide.size()});
}

}  // namespace

void ThirdPersonCamera::Start() {
    engine::Behaviour::Start();
    // Must come before the snap below, which does nothing without a follow component.
    if (!Orvik3rdPersonFollow && virtualCamera) {
        Orvik3rdPersonFollow = virtualCamera->GetComponent<engine::ThirdPersonFollow>();
    }
    SetAlcanceVisual();
    SnapFollowToFraming();
}

// Null when either the set number or its framing index is out of range; the easing and the snap
// then leave the follow component as it is.
const Cameras* ThirdPersonCamera::CurrentSet() const {
    if (i < 0 || i >= static_cast<int>(UseCamera.size())) {
        return nullptr;
    }
    const Cameras& set = UseCamera[static_cast<size_t>(i)];
    if (set.CameraIndex < 0 || set.CameraIndex >= static_cast<int>(EntryCount(set))) {
        return nullptr;
    }
    return &set;
}

void ThirdPersonCamera::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* target = PlayeRoot.get()) {
        engine::Transform* parent = target->parent();
        // Only under one of the two roots is the offset eased away; under another parent the
        // target keeps its local position.
        if (parent != nullptr && (parent == Root.get() || parent == RootFirst.get())) {
            // At dt 0.02 a fifth of the offset goes each frame: 1, 0.8, 0.64. This smooths the
            // move after Reparent has changed the root.
            const engine::Vector3 local = target->localPosition();
            target->SetLocalPosition(local - local * Mathf::Clamp01(kRootReturnRate * dt));
        }
    }
    EaseFollowToFraming(dt);
}

// The side is kept within its range however often the shoulder is swapped.
void ThirdPersonCamera::EaseFollowToFraming(float dt) {
    engine::ThirdPersonFollow* follow = Orvik3rdPersonFollow.get();
    const Cameras* set = CurrentSet();
    if (follow == nullptr || set == nullptr) {
        return;
    }
    const size_t k = static_cast<size_t>(set->CameraIndex);
    const engine::Vector3 offset = follow->shoulderOffset;
    // The rate of 4 per second covers 8% of the remaining way at dt 0.02; distance and side below
    // move at the same pace, so the three parts of a framing arrive together.
    follow->shoulderOffset =
        offset + (set->ShoulderOffset[k] - offset) * Mathf::Clamp01(kFramingRate * dt);
    follow->cameraDistance =
        SmoothTowards(follow->cameraDistance, set->CameraDistance[k], kFramingRate, dt);
    follow->cameraSide = Mathf::Clamp01(
        SmoothTowards(follow->cameraSide, Mathf::Clamp01(set->CameraSide[k]), kFramingRate, dt));
}

// Jumps straight to the framing, for the start and for entering first person, where easing would
// show the camera travelling there.
void ThirdPersonCamera::SnapFollowToFraming() {
    engine::ThirdPersonFollow* follow = Orvik3rdPersonFollow.get();
    const Cameras* set = CurrentSet();
    if (follow == nullptr || set == nullptr) {
        return;
    }
    const size_t k = static_cast<size_t>(set->CameraIndex);
    follow->shoulderOffset = set->ShoulderOffset[k];
    follow->cameraDistance = set->CameraDistance[k];
    follow->cameraSide = Mathf::Clamp01(set->CameraSide[k]);
}

bool ThirdPersonCamera::OnVehicle() const {
    return IKPerson && IKPerson->OnVehicle;
}

bool ThirdPersonCamera::VehicleViewIsFirstPerson() const {
    // No controller or no active preset counts as not first person.
    const CameraPreset* preset = CameraController ? CameraController->ActivePreset() : nullptr;
    return preset != nullptr && preset->IsFirstPerson;
}

void ThirdPersonCamera::SelectCamera() {
    if (OnVehicle()) {
        if (CameraController) {
            CameraController->SetNextCamera();
        }
    } else if (i >= 0 && i < static_cast<int>(UseCamera.size())) {
        Cameras& set = UseCamera[static_cast<size_t>(i)];
        const int count = static_cast<int>(EntryCount(set));
        if (count == 0) {
            engine::Log::Warning("ThirdPersonCamera: camera set '{}' has no framing", set.name);
            return;
        }
        // Wraps round: with three framings the index goes 0, 1, 2, 0.
        set.CameraIndex = (set.CameraIndex + 1) % count;
        if (SurveillanceCamera) {
            // With the first set in use and three framings, stepping to index 2 turns the
            // surveillance camera on and the next step, to 0, turns it off.
            if (UseCamera.front().CameraIndex + 1 == count) {
                OnVideoCamera();
            } else {
                OffVideoCamera();
            }
        }
    }
    // Has to follow the index change, since First reads the new index to decide on the mode.
    First(false);
    // Riding, the body shows or hides with the vehicle's own first-person view.
    if (OnVehicle() && FirstPerson) {
        FirstPerson->BoolFirst = VehicleViewIsFirstPerson() && !SurveillanceCamera;
        FirstPerson->InteractionFirt(FirstPerson->BoolFirst);
    }
}

void ThirdPersonCamera::v() {
    if (UseCamera.size() < 2) {
        return;
    }
    // Alternate calls shift the second set's sides one way and back, so two calls cancel out. Only
    // the stored values change here; if that set is in use, Update eases the camera across.
    I = !I;
    for (float& side : UseCamera[1].CameraSide) {
        side += I ? -kShoulderSwap : kShoulderSwap;
    }
}

void ThirdPersonCamera::Reparent(engine::Transform& parent) {
    if (engine::Transform* target = PlayeRoot.get()) {
        target->SetParent(&parent, true);
    }
}

// Keeps the controller, the body and the animator agreed on one mode; whichever is missing is
// skipped.
void ThirdPersonCamera::SetFirstPersonState(bool first) {
    if (ThirdPersonController) {
        ThirdPersonController->First = first;
    }
    if (FirstPerson) {
        FirstPerson->BoolFirst = first;
        FirstPerson->InteractionFirt(first);
    }
    if (Animator) {
        Animator->SetBool("First", first);
    }
}

// With false, the framing index and the parent decide: index 0 under Root enters first person,
// another index under RootFirst leaves it, and other combinations change nothing, so repeated
// calls do no harm. With true it goes to third person whatever the index.
void ThirdPersonCamera::First(bool it) {
    const engine::Transform* target = PlayeRoot.get();
    if (target == nullptr || UseCamera.empty() || !Root || !RootFirst) {
        return;
    }
    const bool firstEntry = UseCamera.front().CameraIndex == 0;
    if (!it && firstEntry && target->parent() == Root.get()) {
        Reparent(*RootFirst);
        // Only entering snaps; on leaving, Update eases the camera out to the new framing.
        SnapFollowToFraming();
        SetFirstPersonState(true);
    } else if ((!it && !firstEntry && target->parent() == RootFirst.get()) || it) {
        Reparent(*Root);
        SetFirstPersonState(false);
    }
}

void ThirdPersonCamera::VerificationFirst(bool first) {
    if (!FirstPerson) {
        return;
    }
    if (!first) {
        // Switches the interaction off without touching BoolFirst, and does so whatever the
        // vehicle's view is.
        FirstPerson->InteractionFirt(false);
    } else if (VehicleViewIsFirstPerson() &&
               !(SurveillanceCamera && SurveillanceCamera->enabled())) {
        FirstPerson->BoolFirst = true;
        FirstPerson->InteractionFirt(true);
    }
}

void ThirdPersonCamera::OnVideoCamera() {
    if (!SurveillanceCamera) {
        return;
    }
    // Both normal cameras go off before the surveillance camera comes on; OffVideoCamera reverses
    // this order.
    for (engine::VirtualCamera* camera : {VirtualCameraVehicle.get(), virtualCamera.get()}) {
        if (camera != nullptr) {
            camera->SetEnabled(false);
        }
    }
    SurveillanceCamera->SetEnabled(true);
}

void ThirdPersonCamera::OffVideoCamera() {
    // SelectCamera calls this on ordinary steps too. Without the enabled check, each of those
    // would switch on both normal cameras.
    if (!SurveillanceCamera || !SurveillanceCamera->enabled()) {
        return;
    }
    SurveillanceCamera->SetEnabled(false);
    for (engine::VirtualCamera* camera : {virtualCamera.get(), VirtualCameraVehicle.get()}) {
        if (camera != nullptr) {
            camera->SetEnabled(true);
        }
    }
}

// A stored distance of zero or less would clip the whole world away: such a
// value is reported and the default distance used.
void ThirdPersonCamera::SetAlcanceVisual() {
    int distance = kDefaultViewDistance;
    if (Prefs && Prefs->HasKey(kViewDistanceKey)) {
        // Slider takes the stored number even when it is unusable, while distance keeps the
        // default: a stored 0 leaves Slider at 0 and the cameras at kDefaultViewDistance.
        Slider = Prefs->GetInt(kViewDistanceKey, kDefaultViewDistance);
        if (Slider > 0) {
            distance = Slider;
        } else {
            engine::Log::Warning("ThirdPersonCamera: view distance {} m is not usable; {} m it is",
                                 Slider, kDefaultViewDistance);
        }
    }
    // All four cameras get the same far plane, so the view distance stays the same when switching
    // between them.
    for (engine::VirtualCamera* camera : {virtualCamera.get(), VirtualCameraVehicle.get(),
                                          SurveillanceCamera.get(), PhotonOrvik.get()}) {
        if (camera != nullptr) {
            camera->lens.farClipPlane = static_cast<float>(distance);
        }
    }
}

}  // namespace game
