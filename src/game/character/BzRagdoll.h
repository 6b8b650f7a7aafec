#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
}  // namespace engine

namespace game {

class IKPerson;
class VehicleController;

// The rider's fall: while thrown, walking stops (`Move` false) and the enter
// button is withheld (`BikeRagdoll` false). Walking reads both flags; the
// infraction flags are what the police chaser reads.
class BzRagdoll : public engine::Behaviour {
public:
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
};

}  // namespace game
