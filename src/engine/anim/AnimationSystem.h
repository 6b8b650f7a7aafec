#pragma once

#include "engine/anim/ComponentRoster.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace engine {

class Animator;
class BipedIK;
class FootIK;

// Drives the world's animation components at their places in the frame:
// after Update every animator (state machines, poses, root motion, events,
// IK pass), then foot placement; after LateUpdate the full-body solvers.
class AnimationSystem : public RuntimeService {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    ComponentRoster<Animator>& animators() { return animators_; }
    ComponentRoster<FootIK>& footSolvers() { return footSolvers_; }
    ComponentRoster<BipedIK>& bodySolvers() { return bodySolvers_; }

private:
    void Animate();
    void SolveBodies();

    Runtime& runtime_;
    EventHandle animateHandle_;
    EventHandle lateSolversHandle_;
    ComponentRoster<Animator> animators_;
    ComponentRoster<FootIK> footSolvers_;
    ComponentRoster<BipedIK> bodySolvers_;
};

}  // namespace engine
