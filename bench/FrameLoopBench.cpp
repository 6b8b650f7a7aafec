// Cost of one frame of the loop with many behaviours whose hooks do nothing:
// the engine's own overhead per behaviour.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

class EmptyBehaviour : public engine::Behaviour {
public:
    void FixedUpdate() override {}
    void Update() override {}
};

void FrameWithEmptyBehaviours(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int objects = static_cast<int>(state.range(0));
    const int behavioursPerObject = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Object");
        for (int j = 0; j < behavioursPerObject; ++j) {
            object->AddComponent<EmptyBehaviour>();
        }
    }
    runtime.RunFrame(1.0 / 60.0);  // runs every Start
    for (auto _ : state) {
        runtime.RunFrame(1.0 / 60.0);
    }
    state.counters["behaviours"] = objects * behavioursPerObject;
}

BENCHMARK(FrameWithEmptyBehaviours)->Args({1000, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
