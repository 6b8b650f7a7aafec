#include "engine/app/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace engine {

std::atomic<bool> Application::quitRequested_{false};

namespace {

void OnInterrupt(int) { Application::Quit(); }

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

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
    if (!options.headless) {
        Log::Info("The window backend is not built yet; running headless");
    }
    return RunHeadless(options);
}

int Application::ResolveScene(const std::string& scene) {
    if (IsIndex(scene)) {
        int index = std::atoi(scene.c_str());
        return SceneManager::IsRegistered(index) ? index : -1;
    }
    return SceneManager::IndexOf(scene);
}

int Application::RunHeadless(const ApplicationOptions& options) {
    uint64_t seed = options.seed.value_or(SeedFromClock());
    Random::InitState(seed);
    Log::Info("Empina starts headless with seed {}", seed);

    quitRequested_ = false;
    auto previousHandler = std::signal(SIGINT, OnInterrupt);

    int result = 0;
    {
        Runtime runtime;
        if (!runtime.LoadFirstScene(ResolveScene(options.scene))) {
            result = 1;
        }
        double elapsed = 0.0;
        for (int frame = 0; result == 0 && !quitRequested_; ++frame) {
            if (options.frames && frame >= *options.frames) {
                break;
            }
            if (options.seconds && elapsed >= *options.seconds - 1e-9) {
                break;
            }
            runtime.RunFrame(kHeadlessFrameTime);
            elapsed += kHeadlessFrameTime;
        }
    }
    std::signal(SIGINT, previousHandler);
    return result;
}

}  // namespace engine
