#pragma once

#include "engine/app/ApplicationOptions.h"
#include "engine/app/InputSetup.h"

#include <atomic>

namespace engine {

class WindowBackend;

// Runs the game: parses the command line, creates the world, loads the first
// scene and drives frames until the run is over. Windowed runs (the default)
// draw into an SDL window at the real frame time; headless runs have no window
// and no GL and advance by a fixed frame time as fast as the CPU allows.
class Application {
public:
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    // The process exit status: 0 for a clean run, non-zero with a message on
    // bad options or a failure to start.
    int Run(int argc, const char* const* argv);

    // Ends the run after the current frame.
    static void Quit() { quitRequested_ = true; }
    // Ends the run after the current frame with a non-zero exit status: a
    // failure the game found while starting (an unknown vehicle name, say).
    static void Fail(int exitStatus) {
        exitStatus_ = exitStatus;
        quitRequested_ = true;
    }

    // The options of the run in progress (defaults outside a run), for the game
    // options that only the game understands, such as the vehicle to drive.
    static const ApplicationOptions& CurrentOptions() { return currentOptions_; }
    // Worlds stepped outside Run (tests, benchmarks) give their scenes options this way.
    static void SetCurrentOptions(const ApplicationOptions& options) { currentOptions_ = options; }

private:
    int RunWindowed(const ApplicationOptions& options);
    // The frame loop; without a window it is the headless run.
    int RunWorld(const ApplicationOptions& options, WindowBackend* window);
    static int ResolveScene(const std::string& scene);

    InputSetup input_;

    static std::atomic<bool> quitRequested_;
    static std::atomic<int> exitStatus_;
    static ApplicationOptions currentOptions_;
};

}  // namespace engine
