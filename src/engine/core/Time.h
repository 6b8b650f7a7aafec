#pragma once

namespace engine {

// The clocks of a run. The Runtime advances them once per frame and per fixed
// step; everything else only reads them (and sets the scales).
class Time {
public:
    // Clock comparisons allow for the rounding of summed frame times, so that
    // 60 frames of 1/60 s make exactly one second.
    static constexpr double kTolerance = 1e-6;

    // Scaled frame time; inside a fixed step (FixedUpdate and what it calls) it
    // is fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(state_.fixedDeltaTime); }
    static void SetFixedDeltaTime(float seconds);
    // 0 stops fixed steps and scaled waits while Update still runs with a zero
    // delta; unscaled time and realtime waits go on.
    static float timeScale() { return static_cast<float>(state_.timeScale); }
    static void SetTimeScale(float scale);
    // The longest frame the clocks advance by; longer frames are clamped.
    static float maximumDeltaTime() { return static_cast<float>(state_.maximumDeltaTime); }
    static void SetMaximumDeltaTime(float seconds);

    // Scaled time since start; the time of the current fixed step inside one.
    static float time();
    static float fixedTime() { return static_cast<float>(state_.fixedTime); }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    // Wall time since start; in headless runs it advances with the simulated
    // frames, so that runs repeat exactly.
    static float realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
    static int frameCount() { return state_.frameCount; }
    static bool inFixedTimeStep() { return state_.inFixedStep; }

private:
    friend class Runtime;
    friend class SequenceScheduler;

    struct State {
        double fixedDeltaTime = 0.02;
        double maximumDeltaTime = 1.0 / 3.0;
        double timeScale = 1.0;
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double time = 0.0;
        double fixedTime = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        int frameCount = 0;
        bool inFixedStep = false;
    };

    static void Reset() { state_ = State{}; }
    static State state_;
};

}  // namespace engine
