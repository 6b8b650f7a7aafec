/*
 * Turns vehicle speed, time and angles into values for a camera: wrapped angles, field of view,
 * shake offsets, drag gain and yaw. The functions hold no state, so the same arguments give the
 * same result.
 */
#include "game/camera/VehicleCameraMath.h"

#include "engine/math/Mathf.h"

namespace game {

using engine::Mathf;

float VehicleCameraMath::SignedAngle(float degrees) {
    // Repeat first brings the angle into one turn, so 350 becomes -10 while 180 stays 180.
    const float turned = Mathf::Repeat(degrees, 360.0f);
    return turned > 180.0f ? turned - 360.0f : turned;
}

engine::Vector3 VehicleCameraMath::SignedAngles(engine::Vector3 degrees) {
    return {SignedAngle(degrees.x), SignedAngle(degrees.y), SignedAngle(degrees.z)};
}

float VehicleCameraMath::SpeedFieldOfView(float speed, bool firstPerson) {
    const float t = Mathf::Clamp01((speed - 10.0f) / 10.0f);
    return firstPerson ? 90.0f + 13.0f * t : 60.0f + 10.0f * t;
}

engine::Vector3 VehicleCameraMath::SpeedVibration(float speed, float time, float minSpeed,
                                                  float maxSpeed, float intensity) {
    if (speed < minSpeed) {
        return engine::Vectors::zero;
    }
    const float range = maxSpeed - minSpeed;
    // Equal speed limits would divide by zero, so they give full intensity at once.
    const float amount =
        intensity * (range > 0.0f ? Mathf::Clamp01((speed - minSpeed) / range) : 1.0f);
    const float s = time * 50.0f;
    // Each axis samples its own line through the noise, so they do not move in step.
    return {(2.0f * Mathf::PerlinNoise(s, 0.0f) - 1.0f) * amount,
            (2.0f * Mathf::PerlinNoise(0.0f, s) - 1.0f) * amount,
            (2.0f * Mathf::PerlinNoise(s, s) - 1.0f) * amount};
}

float VehicleCameraMath::DragGain(float sensitivity) {
    if (sensitivity < 6.0f) {
        return 0.04f;
    }
    // A sensitivity of 9 gives 0.04 + 0.06 * 3 / 6 = 0.07.
    return 0.04f + 0.06f * (Mathf::Min(sensitivity, 12.0f) - 6.0f) / 6.0f;
}

float VehicleCameraMath::Yaw(engine::Vector3 direction) {
    return Mathf::Repeat(Mathf::Atan2(direction.x, direction.z) * Mathf::Rad2Deg, 360.0f);
}

}  // namespace game
