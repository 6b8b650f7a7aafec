#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class AudioListener;
class CharacterController;
class GameObject;
class PlayerInput;
class Transform;
}  // namespace engine

namespace game {

class BzRagdoll;
class FirstPerson;
class IKPerson;
class InteractionVehicle;
class ThirdPersonController;
class VelmoInputs;

// The reference record of a character template: where its parts are, for the
// mediator to hand on when it binds the character.
class Play : public engine::Component {
public:
    engine::Ref<engine::Transform> RightFoot;
    engine::Ref<engine::Transform> LeftFoot;
    engine::Ref<game::IKPerson> IKperson;
    engine::Ref<game::FirstPerson> First;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> Head_end;
    engine::Ref<engine::Transform> Hips;
    // The first-person camera's anchor on the character.
    engine::Ref<engine::Transform> FirstPerson;
    // The camera follow target; its parent is the character camera's root.
    engine::Ref<engine::Transform> PlayerRoot;
    engine::Ref<engine::Transform> hipIKTarget;
    engine::Ref<engine::Transform> PlayerRootThird;
    engine::Ref<engine::Transform> PlayerRootFirst;
    engine::Ref<engine::Transform> CarRoot;
    engine::Ref<engine::Transform> PhotoRoot;
    engine::Ref<game::ThirdPersonController> ThirdPersonController;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<game::VelmoInputs> VelmoInputs;
    engine::Ref<engine::PlayerInput> PlayerInput;
    engine::Ref<engine::AudioListener> AudioListener;
    engine::Ref<game::BzRagdoll> BzRagdoll;
    engine::Ref<game::InteractionVehicle> InteractionVehicle;

    // Puts `pai` and everything below it on the named layer; an unknown name
    // is logged and changes nothing.
    static void DefinirCamadaParaFilhos(engine::Transform& pai, std::string_view nomeCamada);
};

}  // namespace game
