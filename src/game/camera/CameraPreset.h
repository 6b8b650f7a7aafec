#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

// One view of the vehicle camera rig. The camera pose is edited as two marker
// transforms, one for small and one for large vehicles; Init caches their
// poses and removes them, and the rig blends between the two by vehicle size.
// Several fields belong to views the rig does not drive (looking back, boost
// field of view, split screen) and are kept so that the data stays complete.
// Angles in degrees, distances in metres, speeds in m/s.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    bool CheckObstacles = false;
    // Looking back: largest turn (degrees) and sideways offset (m).
    float LookingBackLimitAngle = 170.0f;
    float LookingBackXOffset = 0.15f;
    engine::Ref<engine::Transform> MinCameraLocalPosition;
    engine::Ref<engine::Transform> MaxCameraLocalPosition;
    // Vehicle sizes (m, the longest edge of its bounds) the two markers stand for.
    float MinTargetVehicleSize = 5.0f;
    float MaxTargetVehicleSize = 40.0f;
    // Metres the follow point moves ahead along the vehicle's forward at 100 m/s.
    float VelocityMultiplier = 0.0f;
    bool EnableGForceOffset = false;
    // Metres the camera moves back per m/s of speed change in a step, speeding up and braking.
    float AccelerationGForceMultiplier = 20.0f;
    float BrakeGForceMultiplier = 10.0f;
    // Smoothing of the speed change per physics step, 0..1.
    float GForceLerp = 0.01f;
    // Without it the rig neither follows nor turns.
    bool EnableRotation = false;
    bool OnlyYRotation = false;
    // Pitch range (degrees) of the orbit.
    float MinVerticalAngle = -15.0f;
    float MaxVerticalAngle = 40.0f;
    // Rotation follow rate (1/s) and touch-drag gain (factor).
    float SetRotationSpeed = 2.0f;
    float AdditionalRotationMultiplier = 0.5f;
    // Vertical fields of view (degrees): standard, boosting, the extra at speed;
    // the rate (1/s) at which it changes, and the split-screen factor.
    float StandardFOV = 60.0f;
    float BoostFOV = 75.0f;
    float SpeedFOVOffset = 30.0f;
    float ChangeFovSpeed = 5.0f;
    float SplitScreenFOVMultiplayer = 0.66f;
    bool EnableShake = true;
    // Shake: its reach (m, sideways and up) and speed (m/s) at full shake, and the
    // vehicle speeds (m/s) where it starts and where it is full.
    engine::Vector2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1.0f;
    float MinSpeedForStartShake = 15.0f;
    float MaxSpeedForMaxShake = 60.0f;
    // The markers' local poses, cached by Init.
    engine::Vector3 GetMinLocalPosition{0.0f};
    engine::Quaternion GetMinLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 GetMaxLocalPosition{0.0f};
    engine::Quaternion GetMaxLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Caches the markers' local poses and destroys the marker objects. A view
    // without a max marker uses the min pose for every size.
    void Init();
    engine::Vector3 GetLocalPosition(float targetSize) const;
    engine::Quaternion GetLocalRotation(float targetSize) const;

private:
    float SizeBlend(float targetSize) const;
};

}  // namespace game
