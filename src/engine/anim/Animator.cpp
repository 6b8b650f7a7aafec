/*
 * Evaluates an animator from shared controller data and its own runtime state. Evaluate advances
 * one LayerPlayer per controller layer, merges the sampled poses, writes them to the skeleton,
 * moves the object, sends the collected clip events and lastly runs IK over the result. The layer
 * players, their weights and the controller's layers are parallel lists under one index, so
 * SetController rebuilds them together. Parameters set by callers are handed to the layers when
 * they advance and when they are sampled.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

using enum AnimatorParameterType;

// Starts over: parameters, layer states and weights set under the previous controller are dropped.
// Null is accepted and leaves no layers, which makes Evaluate return early. The players are given
// pointers into the controller's layers, so controller_ has to stay set for as long as they are
// used.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.Reset(controller_.get());
    layers_.clear();
    layerWeights_.clear();
    if (controller_ == nullptr) {
        return;
    }
    layers_.resize(controller_->layers().size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].Reset(&controller_->layers()[i]);
        layerWeights_.push_back(controller_->layers()[i].defaultWeight);
    }
}

// SetController runs only after a successful load, so a failure leaves parameter values and
// playback untouched.
bool Animator::LoadController(const std::string& name) {
    std::shared_ptr<const AnimatorController> loaded =
        Runtime::Current().Service<AnimationLibrary>().LoadController(name);
    if (loaded == nullptr) {
        Log::Error("Animator on '{}' keeps its controller: '{}' did not load", this->name(), name);
        return false;
    }
    SetController(std::move(loaded));
    return true;
}

// The name overloads hash to the id that the int overloads take directly. They also pass the name
// itself, where an id caller can only pass an empty view.
void Animator::SetFloat(std::string_view name, float value) {
    parameters_.Write(StringToHash(name), name, Float, value);
}
void Animator::SetFloat(int id, float value) {
    parameters_.Write(id, {}, Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return parameters_.Read(StringToHash(name), name, Float);
}
float Animator::GetFloat(int id) const {
    return parameters_.Read(id, {}, Float);
}

// Integers travel as floats and are rounded on the way back, so whole numbers are exact up to
// 16,777,216, which is 2^24.
void Animator::SetInteger(std::string_view name, int value) {
    parameters_.Write(StringToHash(name), name, Int, static_cast<float>(value));
}
void Animator::SetInteger(int id, int value) {
    parameters_.Write(id, {}, Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return Mathf::RoundToInt(parameters_.Read(StringToHash(name), name, Int));
}
int Animator::GetInteger(int id) const {
    return Mathf::RoundToInt(parameters_.Read(id, {}, Int));
}

void Animator::SetBool(std::string_view name, bool value) {
    parameters_.Write(StringToHash(name), name, Bool, value ? 1.0f : 0.0f);
}
void Animator::SetBool(int id, bool value) {
    parameters_.Write(id, {}, Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return parameters_.Read(StringToHash(name), name, Bool) != 0.0f;
}
bool Animator::GetBool(int id) const {
    return parameters_.Read(id, {}, Bool) != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    parameters_.Write(StringToHash(name), name, Trigger, 1.0f);
}
void Animator::SetTrigger(int id) {
    parameters_.Write(id, {}, Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    parameters_.Write(StringToHash(name), name, Trigger, 0.0f);
}
void Animator::ResetTrigger(int id) {
    parameters_.Write(id, {}, Trigger, 0.0f);
}

// The reader accepts repeated layer names; the lowest index wins.
int Animator::GetLayerIndex(std::string_view layerName) const {
    if (controller_ != nullptr) {
        for (size_t i = 0; i < controller_->layers().size(); ++i) {
            if (controller_->layers()[i].name == layerName) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Without a controller there are no layers, so even index 0 is logged and refused. A true result
// therefore also means controller_ is not null, which Play and CrossFade rely on.
bool Animator::ValidLayer(int layer) const {
    if (layer >= 0 && layer < layerCount()) {
        return true;
    }
    Log::Error("Animator on '{}' has no layer {}", name(), layer);
    return false;
}

// Layer 0 stores and returns a weight as well, but ComposePose does not use it.
void Animator::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer)) {
        layerWeights_[layer] = Mathf::Clamp01(weight);
    }
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? layerWeights_[layer] : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? layers_[layer].CurrentInfo(parameters_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? layers_[layer].NextInfo(parameters_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && layers_[layer].inTransition();
}

// The lookup compares nameHash, so it takes the plain state name and not the "Layer.State" path.
// An unknown layer or state is logged and leaves the playback as it was.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!ValidLayer(layer)) {
        return;
    }
    const int state = controller_->layers()[layer].FindState(StringToHash(stateName));
    if (state < 0) {
        Log::Error("Animator on '{}' has no state '{}' in layer {}", name(), stateName, layer);
        return;
    }
    layers_[layer].Play(state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer) {
    if (!ValidLayer(layer)) {
        return;
    }
    const int state = controller_->layers()[layer].FindState(StringToHash(stateName));
    if (state < 0) {
        Log::Error("Animator on '{}' has no state '{}' in layer {}", name(), stateName, layer);
        return;
    }
    layers_[layer].CrossFade(state, durationSeconds);
}

// Searched on first use and then kept. While none is held the search runs again on later calls, so
// a skeleton added after the animator is still picked up.
Skeleton* Animator::skeleton() const {
    if (!skeleton_) {
        skeleton_ = GetComponentInChildren<Skeleton>(true);
    }
    return skeleton_.get();
}

Transform* Animator::GetBoneTransform(HumanBone bone) const {
    const Skeleton* bones = skeleton();
    return bones != nullptr ? bones->GetBoneTransform(bone) : nullptr;
}

bool Animator::isHuman() const {
    const Skeleton* bones = skeleton();
    return bones != nullptr && bones->isHuman();
}

// The IK setters only record goals; bones move when RunIKPass solves them after the callbacks have
// run.
void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    ik_.goal(goal).position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    ik_.goal(goal).rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ik_.goal(goal).positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ik_.goal(goal).rotationWeight = Mathf::Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return ik_.goal(goal).position;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ik_.goal(goal).rotation;
}
void Animator::SetIKHintPosition(AvatarIKHint hint, Vector3 position) {
    ik_.hintGoal(hint).hintPosition = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    ik_.hintGoal(hint).hintWeight = Mathf::Clamp01(weight);
}
void Animator::SetLookAtPosition(Vector3 position) {
    ik_.lookAt().position = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    // The look-at goal is replaced as a whole, so the position set earlier has to be carried over.
    ik_.lookAt() = {ik_.lookAt().position, weight, bodyWeight, headWeight, eyesWeight, clampWeight};
}

void Animator::OnEnable() {
    Behaviour::OnEnable();
    Runtime::Current().Service<AnimationSystem>().animators().Add(this);
}

void Animator::OnDisable() {
    Behaviour::OnDisable();
    // The removal is skipped when the world has no animation system to leave.
    if (auto* system = Runtime::Current().FindService<AnimationSystem>()) {
        system->animators().Remove(this);
    }
}

// The order of steps matters. Bones are posed and the root is moved before events go out, so
// handlers see this frame's result, and IK comes last because ApplyPose would overwrite its
// corrections.
void Animator::Evaluate(float deltaTime) {
    Skeleton* bones = skeleton();
    if (controller_ == nullptr || bones == nullptr) {
        return;
    }
    // Events are queued instead of sent at once because a handler may call back into this
    // animator, for instance SetController, which would change layers_ in the middle of the loop
    // below.
    const AnimationEventSink collect = [this](const AnimationEvent& event) {
        pendingEvents_.push_back(event);
    };
    for (LayerPlayer& layer : layers_) {
        // Speed scales time for all layers alike: a 0.02 s frame at speed 0.5 advances them by
        // 0.01 s.
        layer.Advance(deltaTime * speed_, parameters_, collect);
    }
    Pose pose;
    ComposePose(pose);
    ApplyPose(pose, *bones);
    ApplyRootMotion();
    SendEvents();
    RunIKPass(*bones);
}

// Layers are merged in list order, each onto the result of those before it, so reordering them
// changes the pose. The mask limits which bones a layer reaches.
void Animator::ComposePose(Pose& pose) const {
    Pose layerPose;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers()[i];
        layers_[i].SamplePose(parameters_, layerPose);
        const float weight = i == 0 ? 1.0f : layerWeights_[i];
        if (layer.blending == LayerBlending::Additive) {
            AddPose(pose, layerPose, weight, layer.mask);
        } else {
            BlendPose(pose, layerPose, weight, layer.mask);
        }
    }
}

// Bones the skeleton lacks are skipped. Apart from the hips, bones get only a rotation, so their
// local positions stay as they are. The hips position is computed afresh from the rest position,
// so offsets do not add up over frames: rest height 1.0 with offset -0.1 gives 0.9 each time.
void Animator::ApplyPose(const Pose& pose, Skeleton& bones) const {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (Transform* bone = bones.GetBoneTransform(static_cast<HumanBone>(i))) {
            bone->SetLocalRotation(pose.rotations[i]);
        }
    }
    if (Transform* hips = bones.GetBoneTransform(HumanBone::Hips)) {
        hips->SetLocalPosition(bones.layout().RestPosition(HumanBone::Hips) + pose.hipsOffset);
    }
}

// Only the base layer moves the character: upper layers (gestures) stay in place.
void Animator::ApplyRootMotion() {
    // Cleared first so that an animator without layers reports no travel instead of the previous
    // frame's.
    deltaPosition_ = Vectors::zero;
    deltaRotation_ = Quaternions::identity;
    if (layers_.empty()) {
        return;
    }
    // The displacement is turned from the object's space into world space with the rotation it had
    // before this frame's yaw.
    deltaPosition_ = transform().TransformDirection(layers_.front().rootDisplacement());
    deltaRotation_ = AngleAxis(layers_.front().rootYaw(), Vectors::up);
    if (applyRootMotion_) {
        // Multiplying on the right turns the object about its own up axis. Normalising keeps
        // rounding errors from building up over many frames.
        transform().SetPositionAndRotation(transform().position() + deltaPosition_,
                                           Normalize(transform().rotation() * deltaRotation_));
    }
}

void Animator::SendEvents() {
    // The list is emptied before any handler runs, so a handler that leads back into Evaluate
    // neither sends these events again nor disturbs this loop.
    std::vector<AnimationEvent> events;
    events.swap(pendingEvents_);
    for (const AnimationEvent& event : events) {
        const bool handled = gameObject()->SendAnimationEvent(event.functionName, event.argument);
        // The insert succeeds only for a name not seen before, so a looping clip warns once per
        // function name. The set survives a change of controller.
        if (!handled && unhandledEvents_.insert(event.functionName).second) {
            Log::Warning("Animation event '{}' on '{}' has no handler", event.functionName, name());
        }
    }
}

// All layers that ask for IK write to the same goals, so a later layer's call can overwrite an
// earlier one's. The goals are begun once, before the first such layer, and solved once after the
// last; with no such layer, neither happens.
void Animator::RunIKPass(Skeleton& bones) {
    bool began = false;
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        if (!controller_->layers()[layer].ikPass) {
            continue;
        }
        if (!began) {
            ik_.BeginPass(bones);
            began = true;
        }
        // The count is read again at each step because a callback may add or remove components.
        // The cast filters out components that are not behaviours.
        for (int i = 0; i < gameObject()->componentCount(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(gameObject()->GetComponentAt(i));
            if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
                behaviour->OnAnimatorIK(static_cast<int>(layer));
            }
        }
    }
    if (began) {
        ik_.Solve(bones, transform().forward());
    }
}

}  // namespace engine
