// The cost of riding on the rear wheel: 20 motorcycles of the motorcycle
// template on the test track, each holding its wheelie button at part
// throttle, stepped one fixed step (0.02 s) per iteration. Reported per step
// for the whole scene and, as "per_bike", per motorcycle; the median of the
// repetitions is the figure to read.

#include "content/scenes/SceneList.h"
#include "content/templates/MotorcycleTemplate.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/ICarControl.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBikes = 20;
constexpr float kLaneOffset = 2.5f;
constexpr float kSpacing = 12.0f;

class PartThrottle : public engine::Behaviour, public game::ICarControl {
public:
    float Acceleration() const override { return 0.35f; }
    float BrakeReverse() const override { return 0.0f; }
    float Horizontal() const override { return 0.0f; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

void BuildBikes() {
    for (int i = 0; i < kBikes; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * kLaneOffset;
        const float z = 20.0f + static_cast<float>(i / 2) * kSpacing;
        engine::GameObject* object =
            engine::Object::Instantiate(content::MotorcycleTemplate(), engine::Vector3(x, 0.45f, z),
                                        engine::Quaternions::identity);
        auto* bike = object->GetComponent<game::BikeController>();
        bike->SetCarControl(object->AddComponent<PartThrottle>());
        // Held at the top of the wheelie, scraping, without throwing the rider.
        bike->Wheelie.Fall = false;
        bike->Wheelie.BoolTimeWheeli = true;
    }
}

void BM_BikeWheelieFixedStep(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Runtime runtime;
    content::RegisterScenes();
    runtime.LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
    BuildBikes();
    const double step = engine::Time::fixedDeltaTime();
    // Rolling and up on the rear wheel before measuring.
    for (int frame = 0; frame < 150; ++frame) {
        runtime.RunFrame(step);
    }
    for (auto _ : state) {
        runtime.RunFrame(step);
    }
    state.counters["bikes"] = kBikes;
    state.counters["per_bike"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBikes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_BikeWheelieFixedStep)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
