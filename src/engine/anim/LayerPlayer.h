#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Pose.h"

#include <functional>
#include <vector>

namespace engine {

using AnimationEventSink = std::function<void(const AnimationEvent&)>;

// Plays one layer's state machine: advances the current state (and the one
// being faded in), fires clip events, takes transitions and samples the
// layer's pose. While a cross-fade runs no other transition is taken.
class LayerPlayer {
public:
    void Reset(const AnimatorLayer* layer);

    void Advance(float deltaTime, AnimatorParameters& parameters, const AnimationEventSink& events);
    void SamplePose(const AnimatorParameters& parameters, Pose& pose) const;

    void Play(int state, float normalizedTime);
    void CrossFade(int state, float duration);

    AnimatorStateInfo CurrentInfo(const AnimatorParameters& parameters) const;
    AnimatorStateInfo NextInfo(const AnimatorParameters& parameters) const;
    bool inTransition() const { return next_.state >= 0; }

    // Root travel of the last Advance, in the character's own axes.
    Vector3 rootDisplacement() const { return rootDisplacement_; }
    float rootYaw() const { return rootYaw_; }

private:
    struct Playback {
        int state = -1;
        float normalizedTime = 0.0f;
    };

    struct Step {
        Vector3 displacement{0.0f};
        float yaw = 0.0f;
    };

    Step AdvancePlayback(Playback& playback, float deltaTime, const AnimatorParameters& parameters,
                         const AnimationEventSink& events);
    void TakeTransition(AnimatorParameters& parameters);
    bool ConditionsHold(const StateTransition& transition,
                        const AnimatorParameters& parameters) const;
    void SamplePlayback(const Playback& playback, const AnimatorParameters& parameters,
                        Pose& pose) const;
    float StateLength(const AnimatorState& state, const AnimatorParameters& parameters) const;
    float StateSpeed(const AnimatorState& state, const AnimatorParameters& parameters) const;
    AnimatorStateInfo InfoOf(const Playback& playback, const AnimatorParameters& parameters) const;
    float FadeProgress() const;

    const AnimatorLayer* layer_ = nullptr;
    Playback current_;
    Playback next_;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    Vector3 rootDisplacement_{0.0f};
    float rootYaw_ = 0.0f;
    mutable std::vector<float> weights_;
};

}  // namespace engine
