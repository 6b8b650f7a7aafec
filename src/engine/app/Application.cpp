/*
 * Takes the game from its command line to its exit code. Run checks the options, sets up the
 * process-wide folders, services and prefs, and hands over to RunWorld, directly or through
 * RunWindowed, which adds a window. RunWorld builds the runtime, connects audio and input, loads
 * the first scene and steps frames until a limit, a quit request, a closed window or a failure
 * ends the loop. Bad options found here return 2 and failures while running return 1; otherwise
 * the exit status held in the static state is returned. That state is reset for each run.
 */
#include "engine/app/Application.h"

#include "engine/app/AudioSetup.h"
#include "engine/app/OutputPaths.h"
#include "engine/app/ScreenshotSchedule.h"
#include "engine/app/WindowBackend.h"

#include "engine/core/Log.h"
#include "engine/core/OutputErrors.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Services.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace engine {

std::atomic<bool> Application::quitRequested_{false};
std::atomic<int> Application::exitStatus_{0};
ApplicationOptions Application::currentOptions_;

namespace {

void OnInterrupt(int) {
    Application::Quit();
}

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Digits only: an empty text, "-1" or "3a" is not an index and is looked up as a scene name
// instead.
bool IsIndex(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int Application::Run(int argc, const char* const* argv) {
    ParsedOptions parsed = ParseApplicationOptions(argc, argv, std::cout, std::cerr);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    const ApplicationOptions& options = *parsed.options;
    if (ResolveScene(options.scene) < 0) {
        std::cerr << "empina: unknown scene '" << options.scene << "'\n";
        return 2;
    }
    if (!OutputPaths::Check(options, std::cerr) || !input_.Load(options, std::cerr)) {
        return 2;
    }
    // Empty options clear the overrides, so a second run in one process starts clean.
    Paths::SetDataFolder(options.dataDir);
    Paths::SetPicturesFolder(options.picturesDir);
    currentOptions_ = options;
    Services::UseDesktop(options.offline, options.ads != "none");
    Prefs::Open(PrefsStore::DefaultFile());
    const int result = options.headless ? RunWorld(options, nullptr) : RunWindowed(options);
    // RunWorld has destroyed its runtime by now, so the prefs stay open throughout the teardown of
    // the world.
    Prefs::Close();
    currentOptions_ = ApplicationOptions{};
    return result;
}

int Application::RunWindowed(const ApplicationOptions& options) {
    // Outlives the runtime, which is created and destroyed inside RunWorld.
    WindowBackend window;
    if (!window.Open({options.windowWidth, options.windowHeight, options.fullscreen})) {
        std::cerr << "empina: cannot open the game window: " << window.error()
                  << ".\nRun with --headless to play without a display.\n";
        return 1;
    }
    return RunWorld(options, &window);
}

int Application::ResolveScene(const std::string& scene) {
    if (IsIndex(scene)) {
        int index = std::atoi(scene.c_str());
        return SceneManager::IsRegistered(index) ? index : -1;
    }
    return SceneManager::IndexOf(scene);
}

int Application::RunWorld(const ApplicationOptions& options, WindowBackend* window) {
    // The seed is logged even when it comes from the clock, so that a run can be repeated by
    // passing it as an option.
    uint64_t seed = options.seed.value_or(SeedFromClock());
    Random::InitState(seed);
    Log::Info("Empina starts {} with seed {}", window ? "in a window" : "headless", seed);

    // A request left from an earlier run would end the loop before its first frame. The reset
    // comes before the handler is installed, so an early interrupt is not wiped out.
    quitRequested_ = false;
    exitStatus_ = 0;
    OutputErrors::Clear();
    auto previousHandler = std::signal(SIGINT, OnInterrupt);

    int result = 0;
    {
        Runtime runtime;
        if (window) {
            window->Attach(runtime);
        } else {
            runtime.Service<RenderWorld>().SetScreenSize(options.windowWidth, options.windowHeight);
        }
        // Before the first scene, so that its sounds start on the right device.
        AudioSetup audio;
        if (!audio.Connect(runtime, window != nullptr, options.audioOut, std::cerr)) {
            // Failures from here on are recorded instead of returned, so the disconnecting steps
            // below and the restoring of the signal handler still run.
            result = 1;
        }
        if (!input_.Connect(runtime, window, seed, std::cerr)) {
            result = 1;
        }
        if (result == 0 && !runtime.LoadFirstScene(ResolveScene(options.scene))) {
            result = 1;
        }
        std::optional<ScreenshotSchedule> screenshots;
        if (options.screenshotInterval) {
            screenshots.emplace(*options.screenshotInterval, options.screenshotFolder);
        }
        double elapsed = 0.0;
        for (int frame = 0; result == 0 && !quitRequested_; ++frame) {
            // The count starts at 0, so a limit of 3 runs frames 0, 1 and 2, and a limit of 0
            // loads the scene but runs none.
            if (options.frames && frame >= *options.frames) {
                break;
            }
            // The margin absorbs rounding in the sum: ten steps of 0.1 add up to slightly less
            // than 1.0, and without it an eleventh frame would run.
            if (options.seconds && elapsed >= *options.seconds - 1e-9) {
                break;
            }
            if (window && window->closeRequested()) {
                break;
            }
            // Input that needs fixed frames gets the constant step even in a window, so its timing
            // does not depend on the display.
            const double frameTime =
                window && !input_.needsFixedFrames() ? window->FrameTime() : kHeadlessFrameTime;
            runtime.RunFrame(frameTime);
            if (window) {
                window->Present();
            }
            elapsed += frameTime;
            if (screenshots && !screenshots->AfterFrame(elapsed)) {
                result = 1;
            }
        }
        // The requested exit status counts only if nothing failed before; a nonzero one also skips
        // the final screenshot.
        if (result == 0) {
            result = exitStatus_;
        }
        if (result == 0 && !options.screenshot.empty() &&
            !ScreenCapture::CaptureScreenshot(options.screenshot)) {
            result = 1;
        }
        // Taken apart in the reverse order of connection, while the runtime is still alive.
        input_.Disconnect(runtime);
        audio.Disconnect();
        if (window) {
            window->Detach(runtime);
        }
    }
    // After the world is gone: its writers have closed their files by then.
    if (OutputErrors::Any() && result == 0) {
        std::cerr << "empina: an output file could not be written whole (see the log)\n";
        result = 1;
    }
    std::signal(SIGINT, previousHandler);
    return result;
}

}  // namespace engine
