/*
 * Steps one animation layer through time and mixes its pose and root motion. Time is kept per
 * state as an unwrapped count of cycles, so 2.25 is a quarter into the third pass; events, exit
 * times and root travel all rely on it not being wrapped. Advance moves the playing states and
 * then looks for a transition, while SamplePose only reads the times left behind. Blend weights
 * are rebuilt in the shared weights_ buffer before use, even by const methods, so calls on one
 * player must not overlap.
 */
#include "engine/anim/LayerPlayer.h"

#include "engine/anim/BlendWeights.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

// Fires every event whose place on the timeline (in normalised time, repeated
// each cycle of a looping clip) lies in [from, to): each crossing once, however
// long the frame.
void FireCrossedEvents(const Clip& clip, float from, float to, const AnimationEventSink& events) {
    // Paused or backward playback fires nothing.
    if (to <= from || !events) {
        return;
    }
    for (const AnimationEvent& event : clip.events()) {
        const float place = event.time / clip.length();
        if (!clip.loop()) {
            if (from <= place && place < to) {
                events(event);
            }
            continue;
        }
        // Finds the cycles k for which from <= place + k < to. With place 0.25, from 0.9 and to
        // 2.3, first is 1 and last is 2, so the event fires twice, at 1.25 and 2.25. The floor of
        // 0 leaves out cycles before the start.
        const int first = std::max(0, Mathf::CeilToInt(from - place));
        const int last = Mathf::CeilToInt(to - place) - 1;
        for (int cycle = first; cycle <= last; ++cycle) {
            events(event);
        }
    }
}

// If and IfNot treat the value as a flag and ignore the threshold; Equals and NotEqual compare
// floats exactly.
bool ConditionHolds(const TransitionCondition& condition, float value) {
    switch (condition.mode) {
        case ConditionMode::If:
            return value != 0.0f;
        case ConditionMode::IfNot:
            return value == 0.0f;
        case ConditionMode::Greater:
            return value > condition.threshold;
        case ConditionMode::Less:
            return value < condition.threshold;
        case ConditionMode::Equals:
            return value == condition.threshold;
        case ConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

}  // namespace

// Keeps only a pointer, so the layer must outlive its use here. The fade times can stay stale
// because CrossFade sets them before they are read again.
void LayerPlayer::Reset(const AnimatorLayer* layer) {
    layer_ = layer;
    current_ = {layer != nullptr ? layer->defaultState : -1, 0.0f};
    next_ = {};
    rootDisplacement_ = Vectors::zero;
    rootYaw_ = 0.0f;
}

float LayerPlayer::StateSpeed(const AnimatorState& state,
                              const AnimatorParameters& parameters) const {
    const float multiplier =
        state.speedParameter >= 0 ? parameters.Value(state.speedParameter) : 1.0f;
    return state.speed * multiplier;
}

// A blend's cycle lasts the weighted mean of its motions' lengths, so the
// motions stay in step while the weights change.
float LayerPlayer::StateLength(const AnimatorState& state,
                               const AnimatorParameters& parameters) const {
    ComputeBlendWeights(state, parameters, weights_);
    // Weights 0.25 and 0.75 on clips of 1.0 s and 0.8 s give 0.25 + 0.6 = 0.85 s.
    float length = 0.0f;
    for (size_t i = 0; i < state.motions.size(); ++i) {
        length += weights_[i] * state.motions[i].clip->length();
    }
    return length;
}

LayerPlayer::Step LayerPlayer::AdvancePlayback(Playback& playback, float deltaTime,
                                               const AnimatorParameters& parameters,
                                               const AnimationEventSink& events) {
    const AnimatorState& state = layer_->states[playback.state];
    const float from = playback.normalizedTime;
    const float length = StateLength(state, parameters);
    // Seconds become cycles: 0.1 s at speed 1 in a 0.5 s state adds 0.2.
    playback.normalizedTime += deltaTime * StateSpeed(state, parameters) / length;
    const float to = playback.normalizedTime;

    ComputeBlendWeights(state, parameters, weights_);
    // Only the heaviest motion fires events, so blended clips do not each send their own; on a tie
    // the first one wins.
    const auto dominant = std::max_element(weights_.begin(), weights_.end()) - weights_.begin();
    FireCrossedEvents(*state.motions[dominant].clip, from, to, events);

    Step step;
    for (size_t i = 0; i < state.motions.size(); ++i) {
        const Clip& clip = *state.motions[i].clip;
        // Each clip gets the shared cycle times scaled by its own length, still unwrapped, so
        // travel across a loop's end is counted.
        step.displacement +=
            weights_[i] * clip.RootDisplacement(from * clip.length(), to * clip.length());
        step.yaw += weights_[i] * clip.RootYawChange(from * clip.length(), to * clip.length());
    }
    return step;
}

void LayerPlayer::Advance(float deltaTime, AnimatorParameters& parameters,
                          const AnimationEventSink& events) {
    rootDisplacement_ = Vectors::zero;
    rootYaw_ = 0.0f;
    if (layer_ == nullptr) {
        return;
    }
    const Step outgoing = AdvancePlayback(current_, deltaTime, parameters, events);
    if (inTransition()) {
        const Step incoming = AdvancePlayback(next_, deltaTime, parameters, events);
        // Read before the elapsed time grows, so the first step of a fade takes its root motion
        // wholly from the outgoing state.
        const float fade = FadeProgress();
        rootDisplacement_ = Lerp(outgoing.displacement, incoming.displacement, fade);
        rootYaw_ = Mathf::Lerp(outgoing.yaw, incoming.yaw, fade);
        fadeElapsed_ += deltaTime;
        if (fadeElapsed_ >= fadeDuration_) {
            // The incoming state keeps the time it gathered during the fade instead of restarting.
            current_ = next_;
            next_ = {};
        }
    } else {
        rootDisplacement_ = outgoing.displacement;
        rootYaw_ = outgoing.yaw;
    }
    // Tested afresh rather than as an else, because a fade that has just ended allows a new
    // transition in the same call.
    if (!inTransition()) {
        TakeTransition(parameters);
    }
}

bool LayerPlayer::ConditionsHold(const StateTransition& transition,
                                 const AnimatorParameters& parameters) const {
    // The time is unwrapped, so once a state passes its exit time this test stays met. With no
    // conditions listed, the exit time alone decides.
    if (transition.hasExitTime && current_.normalizedTime < transition.exitTime) {
        return false;
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const TransitionCondition& condition) {
                           return ConditionHolds(condition, parameters.Value(condition.parameter));
                       });
}

// Any-state transitions are tried first, then the current state's, each in
// the order the data lists them.
void LayerPlayer::TakeTransition(AnimatorParameters& parameters) {
    const StateTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && taken == nullptr; ++pass) {
        const int from = pass == 0 ? kAnyState : current_.state;
        for (const StateTransition& transition : layer_->transitions) {
            const bool toSelf = transition.to == current_.state;
            if (transition.from != from ||
                (pass == 0 && toSelf && !transition.canTransitionToSelf)) {
                continue;
            }
            if (ConditionsHold(transition, parameters)) {
                taken = &transition;
                break;
            }
        }
    }
    if (taken == nullptr) {
        return;
    }
    // Only the transition taken consumes its triggers; those of rejected ones stay set for later
    // checks.
    for (const TransitionCondition& condition : taken->conditions) {
        parameters.ConsumeTrigger(condition.parameter);
    }
    CrossFade(taken->to, taken->duration);
}

// Drops any running fade. The state must be a valid index into the layer's states.
void LayerPlayer::Play(int state, float normalizedTime) {
    current_ = {state, normalizedTime};
    next_ = {};
}

// During a fade, a new call replaces the incoming state and starts the fade over from current_.
void LayerPlayer::CrossFade(int state, float duration) {
    if (duration <= 0.0f) {
        Play(state, 0.0f);
        return;
    }
    next_ = {state, 0.0f};
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
}

float LayerPlayer::FadeProgress() const {
    return fadeDuration_ > 0.0f ? Mathf::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
}

void LayerPlayer::SamplePlayback(const Playback& playback, const AnimatorParameters& parameters,
                                 Pose& pose) const {
    const AnimatorState& state = layer_->states[playback.state];
    ComputeBlendWeights(state, parameters, weights_);
    float accumulated = 0.0f;
    for (size_t i = 0; i < state.motions.size(); ++i) {
        // Skipping empty weights also keeps the division below from being 0 / 0.
        if (weights_[i] <= 0.0f) {
            continue;
        }
        const Clip& clip = *state.motions[i].clip;
        Pose motion;
        clip.Sample(playback.normalizedTime * clip.length(), motion);
        accumulated += weights_[i];
        // Dividing by the running total keeps the shares right: weights 0.5, 0.3 and 0.2 mix at 1,
        // 0.375 and 0.2, and a linear mix then ends with the original shares.
        MixPose(pose, motion, weights_[i] / accumulated);
    }
}

void LayerPlayer::SamplePose(const AnimatorParameters& parameters, Pose& pose) const {
    // Starts blank so that no channel keyed by an earlier sample remains; without a layer the pose
    // stays that way.
    pose = Pose();
    if (layer_ == nullptr) {
        return;
    }
    SamplePlayback(current_, parameters, pose);
    if (inTransition()) {
        Pose incoming;
        SamplePlayback(next_, parameters, incoming);
        MixPose(pose, incoming, FadeProgress());
    }
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playback& playback,
                                      const AnimatorParameters& parameters) const {
    AnimatorStateInfo info;
    // Outside a fade next_ has state -1, so NextInfo returns a default info without the valid mark
    // set below.
    if (layer_ == nullptr || playback.state < 0) {
        return info;
    }
    const AnimatorState& state = layer_->states[playback.state];
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = playback.normalizedTime;
    info.length = StateLength(state, parameters);
    info.speed = StateSpeed(state, parameters);
    // Taken from the first motion, whatever the blend weights are.
    info.loop = state.motions.front().clip->loop();
    info.valid = true;
    return info;
}

AnimatorStateInfo LayerPlayer::CurrentInfo(const AnimatorParameters& parameters) const {
    return InfoOf(current_, parameters);
}

AnimatorStateInfo LayerPlayer::NextInfo(const AnimatorParameters& parameters) const {
    return InfoOf(next_, parameters);
}

}  // namespace engine
