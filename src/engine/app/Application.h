#pragma once

#include "engine/app/ApplicationOptions.h"

#include <atomic>

namespace engine {

// Runs the game: parses the command line, creates the world, loads the first
// scene and drives frames until the run is over.
class Application {
public:
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    // The process exit status: 0 for a clean run, non-zero with a message on
    // bad options or a failure to start.
    int Run(int argc, const char* const* argv);

    // Ends the run after the current frame.
    static void Quit() { quitRequested_ = true; }

private:
    int RunHeadless(const ApplicationOptions& options);
    static int ResolveScene(const std::string& scene);

    static std::atomic<bool> quitRequested_;
};

}  // namespace engine
