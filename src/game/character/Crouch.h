#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class VelmoInputs;

// The crouch toggle: the animator's "Agachar" and the capsule's size follow
// it. Standing up is refused while something overhead leaves no room for the
// standing capsule.
class Crouch : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> Box;
    // Capsule centres: [0] standing, [1] crouched.
    std::array<engine::Vector3, 2> Chis{};
    // Capsule heights: [0] standing, [1] crouched.
    std::array<float, 2> This{1.8f, 1.1f};
    engine::Ref<engine::CharacterController> Erick;
    int i = 0;
    engine::Ref<game::VelmoInputs> PlayerInput;

    // The crouch button; a set sprint input is cleared on crouching.
    void Crouc();
    // The same toggle without touching the sprint input.
    void Sicroniz();
    // Whether the standing capsule fits where the character is.
    bool RoomToStand() const;

private:
    bool Toggle();
};

}  // namespace game
