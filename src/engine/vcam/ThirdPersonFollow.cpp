/*
 * Places a camera behind and beside a followed target. The damped follow point is the root; from
 * it the shoulder offset and the vertical arm lead to the hand, and the camera sits behind the
 * hand, looking along the target's rotation. Both the way to the hand and the way back from it are
 * shortened by obstacles. followPoint_ and heldDistance_ carry the smoothing between frames, and
 * OnCameraLive discards them through hasHistory_.
 */
#include "engine/vcam/ThirdPersonFollow.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/vcam/CameraObstacleProbe.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/vcam/VirtualCameraSystem.h"

#include <cmath>

namespace engine {
namespace {

// The share of the remaining way to take this frame so that 99 % of it is
// covered in `seconds`; frame-rate independent, and nothing at a zero delta.
float DampingShare(float seconds, float deltaTime) {
    // Tested before the damping time, so a zero delta moves nothing even when damping is off.
    if (deltaTime <= 0.0f) {
        return 0.0f;
    }
    if (seconds <= 0.0f) {
        return 1.0f;
    }
    // The natural logarithm of 0.01. With 0.5 seconds, a step of 0.25 takes 90 % of the way, and a
    // second such step 90 % of the rest, together 99 %.
    constexpr float kLogHundredth = -4.60517019f;
    return 1.0f - std::exp(kLogHundredth * deltaTime / seconds);
}

}  // namespace

void ThirdPersonFollow::OnCameraLive(const VirtualCamera& /*camera*/) {
    hasHistory_ = false;
}

void ThirdPersonFollow::PositionCamera(const VirtualCamera& camera, CameraState& state,
                                       float deltaTime) {
    const Transform* target = camera.follow.get();
    // Without a target the state keeps the pose it came with.
    if (target == nullptr) {
        return;
    }
    const Quaternion rotation = target->rotation();
    const Vector3 root = DampedFollowPoint(target->position(), rotation, deltaTime);
    // cameraSide 0 mirrors the shoulder to the other side, 0.5 centres it and 1 uses the offset as
    // given.
    const float side = Mathf::Lerp(-1.0f, 1.0f, cameraSide);
    const Vector3 shoulder =
        root + rotation * Vector3(shoulderOffset.x * side, shoulderOffset.y, shoulderOffset.z);
    const Vector3 armEnd = shoulder + rotation * Vector3(0.0f, verticalArmLength, 0.0f);

    // The probe starts at the root rather than the shoulder, so a wall between the target and the
    // shoulder also stops the hand.
    const Vector3 towardsHand = Normalized(armEnd - root);
    const Vector3 hand =
        root + towardsHand * ClearLength(root, towardsHand, Distance(root, armEnd));
    const Vector3 backwards = rotation * Vectors::back;
    state.position = hand + backwards * AvoidedDistance(hand, backwards, deltaTime);
    state.rotation = rotation;
}

Vector3 ThirdPersonFollow::DampedFollowPoint(Vector3 target, Quaternion rotation, float deltaTime) {
    if (!hasHistory_) {
        followPoint_ = target;
        // The distance starts at full length here, so this method must run before AvoidedDistance
        // on the first frame.
        heldDistance_ = cameraDistance;
        hasHistory_ = true;
        return followPoint_;
    }
    // The gap is turned into the target's own axes so that each damping value acts sideways,
    // vertically or along the view, whichever way the target faces.
    Vector3 local = Inverse(rotation) * (target - followPoint_);
    local.x *= DampingShare(damping.x, deltaTime);
    local.y *= DampingShare(damping.y, deltaTime);
    local.z *= DampingShare(damping.z, deltaTime);
    followPoint_ += rotation * local;
    return followPoint_;
}

float ThirdPersonFollow::ClearLength(Vector3 from, Vector3 direction, float length) const {
    const CameraObstacleProbe* probe = VirtualCameraSystem::Current().obstacleProbe();
    // With no probe or no way to go, the full length counts as clear.
    if (!avoidObstacles || probe == nullptr || length <= 0.0f || SqrMagnitude(direction) == 0.0f) {
        return length;
    }
    const std::optional<float> blocked =
        probe->Cast(from, direction, cameraRadius, length, obstacleMask);
    return blocked ? Mathf::Clamp(*blocked, 0.0f, length) : length;
}

float ThirdPersonFollow::AvoidedDistance(Vector3 hand, Vector3 backwards, float deltaTime) {
    const float clear = ClearLength(hand, backwards, cameraDistance);
    // Pulling in is immediate, because easing would leave the camera behind the obstacle
    // meanwhile; only moving out is damped. Held at 2 with 4 clear, a 90 % share gives 3.8.
    if (clear < heldDistance_) {
        heldDistance_ = clear;
    } else {
        heldDistance_ += (clear - heldDistance_) * DampingShare(dampingFromCollision, deltaTime);
    }
    return heldDistance_;
}

}  // namespace engine
