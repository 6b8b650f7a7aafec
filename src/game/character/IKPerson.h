#pragma once

#include "engine/anim/BipedIK.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
class FootIK;
class Transform;
}  // namespace engine

namespace game {

class BzRagdoll;
class InteractionVehicle;
class Intermediary;

// How strongly each limb of the character is pinned to its IK target: every
// frame the weights of both hands, the pelvis and both feet fade towards what
// the five limb flags say, at the rate of the current action, and the foot
// placement follows walking. Animation events flip the flags.
class IKPerson : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> IkBank;
    engine::Ref<engine::Transform> LeftHand;
    engine::Ref<engine::Transform> RightHand;
    engine::Ref<engine::Transform> LeftTarget;
    engine::Ref<engine::Transform> ObjCapacete;
    engine::Ref<engine::Transform> Cabeca;
    bool IKCompleto = false;
    bool BodyCorp = false;
    bool RightArm = false;
    bool LeftArm = false;
    bool RightLag = false;
    bool LeftLag = false;
    float TimeIK = 1.0f;
    float TimeIKBunda = 0.3f;
    float TimeIKTimeIK = 10.0f;
    engine::Ref<engine::BipedIK> IKVolante;
    engine::Ref<game::BzRagdoll> BzRagdoll;
    engine::Ref<game::Intermediary> Intermediary;
    bool OnVehicle = false;
    engine::Ref<engine::FootIK> FootIK;
    engine::Ref<engine::Animator> Box;
    bool Bone = false;
    bool Juliete = true;
    // The enter/exit driver: the current vehicle (its wheelie record sets the riding reach).
    engine::Ref<game::InteractionVehicle> InteractionVehicle;
    float Reach = 0.0f;
    // Last riding reach read from the wheelie record, and the smoothed riding reach.
    float VehicleReach = 0.0f;
    float Isbi = 0.0f;
    bool OnVisera = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The event handlers, callable from code too ("1" sets, anything else clears).
    void OnFootIK(const std::string& argument);
    void BoolIKCompleto(const std::string& argument);
    void BoolBodyCorp(const std::string& argument);
    void BoolRightArm(const std::string& argument);
    void BoolRightLeg(const std::string& argument);
    void BoolLeftLeg(const std::string& argument);
    void IKInteraction(const std::string& argument);
    void BikeUp(const std::string& argument);
    // "flag[,table entry,rate[,body target]]"; malformed lists are logged and ignored.
    void BoolLeftArm(const std::string& argument);
    // The helmet gesture: "0" both hands to the head, "2" the helmet shows
    // or goes, "1" the hands back on the bars; "3" and "4" only set the rate.
    // Any other argument is logged and ignored.
    void Capacete(const std::string& argument);

private:
    using Effector = engine::BipedIK::Effector;

    void RegisterEvents();
    void UpdateFootPlacement();
    void UpdateReach(engine::BipedIK& ik, float dt);
    void UpdateLeftHand(engine::BipedIK& ik, float dt) const;
    void UpdateRightHand(engine::BipedIK& ik, float dt) const;
    void UpdateSolverWeight(engine::BipedIK& ik) const;
    void UpdateBody(engine::BipedIK& ik, float dt) const;
    void UpdateFoot(engine::BipedIK& ik, Effector foot, engine::Limb leg, bool pinned,
                    float dt) const;
    void SetFootIK(bool enabled) const;
};

}  // namespace game
