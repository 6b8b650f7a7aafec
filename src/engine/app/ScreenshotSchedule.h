#pragma once

#include <filesystem>

namespace engine {

// Pictures of a windowed run taken every `interval` seconds of game time into
// one folder, named by their order and time ("0003-6.00s.png"), so a long
// scripted ride can be looked at afterwards.
class ScreenshotSchedule {
public:
    // `interval` is positive (the command line checks it).
    ScreenshotSchedule(double interval, std::filesystem::path folder);

    // Called after each frame with the game time run so far; takes the
    // pictures that are due. False when one could not be written.
    bool AfterFrame(double elapsed);

    int taken() const { return taken_; }

private:
    std::filesystem::path FileFor(double elapsed) const;

    double interval_;
    std::filesystem::path folder_;
    double nextTime_;
    int taken_ = 0;
};

}  // namespace engine
