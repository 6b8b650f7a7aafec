#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIK.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/LayerPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Skeleton;
class Transform;

// Plays an AnimatorController on the Skeleton of its object (or of a child).
// Each frame, after Update: state machines, the blended pose of all layers,
// root motion, clip events, then the IK pass (OnAnimatorIK on the object's
// behaviours for each layer that asks for it) and the IK goals.
class Animator : public Behaviour {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Loads anim/<name>.json through the AnimationLibrary; false (logged) on failure.
    bool LoadController(const std::string& name);
    const AnimatorController* controller() const { return controller_.get(); }

    static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when absent.
    int GetLayerIndex(std::string_view layerName) const;
    // The base layer always plays at full weight.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // During a cross-fade the current state is the one fading out.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void CrossFade(std::string_view stateName, float durationSeconds, int layer = 0);

    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    // The root travel of the last frame, in world space, whether applied or not.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    Transform* GetBoneTransform(HumanBone bone) const;
    bool isHuman() const;

    // IK pass: meant to be called from OnAnimatorIK, every frame they apply.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, Vector3 position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    void SetLookAtPosition(Vector3 position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);

    void OnEnable() override;
    void OnDisable() override;

    // One frame of animation; the AnimationSystem calls it.
    void Evaluate(float deltaTime);

private:
    Skeleton* skeleton() const;
    bool ValidLayer(int layer) const;
    void ComposePose(Pose& pose) const;
    void ApplyPose(const Pose& pose, Skeleton& bones) const;
    void ApplyRootMotion();
    void RunIKPass(Skeleton& bones);
    void SendEvents();

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorParameters parameters_;
    std::vector<LayerPlayer> layers_;
    std::vector<float> layerWeights_;
    std::vector<AnimationEvent> pendingEvents_;
    std::unordered_set<std::string> unhandledEvents_;
    AnimatorIK ik_;
    mutable Ref<Skeleton> skeleton_;
    Vector3 deltaPosition_{0.0f};
    Quaternion deltaRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
};

}  // namespace engine
