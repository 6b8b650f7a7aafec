/*
 * Hooks two passes into the world's events for as long as the service lives. The first evaluates
 * the animators and then solves the feet, so foot placement works on this frame's pose; the second
 * solves the bodies from a separate event.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/FootIK.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem() : runtime_(Runtime::Current()) {
    animateHandle_ = runtime_.animate.Add([this] { Animate(); });
    lateSolversHandle_ = runtime_.lateSolvers.Add([this] { SolveBodies(); });
}

// The world's events outlive its services, so the handlers can be removed.
AnimationSystem::~AnimationSystem() {
    runtime_.animate.Remove(animateHandle_);
    runtime_.lateSolvers.Remove(lateSolversHandle_);
}

void AnimationSystem::Animate() {
    const float deltaTime = Time::deltaTime();
    // Time is read once, so each animator gets the same step.
    animators_.ForEach([deltaTime](Animator& animator) { animator.Evaluate(deltaTime); });
    footSolvers_.ForEach([](FootIK& foot) { foot.Solve(); });
}

void AnimationSystem::SolveBodies() {
    bodySolvers_.ForEach([](BipedIK& solver) { solver.Solve(); });
}

}  // namespace engine
