#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/vcam/CameraBlend.h"
#include "engine/vcam/CameraState.h"

#include <optional>

namespace engine {

class Camera;
class Transform;
class VirtualCamera;

// Sits on the main camera and puts the live virtual camera's shot on it: the
// lens always, the pose when the shot has a body. Going from one live camera
// to the next blends both. A lens-only shot leaves the pose to whoever moves
// the camera (its parents, a rig), so the brain undoes its own pose writes
// before it looks at the camera again.
class CameraBrain : public Behaviour {
public:
    CameraBlend defaultBlend;

    void OnEnable() override;
    void OnDisable() override;

    VirtualCamera* activeVirtualCamera() const { return live_.get(); }
    bool isBlending() const { return blend_.has_value(); }

    // The frame loop's camera phase, through the VirtualCameraSystem.
    void UpdateCameras(float deltaTime);

private:
    // A shot and whether it places the camera or only sets its lens.
    struct Shot {
        CameraState state;
        bool posed = false;
    };
    struct Blend {
        CameraBlend definition;
        float elapsed = 0.0f;
        // The outgoing camera while it lives; else the shot it left behind.
        Ref<VirtualCamera> source;
        Shot frozen;
    };
    // The camera's own local pose from before the brain placed it.
    struct PoseOverride {
        Ref<Transform> parent;
        Vector3 ownPosition{0.0f};
        Quaternion ownRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 writtenPosition{0.0f};
        Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void GoLive(VirtualCamera* camera);
    Shot ShotOf(VirtualCamera& camera, const CameraState& natural, float deltaTime) const;
    Shot BlendedShot(const Shot& incoming, const CameraState& natural, float deltaTime);
    CameraState NaturalState();
    void Apply(const Shot& shot);
    void PlaceCamera(const CameraState& state);
    void RestoreOwnPose();

    Ref<VirtualCamera> live_;
    std::optional<Blend> blend_;
    std::optional<Shot> lastShot_;
    std::optional<PoseOverride> override_;
    bool reportedNoCamera_ = false;
};

}  // namespace engine
