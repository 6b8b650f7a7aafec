#pragma once

namespace engine {

// What the engine-sound synthesizer is told about the engine each frame.
struct EngineSoundInputs {
    float rpm = 800.0f;
    bool gasPedal = false;
    bool shifting = false;
    bool reversing = false;
    float speedKmh = 0.0f;
    // The ignition cuts out at this speed of the crank.
    float rpmLimit = 8000.0f;
    // The road speed (km/h) of the top gear, for the drivetrain whine.
    float maxSpeed = 200.0f;
    // Heard from the seat: muffled by the body or helmet, less exhaust hiss.
    bool interior = false;
};

}  // namespace engine
