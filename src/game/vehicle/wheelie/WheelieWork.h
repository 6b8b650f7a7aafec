#pragma once

namespace game {

// The motorcycle's own working values of the wheelie, kept beside its record.
struct WheelieWork {
    // Start force of the current gear: xMinn in top gear up to xMax in the lowest.
    float StartMultiplication = 0.0f;
    float xMax = 0.0f;
    float xMinn = 0.8f;
    // Ramp of the natural return, and the return it gives this step.
    float TimeFinallerpSpeed = 0.0f;
    float FinalLerpSpeed = 0.0f;
    // Delay before the hold force engages.
    float TimeStabilization = 0.5f;
    // Ramp rate of the return while holding, and whether the hold is too low to keep.
    float TimeKn = 0.0f;
    bool Kn = false;
    // Brake factor given to both wheels.
    float WheelieMap = 0.0f;
};

// The exhaust shot that accompanies a lift-off, read by the engine sound.
struct ExhaustShot {
    bool TiroCorte = false;
    float TimeTiroCorte = 0.0f;
};

}  // namespace game
