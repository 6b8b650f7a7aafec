#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <optional>

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class RaycastHit;
}  // namespace engine

namespace game {

class IKPerson;
class VehicleController;

// The rider's fall: a crash with the rider seated throws him (the fall clip
// on the animator), takes him off the vehicle as a fall exit, carries him
// along the ground the way the motorcycle went, with his own gravity and
// surface alignment, until the get-up clip gives walking back. No physics
// ragdoll: the carry moves the capsule, so walls stop it, and it stands
// still while the game is paused. While thrown, walking stops (`Move` false)
// and the enter button is withheld (`BikeRagdoll` false). The infraction
// flags are what the police chaser reads.
class BzRagdoll : public engine::Behaviour {
public:
    // Seconds after the throw by which the fall clip must have taken the rider
    // off, and by which he must be walking again; past them the fall finishes itself.
    static constexpr float kExitTimeout = 1.0f;
    static constexpr float kGetUpTimeout = 6.0f;
    // The capsule centre's height while thrown: clear of the motorcycle and the kerbs.
    static constexpr float kThrownCapsuleHeight = 2.0f;

    bool Ragdoll = false;
    bool Move = true;
    engine::Ref<game::IKPerson> IKPerson;
    engine::Ref<game::VehicleController> VehicleController;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::AudioSource> AudioSource;
    float Y = 0.0f;
    bool BikeRagdoll = true;
    float raycastDistance = 2.0f;
    float alignSpeed = 5.0f;
    float positionAdjustSpeed = 5.0f;
    float gravity = 9.81f;
    float fallSpeed = 0.0f;
    bool PMM = false;
    bool PM = false;
    bool boolA = false;
    bool boolB = false;
    bool boolC = false;
    engine::Ref<engine::CharacterController> controller;
    float TimeCharacter = 0.0f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The motorcycle crashed with the rider seated: throw him.
    void Exit();
    // Fall and get-up clip events (callable from code).
    void ExitVehicles();
    void EnterBikeRagdoll();
    void DisableRagdoll();
    void EnableCharacter();

    // Between the throw and walking again.
    bool Falling() const { return falling_; }

private:
    void RegisterEvents();
    bool StillOnVehicle() const;
    void CheckTimeouts(float dt);
    void Carry(float dt);
    void FallAndAlign(float dt);
    void FaceAcross(float dt);
    std::optional<engine::RaycastHit> GroundBelow() const;
    void RestoreCapsule();

    bool falling_ = false;
    bool capsuleRaised_ = false;
    float fallSeconds_ = 0.0f;
    bool timeoutReported_ = false;
};

}  // namespace game
