// The cost of driving: 50 cars of the car template on a flat asphalt field, at
// full throttle and turning, stepped one fixed step (0.02 s) per iteration.
// Reported per step for the whole scene and, as "per_car", per car.

#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/VehicleTemplates.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/ICarControl.h"
#include "game/vehicle/ObjectGroundEntity.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCars = 50;
constexpr int kRows = 5;
constexpr float kSpacing = 12.0f;
constexpr float kTile = 100.0f;

// Every car drives a wide circle at full throttle.
class CirclingControl : public engine::Behaviour, public game::ICarControl {
public:
    float Acceleration() const override { return 1.0f; }
    float BrakeReverse() const override { return 0.0f; }
    float Horizontal() const override { return 0.3f; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

void BuildField() {
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 6; ++z) {
            engine::GameObject* tile = engine::GameObject::Create("Asphalt");
            tile->transform().SetPosition({x * kTile, -0.5f, z * kTile});
            tile->AddComponent<engine::BoxCollider>()->SetSize({kTile, 1.0f, kTile});
            tile->AddComponent<game::ObjectGroundEntity>()->GroundType = game::GroundType::Asphalt;
        }
    }
}

void BuildCars() {
    for (int i = 0; i < kCars; ++i) {
        const float x = (static_cast<float>(i % (kCars / kRows)) - 4.5f) * kSpacing;
        const float z = static_cast<float>(i / (kCars / kRows)) * kSpacing * 2.0f;
        engine::GameObject* car = engine::Object::Instantiate(
            content::CarTemplate(), engine::Vector3(x, 0.6f, z), engine::Quaternions::identity);
        auto* control = car->AddComponent<CirclingControl>();
        car->GetComponent<game::CarController>()->SetCarControl(control);
    }
}

void BM_VehicleFixedStep(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Runtime runtime;
    content::RegisterVehicleTemplates();
    engine::Object::Instantiate(content::GroundDetectionTemplate());
    BuildField();
    BuildCars();
    const double step = engine::Time::fixedDeltaTime();
    // Settled on their wheels and rolling before measuring.
    for (int frame = 0; frame < 100; ++frame) {
        runtime.RunFrame(step);
    }
    for (auto _ : state) {
        runtime.RunFrame(step);
    }
    state.counters["cars"] = kCars;
    state.counters["per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCars,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_VehicleFixedStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
