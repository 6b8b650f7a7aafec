// The city's costs off the screen, each timed one sample at a time over one
// run and reported as the median and the 99th percentile (nearest rank):
//   CityGenerateAndBuild  laying out the day city from its data files and
//                         building it into scene objects (budget 1 s);
//   CityPhysicsStep       one physics step of the whole city's static
//                         colliders with the player's motorcycle riding
//                         along the boulevard (budget 0.5 ms);
//   CityPoliceRouteSearch one route search of the police over the city's
//                         crossings, corner to opposite corner, with the
//                         nearest crossings to chaser and target (budget 20 µs).
// Both report the process's resident memory once the city stands (rss_mb,
// budget 300 MB with the window's textures and buffers on top).

#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityParameters.h"
#include "content/scenes/SceneList.h"
#include "game/ai/PathGraph.h"
#include "game/ai/PathPoint.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double NearestRank(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0.0;
}

void Report(benchmark::State& state, const std::vector<double>& seconds, double scale) {
    state.counters["median_ms"] = NearestRank(seconds, 0.5) * scale;
    state.counters["p99_ms"] = NearestRank(seconds, 0.99) * scale;
    state.counters["rss_mb"] = ResidentMegabytes();
}

void CityGenerateAndBuild(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::vector<double> seconds;
    for (auto _ : state) {
        engine::Runtime runtime;
        const auto start = Clock::now();
        const content::CityParameters parameters = content::CityParameters::Load();
        auto layout = std::make_shared<const content::CityLayout>(
            content::CityGenerator(parameters, parameters.daySeed).Generate());
        benchmark::DoNotOptimize(content::CityBuilder::Build(layout, content::CityLook::Day()));
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["rss_mb"] = ResidentMegabytes();
    }
    Report(state, seconds, 1000.0);
}

void CityPhysicsStep(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetCurrentOptions({});
    content::RegisterScenes();
    engine::Runtime runtime;
    if (!runtime.LoadFirstScene(engine::SceneManager::IndexOf("city"))) {
        state.SkipWithError("the city does not load");
        return;
    }
    // Out of the forecourt and up the boulevard, as the frame benchmark rides.
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, true});
    constexpr double kFrame = 0.02;
    for (int frame = 0; frame < 50; ++frame) {
        runtime.RunFrame(kFrame);
    }
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::D, true});
    for (int frame = 0; frame < 115; ++frame) {
        runtime.RunFrame(kFrame);
    }
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::D, false});
    std::vector<double> seconds;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
    for (auto _ : state) {
        const auto start = Clock::now();
        physics.Step(static_cast<float>(kFrame));
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        // The rest of the frame (the motorcycle's drivetrain) between the timed steps.
        state.PauseTiming();
        runtime.RunFrame(kFrame);
        state.ResumeTiming();
    }
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, false});
    Report(state, seconds, 1000.0);
}

void CityPoliceRouteSearch(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Runtime runtime;
    const content::CityParameters parameters = content::CityParameters::Load();
    auto layout = std::make_shared<const content::CityLayout>(
        content::CityGenerator(parameters, parameters.daySeed).Generate());
    content::CityBuilder::Build(layout, content::CityLook::Day());
    std::vector<engine::Ref<game::PathPoint>> points;
    for (engine::Transform* node : engine::GameObject::Find("PathPoints")->transform().children()) {
        points.push_back(node->gameObject()->GetComponent<game::PathPoint>());
    }
    const game::PathGraph graph = game::PathGraph::FromPoints(points);
    const engine::Vector3 chaser = graph.Position(0) + engine::Vector3{3.0f, 0.0f, 2.0f};
    const engine::Vector3 target = graph.Position(graph.NodeCount() - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            graph.ShortestRoute(graph.NearestNode(chaser), graph.NearestNode(target)));
    }
    state.counters["nodes"] = graph.NodeCount();
}

BENCHMARK(CityGenerateAndBuild)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CityPhysicsStep)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(CityPoliceRouteSearch)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
