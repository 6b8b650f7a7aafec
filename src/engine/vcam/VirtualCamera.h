#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/vcam/CameraState.h"
#include "engine/vcam/LensSettings.h"

#include <cstdint>

namespace engine {

class CameraBody;
class Transform;

// A camera shot the CameraBrain may put on the real camera: a priority, what
// to follow and to look at, and a lens. Its pose comes from the body on its
// object (ThirdPersonFollow, ...); without one it is lens-only and the real
// camera stays wherever its own parents put it.
class VirtualCamera : public Behaviour {
public:
    // The enabled, active virtual camera of highest priority is live; among
    // equals the one enabled most recently wins.
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled body on this object, or null for a lens-only camera.
    CameraBody* body() const;
    bool hasBody() const { return body() != nullptr; }
    // Grows with every enabling across the world; orders equal priorities.
    uint64_t activationOrder() const { return activationOrder_; }

    // This frame's shot, starting from the real camera's `current` state: the
    // lens always, the pose only when a body places it.
    CameraState ComputeState(const CameraState& current, float deltaTime);

private:
    friend class VirtualCameraSystem;

    uint64_t activationOrder_ = 0;
};

}  // namespace engine
