/*
 * Keeps a shot listed with the VirtualCameraSystem while it is enabled, and turns the real
 * camera's state into this shot's state: lens first, then the pose from the first enabled body,
 * then an aim that replaces only the rotation.
 */
#include "engine/vcam/VirtualCamera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/vcam/CameraBody.h"
#include "engine/vcam/VirtualCameraSystem.h"

namespace engine {

void VirtualCamera::OnEnable() {
    Behaviour::OnEnable();
    VirtualCameraSystem::Current().AddCamera(this);
}

void VirtualCamera::OnDisable() {
    Behaviour::OnDisable();
    // The system may already be gone at this point, and then there is no list to leave.
    if (auto* system = Runtime::Current().FindService<VirtualCameraSystem>()) {
        system->RemoveCamera(this);
    }
}

CameraBody* VirtualCamera::body() const {
    for (CameraBody* candidate : GetComponents<CameraBody>()) {
        if (candidate->enabled()) {
            return candidate;
        }
    }
    return nullptr;
}

CameraState VirtualCamera::ComputeState(const CameraState& current, float deltaTime) {
    CameraState state = current;
    state.lens = lens;
    CameraBody* placer = body();
    if (placer == nullptr) {
        return state;
    }
    placer->PositionCamera(*this, state, deltaTime);
    if (Transform* aim = lookAt.get()) {
        const Vector3 towardsAim = aim->position() - state.position;
        // An aim point almost at the camera gives no usable direction, so the body's rotation
        // stays.
        if (SqrMagnitude(towardsAim) > kNormalizeThreshold * kNormalizeThreshold) {
            state.rotation = LookRotation(towardsAim, Vectors::up);
        }
    }
    return state;
}

}  // namespace engine
