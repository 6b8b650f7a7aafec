#pragma once

#include "engine/core/Behaviour.h"
#include "engine/vcam/CameraState.h"

namespace engine {

class VirtualCamera;

// The part of a virtual camera that places it: sits on the virtual camera's
// object. A virtual camera without an enabled body is lens-only.
class CameraBody : public Behaviour {
public:
    // Writes the pose into `state` for this frame.
    virtual void PositionCamera(const VirtualCamera& camera, CameraState& state,
                                float deltaTime) = 0;
    // The camera has just gone live: forget any smoothing history.
    virtual void OnCameraLive(const VirtualCamera& /*camera*/) {}
};

}  // namespace engine
