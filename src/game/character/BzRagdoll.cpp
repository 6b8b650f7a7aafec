#include "game/character/BzRagdoll.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"

namespace game {

void BzRagdoll::Awake() {
    engine::Behaviour::Awake();
    controller = GetComponent<engine::CharacterController>();
    if (!Anim) {
        Anim = GetComponent<engine::Animator>();
    }
}

}  // namespace game
