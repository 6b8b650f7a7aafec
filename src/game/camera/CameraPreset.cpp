/*
 * Turns a view's two marker poses into cached values and blends them by vehicle size. Init has to
 * run before the getters, since they read only the cache. First-person views skip the blend and
 * stay at their parent's origin, unrotated.
 */
#include "game/camera/CameraPreset.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {
namespace {

void DestroyMarker(engine::Ref<engine::Transform>& marker) {
    if (engine::Transform* transform = marker.get()) {
        engine::Object::Destroy(transform->gameObject());
    }
    marker.Reset();
}

}  // namespace

// Meant to run once per view: on a second call the max marker is already gone, so the max pose
// would be overwritten with the min pose.
void CameraPreset::Init() {
    if (IsFirstPerson) {
        DestroyMarker(MinCameraLocalPosition);
        DestroyMarker(MaxCameraLocalPosition);
        return;
    }
    if (const engine::Transform* min = MinCameraLocalPosition.get()) {
        GetMinLocalPosition = min->localPosition();
        GetMinLocalRotation = min->localRotation();
    }
    DestroyMarker(MinCameraLocalPosition);
    if (const engine::Transform* max = MaxCameraLocalPosition.get()) {
        GetMaxLocalPosition = max->localPosition();
        GetMaxLocalRotation = max->localRotation();
    } else {
        GetMaxLocalPosition = GetMinLocalPosition;
        GetMaxLocalRotation = GetMinLocalRotation;
    }
    DestroyMarker(MaxCameraLocalPosition);
}

float CameraPreset::SizeBlend(float targetSize) const {
    // With limits 5 and 40, a size of 22.5 blends to 0.5, and 60 is clamped to 40 and gives 1.
    const float size = engine::Mathf::Clamp(targetSize, MinTargetVehicleSize, MaxTargetVehicleSize);
    return engine::Mathf::InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, size);
}

engine::Vector3 CameraPreset::GetLocalPosition(float targetSize) const {
    if (IsFirstPerson) {
        return engine::Vectors::zero;
    }
    return engine::Lerp(GetMinLocalPosition, GetMaxLocalPosition, SizeBlend(targetSize));
}

engine::Quaternion CameraPreset::GetLocalRotation(float targetSize) const {
    if (IsFirstPerson) {
        return engine::Quaternions::identity;
    }
    return engine::Lerp(GetMinLocalRotation, GetMaxLocalRotation, SizeBlend(targetSize));
}

}  // namespace game
