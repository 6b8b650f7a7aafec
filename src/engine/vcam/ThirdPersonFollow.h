#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Vector.h"
#include "engine/vcam/CameraBody.h"

#include <cstdint>

namespace engine {

// The over-the-shoulder body: from the (damped) follow target the camera goes
// out to the shoulder, up the arm, then back along the target's forward by
// the camera distance, and looks where the target looks. A sphere cast pulls
// it in front of whatever blocks that line.
class ThirdPersonFollow : public CameraBody {
public:
    // In the target's axes, for the right shoulder; the side mirrors its x.
    Vector3 shoulderOffset{0.5f, -0.4f, 0.0f};
    float verticalArmLength = 0.4f;
    // 0 puts the camera on the left shoulder, 1 on the right, 0.5 behind.
    float cameraSide = 1.0f;
    float cameraDistance = 2.0f;
    // Seconds to take up most (99 %) of the target's movement, per axis of the
    // target; zero follows rigidly.
    Vector3 damping{0.1f, 0.5f, 0.3f};

    bool avoidObstacles = true;
    int32_t obstacleMask = LayerMask::kDefaultQueryMask;
    // The sphere kept clear of obstacles around the camera.
    float cameraRadius = 0.2f;
    // Seconds to go back out once an obstacle no longer blocks; going in is at once.
    float dampingFromCollision = 0.5f;

    void PositionCamera(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
    void OnCameraLive(const VirtualCamera& camera) override;

private:
    Vector3 DampedFollowPoint(Vector3 target, Quaternion rotation, float deltaTime);
    // The end of the segment from `from` along `direction`, shortened to where
    // the camera sphere first meets an obstacle.
    float ClearLength(Vector3 from, Vector3 direction, float length) const;
    float AvoidedDistance(Vector3 hand, Vector3 backwards, float deltaTime);

    bool hasHistory_ = false;
    Vector3 followPoint_{0.0f};
    float heldDistance_ = 0.0f;
};

}  // namespace engine
