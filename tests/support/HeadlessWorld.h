#pragma once

#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"

namespace testing_support {

// A fresh game world for one test: its own Runtime and clocks, stepped by
// hand with fixed frame times, and a capture of everything it logs.
class HeadlessWorld {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    HeadlessWorld();
    ~HeadlessWorld();

    engine::Runtime& runtime() { return runtime_; }
    engine::LogCapture& log() { return log_; }

    void Step(int frames = 1, double frameTime = kFrameTime);
    // Runs whole frames until `seconds` of frame time have passed.
    void StepSeconds(double seconds, double frameTime = kFrameTime);

private:
    engine::LogCapture log_;
    engine::Runtime runtime_;
};

}  // namespace testing_support
