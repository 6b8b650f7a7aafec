#pragma once

namespace game {

class CarController;

// Steering by tipping the phone, as the touch panels share it.
struct TiltSteering {
    // Degrees of tilt that give no steering.
    float DeadZone = 5.0f;
    // Degrees of tilt beyond the dead zone that give full steering.
    float MaxAngle = 45.0f;
    // Smoothing rate (per second) of the steering towards the tilt.
    float AccelerometerLerpSpeed = 500.0f;

    // Steering in [-1, 1] for a tilt of `tiltDegrees` (no car, no smoothing).
    float FromTilt(float tiltDegrees) const;
    // One smoothing step of `axis` towards the tilt the device reports, plus
    // the car's drift angle while it rolls forward, so the bike leans into a
    // slide the way the player tips the phone.
    float Step(float axis, const CarController* car, float dt) const;
};

}  // namespace game
