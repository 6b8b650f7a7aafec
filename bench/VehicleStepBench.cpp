// The cost of driving: 10 or 50 cars of the car template on a flat asphalt
// field, at full throttle and turning, stepped one fixed step (0.02 s) per
// iteration. Reported per step for the whole scene and, as "per_car", per car.
// "Heard" runs the same with the sound mixed for a listener by the first car.
// "Effects" times the vehicles' effects alone for one frame (tyre particles,
// skid marks, exhaust, and the particle systems and trails they feed) while
// 10 cars drift in circles in view of a camera.

#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/VehicleTemplates.h"
#include "game/effects/VehicleVFX.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/ICarControl.h"
#include "game/vehicle/ObjectGroundEntity.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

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

// Full lock with the hand brake on: every rear tyre slides.
class DriftingControl : public CirclingControl {
public:
    float Horizontal() const override { return 1.0f; }
    // Snatched for one second in every three: each snatch starts fresh slides.
    bool HandBrake() const override { return std::fmod(engine::Time::time(), 3.0f) < 1.0f; }
};

template <typename Control = CirclingControl>
std::vector<engine::GameObject*> BuildCars(int cars) {
    std::vector<engine::GameObject*> built;
    const int perRow = std::max(cars / kRows, 1);
    for (int i = 0; i < cars; ++i) {
        const float x = (static_cast<float>(i % perRow) - 4.5f) * kSpacing;
        const float z = static_cast<float>(i / perRow) * kSpacing * 2.0f;
        engine::GameObject* car = engine::Object::Instantiate(
            content::CarTemplate(), engine::Vector3(x, 0.6f, z), engine::Quaternions::identity);
        auto* control = car->AddComponent<Control>();
        car->GetComponent<game::CarController>()->SetCarControl(control);
        built.push_back(car);
    }
    return built;
}

void StepCars(benchmark::State& state, bool heard) {
    engine::Log::SetConsoleEnabled(false);
    const int cars = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    if (heard) {
        engine::AudioDevice::Get().Open(engine::AudioOutput::Loopback);
    }
    content::RegisterVehicleTemplates();
    engine::Object::Instantiate(content::GroundDetectionTemplate());
    BuildField();
    engine::GameObject* first = BuildCars(cars).front();
    if (heard) {
        // The listener rides along a few metres behind the first car.
        engine::GameObject* ear = engine::GameObject::Create("Listener");
        ear->transform().SetParent(&first->transform(), false);
        ear->transform().SetLocalPosition({0, 1.5f, -5.0f});
        ear->AddComponent<engine::AudioListener>();
    }
    const double step = engine::Time::fixedDeltaTime();
    // Settled on their wheels and rolling before measuring.
    for (int frame = 0; frame < 100; ++frame) {
        runtime.RunFrame(step);
    }
    for (auto _ : state) {
        runtime.RunFrame(step);
    }
    state.counters["cars"] = cars;
    state.counters["per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * cars,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_VehicleFixedStep(benchmark::State& state) {
    StepCars(state, false);
}

void BM_VehicleFixedStepHeard(benchmark::State& state) {
    StepCars(state, true);
}

void BM_VehicleEffects(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int cars = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    content::RegisterVehicleTemplates();
    engine::GameObject* surfaceEffects =
        engine::Object::Instantiate(content::GroundDetectionTemplate());
    BuildField();
    const std::vector<engine::GameObject*> built = BuildCars<DriftingControl>(cars);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({0, 60, -40});
    eye->transform().SetForward(engine::Normalized(engine::Vector3(0, -60, 80)));
    eye->AddComponent<engine::Camera>();
    const double frame = 1.0 / 60.0;
    // A few seconds of drifting fill the pools and the air with particles.
    for (int i = 0; i < 240; ++i) {
        runtime.RunFrame(frame);
    }
    // The effects are run by hand below, so the frame leaves them out.
    std::vector<game::VehicleVFX*> effects;
    std::vector<engine::ParticleSystem*> systems =
        surfaceEffects->GetComponentsInChildren<engine::ParticleSystem>();
    std::vector<engine::TrailRenderer*> trails;
    for (engine::GameObject* car : built) {
        auto* vfx = car->GetComponentInChildren<game::VehicleVFX>();
        effects.push_back(vfx);
        for (auto* system : car->GetComponentsInChildren<engine::ParticleSystem>()) {
            systems.push_back(system);
        }
        // The skid marks live under the scene-wide holder, not the car.
        for (auto* trail : vfx->ParentForEffects()
                               ->gameObject()
                               ->GetComponentsInChildren<engine::TrailRenderer>()) {
            trails.push_back(trail);
        }
    }
    for (auto* component : effects) {
        component->SetEnabled(false);
    }
    for (auto* component : systems) {
        component->SetEnabled(false);
    }
    for (auto* component : trails) {
        component->SetEnabled(false);
    }
    size_t particles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime.RunFrame(frame);
        state.ResumeTiming();
        for (auto* component : effects) {
            component->Update();
        }
        for (auto* system : systems) {
            system->Simulate(static_cast<float>(frame));
        }
        for (auto* trail : trails) {
            trail->LateUpdate();
        }
    }
    for (auto* system : systems) {
        particles += static_cast<size_t>(system->particleCount());
    }
    state.counters["cars"] = cars;
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["trails"] = static_cast<double>(trails.size());
}

}  // namespace

// Ten seconds of play, each iteration one frame at 60 fps.
BENCHMARK(BM_VehicleEffects)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_VehicleFixedStep)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_VehicleFixedStepHeard)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
