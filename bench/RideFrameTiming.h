#pragma once

// The whole game frame of a ride at 1280x720: input, simulation, animation,
// audio, interface and the real window's renderer, set up the way the game
// sets up a windowed run. The player holds the throttle, steers a little and
// rides on; after a second of warming up every frame (RunFrame plus the swap
// that waits for the software renderer) is timed on its own. Run it under
// `xvfb-run -a -s "-screen 0 1280x720x24"`.
//
// Counters, over the timed frames of one run:
//   median_ms  the middle frame time,
//   p99_ms     the 99th percentile: the frame time that 99 % of the frames
//              stay within (nearest rank: the ceil(0.99 n)-th shortest),
//   fps        1 / median,
//   cpu_ms     process CPU time per frame over all threads (the renderer's
//              worker threads included): the work, however busy the machine,
//   main_ms    CPU time per frame of the main thread alone,
//   draws      draw calls per frame and
//   triangles  triangles submitted per frame, shadow maps included: the main
//              thread's share of the software renderer's work grows with both.

#include "content/scenes/SceneList.h"

#include "engine/app/Application.h"
#include "engine/app/ApplicationOptions.h"
#include "engine/app/AudioSetup.h"
#include "engine/app/InputSetup.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace ride_frame {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kWarmUpFrames = 60;
constexpr uint64_t kSeed = 7;

// Throttle from the start, a few gentle bends, throttle kept on.
constexpr const char* kBendingRide =
    "0.1 key W down\n"
    "3.0 key A down\n"
    "3.6 key A up\n"
    "5.0 key D down\n"
    "5.6 key D up\n"
    "8.0 key A down\n"
    "8.4 key A up\n";

inline double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The nearest-rank percentile of sorted values: the smallest value that at
// least `fraction` of all values do not exceed.
inline double NearestRank(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

inline engine::ApplicationOptions RideOptions(const std::filesystem::path& folder, const char* scene,
                                             const char* ride, bool mobile) {
    engine::ApplicationOptions options;
    options.mobile = mobile;
    options.scene = scene;
    options.seed = kSeed;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    options.dataDir = (folder / "data").string();
    options.picturesDir = (folder / "pictures").string();
    options.inputScript = (folder / "ride.txt").string();
    std::ofstream(options.inputScript) << ride;
    return options;
}

// Times the frames of a ride (an input script) through `scene` into the state's counters;
// `mobile` plays it on the simulated phone, with the touch controls.
inline void TimeRideFrames(benchmark::State& state, const char* scene,
                           const char* ride = kBendingRide, bool mobile = false) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("empina-frame-bench-") + scene);
    std::filesystem::create_directories(folder);
    const engine::ApplicationOptions options = RideOptions(folder, scene, ride, mobile);
    engine::Application::SetCurrentOptions(options);
    engine::Paths::SetDataFolder(options.dataDir);
    engine::Paths::SetPicturesFolder(options.picturesDir);
    engine::Random::InitState(kSeed);
    content::RegisterScenes();

    engine::WindowBackend window;
    if (!window.Open({kWidth, kHeight, false, "Empina track frame bench"})) {
        state.SkipWithError(("no window (run under xvfb-run -a): " + window.error()).c_str());
        return;
    }
    engine::InputSetup input;
    if (!input.Load(options, std::cerr)) {
        state.SkipWithError("the ride script does not load");
        return;
    }
    std::vector<double> frameSeconds;
    double cpuSeconds = 0.0;
    double mainSeconds = 0.0;
    double drawCalls = 0.0;
    double triangles = 0.0;
    {
        engine::Runtime runtime;
        window.Attach(runtime);
        engine::AudioSetup audio;
        if (!audio.Connect(runtime, true, "", std::cerr) ||
            !input.Connect(runtime, &window, kSeed, std::cerr) ||
            !runtime.LoadFirstScene(engine::SceneManager::IndexOf(options.scene))) {
            state.SkipWithError((std::string(scene) + " does not start").c_str());
            return;
        }
        engine::QualitySettings& quality = engine::RenderWorld::Get().quality();
        state.SetLabel(quality.level(quality.currentLevel()).name);
        // Measure the frame's work, not the display's pacing.
        quality.targetFrameRate = 0;
        quality.vSync = false;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            runtime.RunFrame(kFrameTime);
            window.Present();
        }
        const double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            runtime.RunFrame(kFrameTime);
            window.Present();
            frameSeconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            const engine::RenderDevice& device = *engine::RenderWorld::Get().device();
            drawCalls += device.drawCallsLastFrame();
            triangles += static_cast<double>(device.trianglesLastFrame());
        }
        cpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        mainSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStart;
        input.Disconnect(runtime);
        audio.Disconnect();
        window.Detach(runtime);
    }
    std::sort(frameSeconds.begin(), frameSeconds.end());
    const double median = NearestRank(frameSeconds, 0.5);
    state.counters["median_ms"] = median * 1000.0;
    state.counters["p99_ms"] = NearestRank(frameSeconds, 0.99) * 1000.0;
    state.counters["fps"] = 1.0 / median;
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(frameSeconds.size());
    state.counters["main_ms"] = mainSeconds * 1000.0 / static_cast<double>(frameSeconds.size());
    state.counters["draws"] = drawCalls / static_cast<double>(frameSeconds.size());
    state.counters["triangles"] = triangles / static_cast<double>(frameSeconds.size());
}

}  // namespace ride_frame
