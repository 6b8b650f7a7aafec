// CPU cost of one frame of animation for a crowd of humanoids: state machines
// with a 1D locomotion blend, an additive lean layer, clip events, the IK pass
// with a look-at, and the full-body solver pinning hands, feet and pelvis.
// Budget: 20 humanoids under 1 ms per frame.

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::Vector3;

// Looks at a point ahead and to the side in every IK pass, as the game's head
// look does.
class LookAround : public engine::Behaviour {
public:
    void OnAnimatorIK(int /*layer*/) override {
        auto* animator = GetComponent<engine::Animator>();
        animator->SetLookAtPosition(transform().position() + Vector3{1.0f, 1.6f, 3.0f});
        animator->SetLookAtWeight(1.0f, 0.2f, 1.0f, 0.0f, 0.5f);
    }
};

engine::Transform& Marker(engine::Transform& parent, Vector3 localPosition) {
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    marker->transform().SetParent(&parent, false);
    marker->transform().SetLocalPosition(localPosition);
    return marker->transform();
}

// Each effector aims a little off the animated place, so every limb solves.
void PinLimbs(engine::BipedIK& ik, engine::Transform& root) {
    using Effector = engine::BipedIK::Effector;
    const auto pin = [&](Effector effector, Vector3 where) {
        ik.effector(effector).target = &Marker(root, where);
        ik.effector(effector).positionWeight = 1.0f;
        ik.effector(effector).rotationWeight = 0.5f;
    };
    pin(Effector::Body, {0.0f, 0.9f, 0.05f});
    pin(Effector::LeftHand, {-0.3f, 1.1f, 0.35f});
    pin(Effector::RightHand, {0.3f, 1.1f, 0.35f});
    pin(Effector::LeftFoot, {-0.12f, 0.12f, 0.15f});
    pin(Effector::RightFoot, {0.12f, 0.1f, -0.1f});
    for (const engine::Limb limb : {engine::Limb::LeftArm, engine::Limb::RightArm,
                                    engine::Limb::LeftLeg, engine::Limb::RightLeg}) {
        const bool arm = limb == engine::Limb::LeftArm || limb == engine::Limb::RightArm;
        const bool left = limb == engine::Limb::LeftArm || limb == engine::Limb::LeftLeg;
        ik.chain(limb).bendGoal =
            &Marker(root, {left ? -0.6f : 0.6f, arm ? 1.0f : 0.5f, arm ? -0.2f : 0.6f});
        ik.chain(limb).bendGoalWeight = 0.7f;
        ik.chain(limb).reach = arm ? 0.3f : 0.0f;
    }
}

void MakeHumanoid(int index) {
    engine::GameObject* root = engine::GameObject::Create("Humanoid " + std::to_string(index));
    root->transform().SetPosition(
        {static_cast<float>(index % 5) * 2.0f, 0.0f, static_cast<float>(index / 5) * 2.0f});
    root->AddComponent<engine::Skeleton>()->Build();
    auto* animator = root->AddComponent<engine::Animator>();
    animator->LoadController("humanoid");
    // Spread over walk and run so the blend mixes two clips.
    animator->SetFloat("Speed", 1.4f + 0.15f * static_cast<float>(index));
    animator->SetFloat("LeftRight", 0.3f);
    root->AddComponent<LookAround>();
    PinLimbs(*root->AddComponent<engine::BipedIK>(), root->transform());
}

void AnimateHumanoids(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int humanoids = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    for (int i = 0; i < humanoids; ++i) {
        MakeHumanoid(i);
    }
    runtime.RunFrame(1.0 / 60.0);
    for (auto _ : state) {
        runtime.RunFrame(1.0 / 60.0);
    }
    state.counters["humanoids"] = humanoids;
    state.counters["per humanoid us"] = benchmark::Counter(
        static_cast<double>(humanoids),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(AnimateHumanoids)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
