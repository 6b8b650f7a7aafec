#pragma once

#include "engine/math/Vector.h"

namespace game {

// The vehicle camera rig's formulas, apart from its state so they can be
// checked one by one.
struct VehicleCameraMath {
    // An angle in degrees brought into (-180, 180].
    static float SignedAngle(float degrees);
    // Each angle brought into (-180, 180].
    static engine::Vector3 SignedAngles(engine::Vector3 degrees);
    // Widens with speed (m/s) from 10 to 20: 60..70 behind, 90..103 first person.
    static float SpeedFieldOfView(float speed, bool firstPerson);
    // Noise on the follow point, growing from `minSpeed` to full `intensity`
    // at `maxSpeed`; zero below `minSpeed`.
    static engine::Vector3 SpeedVibration(float speed, float time, float minSpeed, float maxSpeed,
                                          float intensity);
    // Drag gain of the look sensitivity setting: flat up to 6, then rising to 12.
    static float DragGain(float sensitivity);
    // Yaw in [0, 360) of a direction, degrees clockwise from +z seen from above.
    static float Yaw(engine::Vector3 direction);
};

}  // namespace game
