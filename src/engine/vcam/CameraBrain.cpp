/*
 * Drives the real camera from the virtual camera that the VirtualCameraSystem selects. Each update
 * first undoes the brain's last pose, then switches cameras if the selection changed, computes the
 * live shot, mixes it with the outgoing one during a blend, and applies the result. The applied
 * shot is kept in lastShot_, from which the next blend can start. override_ carries the pose
 * record from one update to the next.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBody.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/vcam/VirtualCameraSystem.h"

namespace engine {

void CameraBrain::OnEnable() {
    Behaviour::OnEnable();
    VirtualCameraSystem::Current().AddBrain(this);
}

void CameraBrain::OnDisable() {
    Behaviour::OnDisable();
    if (auto* system = Runtime::Current().FindService<VirtualCameraSystem>()) {
        system->RemoveBrain(this);
    }
}

void CameraBrain::UpdateCameras(float deltaTime) {
    // This has to come first: NaturalState reads the transform, and would otherwise take the
    // brain's own last pose for the camera's natural one.
    RestoreOwnPose();
    VirtualCamera* live = VirtualCameraSystem::Current().SelectLive();
    if (live != live_.get()) {
        GoLive(live);
    }
    if (live == nullptr) {
        // With the last shot forgotten, the next camera to go live cuts in instead of blending.
        lastShot_.reset();
        return;
    }
    const CameraState natural = NaturalState();
    Shot shot = ShotOf(*live, natural, deltaTime);
    if (blend_) {
        shot = BlendedShot(shot, natural, deltaTime);
    }
    Apply(shot);
    // During a blend this is the mixed shot, so an interruption freezes what was actually applied.
    lastShot_ = shot;
}

// A blend starts from what was on screen: the outgoing camera while it goes on
// living, or the frozen shot of an interrupted blend.
void CameraBrain::GoLive(VirtualCamera* camera) {
    VirtualCamera* outgoing = live_.get();
    const bool wasBlending = blend_.has_value();
    blend_.reset();
    live_ = camera;
    if (camera == nullptr) {
        return;
    }
    // The body is told before its first pose is computed, so that pose does not start from old
    // smoothing.
    if (CameraBody* placer = camera->body()) {
        placer->OnCameraLive(*camera);
    }
    if (!lastShot_ || defaultBlend.IsCut()) {
        return;
    }
    Blend blend;
    blend.definition = defaultBlend;
    blend.frozen = *lastShot_;
    // If C goes live halfway from A to B, the source stays empty and the blend starts from the
    // frozen A-B mix. Starting from B would make the picture jump.
    if (!wasBlending) {
        blend.source = outgoing;
    }
    blend_ = blend;
}

CameraBrain::Shot CameraBrain::ShotOf(VirtualCamera& camera, const CameraState& natural,
                                      float deltaTime) const {
    return Shot{camera.ComputeState(natural, deltaTime), camera.hasBody()};
}

CameraBrain::Shot CameraBrain::BlendedShot(const Shot& incoming, const CameraState& natural,
                                           float deltaTime) {
    // Time advances before the weight is taken, so the first frame already moves: 0.1 s into a
    // one-second ease gives 0.028.
    blend_->elapsed += deltaTime;
    VirtualCamera* source = blend_->source.get();
    // If the outgoing camera is destroyed or disabled midway, the shot stored at the start of the
    // blend stands in for it.
    const Shot outgoing = (source != nullptr && source->isActiveAndEnabled())
                              ? ShotOf(*source, natural, deltaTime)
                              : blend_->frozen;
    const float weight = blend_->definition.WeightAt(blend_->elapsed);
    if (weight >= 1.0f) {
        blend_.reset();
    }
    return Shot{CameraState::Blend(outgoing.state, incoming.state, weight),
                outgoing.posed || incoming.posed};
}

CameraState CameraBrain::NaturalState() {
    CameraState state;
    state.position = transform().position();
    state.rotation = transform().rotation();
    // Without a Camera the lens keeps the defaults of LensSettings.
    if (const Camera* lens = GetComponent<Camera>()) {
        state.lens.fieldOfView = lens->fieldOfView;
        state.lens.farClipPlane = lens->farClipPlane;
    }
    return state;
}

void CameraBrain::Apply(const Shot& shot) {
    if (Camera* lens = GetComponent<Camera>()) {
        lens->fieldOfView = shot.state.lens.fieldOfView;
        lens->farClipPlane = shot.state.lens.farClipPlane;
    } else if (!reportedNoCamera_) {
        Log::Warning("CameraBrain on '{}' has no Camera to set the lens of", name());
        // The flag limits the warning to once per brain, since Apply runs on every update with a
        // live camera.
        reportedNoCamera_ = true;
    }
    if (shot.posed) {
        PlaceCamera(shot.state);
    }
}

void CameraBrain::PlaceCamera(const CameraState& state) {
    Transform& placed = transform();
    PoseOverride record;
    record.parent = placed.parent();
    record.ownPosition = placed.localPosition();
    record.ownRotation = placed.localRotation();
    placed.SetPositionAndRotation(state.position, state.rotation);
    // Read back rather than computed, because the world pose was turned into local values under
    // the parent. RestoreOwnPose compares against exactly these.
    record.writtenPosition = placed.localPosition();
    record.writtenRotation = placed.localRotation();
    override_ = record;
}

// Whoever moved or re-parented the camera since the brain placed it owns the
// pose now; otherwise the camera goes back to where its parents hold it.
void CameraBrain::RestoreOwnPose() {
    if (!override_) {
        return;
    }
    Transform& placed = transform();
    // Exact comparison is intended, as any other write should count. A parent that merely moved
    // leaves the local values alone, so the camera still returns to its own place under it.
    const bool untouched = placed.parent() == override_->parent.get() &&
                           placed.localPosition() == override_->writtenPosition &&
                           placed.localRotation() == override_->writtenRotation;
    if (untouched) {
        placed.SetLocalPosition(override_->ownPosition);
        placed.SetLocalRotation(override_->ownRotation);
    }
    override_.reset();
}

}  // namespace engine
