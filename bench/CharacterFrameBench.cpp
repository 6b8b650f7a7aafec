// CPU cost of whole frames of walking characters made from the character
// template: input, walking and ledge probes, the capsule's moves in the
// physics step, the animator with its five layers and the IK pass, the limb
// weights, the full-body solver and foot placement on the ground.
// Budget: one character under 0.15 ms, 20 under 2 ms per frame.

#include "content/templates/CharacterTemplate.h"
#include "game/character/VelmoInputs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Mathf;
using engine::Vector3;

// Walks in a circle: the stick turns once every ten seconds.
class CircleWalk : public engine::Behaviour {
public:
    float phase = 0.0f;

    void Update() override {
        const float angle = phase + engine::Time::time() * 2.0f * Mathf::PI / 10.0f;
        GetComponent<game::VelmoInputs>()->MoveInput({Mathf::Sin(angle), Mathf::Cos(angle)});
    }
};

void MakeGround() {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
}

void MakeWalker(int index) {
    const Vector3 place(static_cast<float>(index % 5) * 6.0f, 0.0f,
                        static_cast<float>(index / 5) * 6.0f);
    engine::GameObject* walker = engine::Object::Instantiate(content::CharacterTemplate(), place,
                                                             engine::Quaternions::identity);
    walker->AddComponent<CircleWalk>()->phase = static_cast<float>(index);
}

void WalkCharacters(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int characters = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    MakeGround();
    for (int i = 0; i < characters; ++i) {
        MakeWalker(i);
    }
    // Up to speed and into the blend before measuring.
    for (int i = 0; i < 120; ++i) {
        runtime.RunFrame(1.0 / 60.0);
    }
    for (auto _ : state) {
        runtime.RunFrame(1.0 / 60.0);
    }
    state.counters["characters"] = characters;
    state.counters["per character us"] = benchmark::Counter(
        static_cast<double>(characters),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(WalkCharacters)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
