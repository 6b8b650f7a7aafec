// A long unattended run of every scene with random input, for finding crashes and
// leaks: `monkey_run [--minutes M] [--scene-minutes W] [--seed N] OUT_FOLDER`.
// Each scene in turn runs for W minutes of wall-clock time (the software renderer draws some
// scenes far slower than others) on a fresh random input script, in this one process, until
// M minutes have passed. The resident
// memory is sampled every few seconds into OUT_FOLDER/rss.csv. Scenes differ in size, so
// growth is read off the median of the samples over the two halves of the run after its
// first sixth, each as long as a round of all the scenes or longer: the run fails when the
// second half's median is 10 % or more above the first's, or when a scene's run failed.
// scripts/monkey runs it under the sanitizer build in a virtual display.
#include "DriverPin.h"
#include "MonkeyScript.h"

#include "content/scenes/SceneList.h"
#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct MonkeyOptions {
    double minutes = 60.0;
    double sceneMinutes = 2.0;
    uint64_t seed = 1;
    std::filesystem::path folder;
};

struct RssSample {
    double minute = 0.0;
    long kib = 0;
};

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

bool ParseOptions(int argc, char** argv, MonkeyOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--minutes" && hasValue) {
            options.minutes = std::atof(argv[++i]);
        } else if (argument == "--scene-minutes" && hasValue) {
            options.sceneMinutes = std::atof(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (options.folder.empty() && argument.rfind("--", 0) != 0) {
            options.folder = argument;
        } else {
            return false;
        }
    }
    return !options.folder.empty() && options.minutes > 0.0 && options.sceneMinutes > 0.0;
}

// Samples the resident memory every few seconds until stopped.
class RssSampler {
public:
    explicit RssSampler(const std::filesystem::path& file) : csv_(file) {
        csv_ << "minute,rss_kib,scene\n";
        thread_ = std::thread([this] { Sample(); });
    }
    ~RssSampler() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void SetScene(const std::string& scene) {
        std::lock_guard lock(mutex_);
        scene_ = scene;
    }
    std::vector<RssSample> samples() {
        std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    void Sample() {
        const Clock::time_point start = Clock::now();
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            const double minute =
                std::chrono::duration<double>(Clock::now() - start).count() / 60.0;
            const RssSample sample{minute, ResidentKib()};
            samples_.push_back(sample);
            if (!driverPinned_) {
                driverPinned_ = monkey::PinLoadedGraphicsDriver();
            }
            csv_ << fmt::format("{:.3f},{},{}\n", sample.minute, sample.kib, scene_) << std::flush;
            wake_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_; });
        }
    }

    std::ofstream csv_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::string scene_ = "-";
    bool driverPinned_ = false;
    std::vector<RssSample> samples_;
    std::thread thread_;
};

long MedianBetween(const std::vector<RssSample>& samples, double from, double to) {
    std::vector<long> window;
    for (const RssSample& sample : samples) {
        if (sample.minute >= from && sample.minute < to) {
            window.push_back(sample.kib);
        }
    }
    if (window.empty()) {
        return 0;
    }
    std::nth_element(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(window.size() / 2),
                     window.end());
    return window[window.size() / 2];
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (int index = 0; index < 256; ++index) {
        if (engine::SceneManager::IsRegistered(index)) {
            names.push_back(engine::SceneManager::NameOf(index));
        }
    }
    return names;
}

// One scene's run in this process; false when it did not end cleanly.
bool RunScene(const MonkeyOptions& options, const std::string& scene, int run, bool mobile) {
    const std::filesystem::path script = options.folder / fmt::format("script-{:04d}.txt", run);
    // A small window: the software renderer under the sanitizers draws it a few times a second.
    constexpr int kWidth = 960;
    constexpr int kHeight = 540;
    monkey::MonkeyScript generator(options.seed * 7919 + static_cast<uint64_t>(run), kWidth,
                                   kHeight);
    // Game time runs slower than the clock here; a script of an hour outlasts any slice.
    constexpr double kScriptSeconds = 3600.0;
    std::ofstream(script) << generator.Generate(kScriptSeconds);
    const std::string seed = fmt::format("{}", options.seed + static_cast<uint64_t>(run));
    const std::string data = (options.folder / "data").string();
    const std::string pictures = (options.folder / "pictures").string();
    const std::string scriptPath = script.string();
    const std::string window = fmt::format("{}x{}", kWidth, kHeight);
    std::vector<const char*> argv = {
        "empina",         "--scene",          scene.c_str(), "--seed",     seed.c_str(),
        "--input-script", scriptPath.c_str(), "--data-dir",  data.c_str(), "--pictures-dir",
        pictures.c_str(), "--window",         window.c_str()};
    if (mobile) {
        argv.push_back("--mobile");
    }
    engine::Application application;
    const int status = application.Run(static_cast<int>(argv.size()), argv.data());
    if (status != 0) {
        fmt::print(stderr, "monkey: run {} of scene {} ended with status {}\n", run, scene, status);
        return false;
    }
    std::filesystem::remove(script);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    MonkeyOptions options;
    if (!ParseOptions(argc, argv, options)) {
        fmt::print(stderr,
                   "usage: monkey_run [--minutes M] [--scene-minutes W] [--seed N] OUT_FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(options.folder);
    content::RegisterScenes();
    const std::vector<std::string> scenes = SceneNames();

    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(options.minutes * 60.0));
    std::atomic<bool> finished{false};
    // Ends the scene in progress when its slice or the whole run is over (again and again,
    // as a scene starting just then clears the request).
    std::atomic<Clock::rep> sceneDeadline{deadline.time_since_epoch().count()};
    std::thread watchdog([&] {
        while (!finished) {
            const Clock::time_point now = Clock::now();
            if (now >= deadline || now.time_since_epoch().count() >= sceneDeadline) {
                engine::Application::Quit();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const auto slice = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(options.sceneMinutes * 60.0));

    int runs = 0;
    int failures = 0;
    std::vector<RssSample> samples;
    {
        RssSampler sampler(options.folder / "rss.csv");
        while (Clock::now() < deadline) {
            const std::string& scene = scenes[static_cast<size_t>(runs) % scenes.size()];
            sampler.SetScene(scene);
            sceneDeadline = (Clock::now() + slice).time_since_epoch().count();
            // Every other round plays the scenes as a phone would.
            const bool mobile = runs / static_cast<int>(scenes.size()) % 2 == 1;
            if (!RunScene(options, scene, runs, mobile) && Clock::now() < deadline) {
                ++failures;
            }
            ++runs;
        }
        samples = sampler.samples();
    }
    finished = true;
    watchdog.join();

    const double sixth = options.minutes / 6.0;
    const double middle = (sixth + options.minutes) / 2.0;
    const long early = MedianBetween(samples, sixth, middle);
    const long late = MedianBetween(samples, middle, options.minutes + 1.0);
    const double growth = early > 0 ? double(late - early) / double(early) : 0.0;
    const double round = options.sceneMinutes * static_cast<double>(scenes.size());
    fmt::print(
        "monkey: {} scene runs, {} failed; median resident memory {} KiB over minutes "
        "{:.1f}-{:.1f}, {} KiB over minutes {:.1f}-{:.1f}: {:+.1f} % (a round of the scenes "
        "takes {:.0f} minutes{})\n",
        runs, failures, early, sixth, middle, late, middle, options.minutes, growth * 100.0, round,
        middle - sixth < round ? "; a half is shorter than a round, so the scene mix differs" : "");
    return failures == 0 && growth < 0.10 ? 0 : 1;
}
