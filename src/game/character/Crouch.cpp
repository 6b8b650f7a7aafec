/*
 * Switches the character between standing and crouching, keeping the animator's "Agachar" flag,
 * the index i and the capsule's size in step. Entry 0 of Chis and This holds the standing centre
 * and height, entry 1 the crouched ones. Standing up is refused when something is overhead.
 */
#include "game/character/Crouch.h"

#include "game/character/VelmoInputs.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

// A little narrower than the capsule, so walls beside it do not count as a ceiling.
constexpr float kProbeRadiusShare = 0.9f;

}  // namespace

void Crouch::Crouc() {
    // Sprint is dropped only when the toggle worked and ended in a crouch.
    if (Toggle() && i == 1 && PlayerInput) {
        PlayerInput->sprint = false;
    }
}

void Crouch::Sicroniz() {
    Toggle();
}

bool Crouch::RoomToStand() const {
    const engine::CharacterController* capsule = Erick.get();
    if (capsule == nullptr) {
        return true;
    }
    const engine::Transform& body = capsule->transform();
    const float radius = capsule->radius() * kProbeRadiusShare;
    // From the top of the current capsule up to where the standing one would reach.
    const float currentTop = capsule->center().y + capsule->height() * 0.5f;
    const float standingTop = Chis[0].y + This[0] * 0.5f;
    // For example, a crouched top at 1.2 and a standing top at 1.8 need 0.6 of free height plus
    // the skin.
    const float rise = standingTop - currentTop + capsule->skinWidth();
    if (rise <= 0.0f) {
        return true;
    }
    // One radius below the current top, so the sphere starts inside the capsule and sweeps just
    // the added height.
    const engine::Vector3 start =
        body.position() + engine::Vector3(0.0f, currentTop - radius, 0.0f);
    engine::RaycastHit hit;
    // The capsule's own layer is masked out, or the character could block himself.
    return !engine::Physics::SphereCast(
        start, radius, engine::Vectors::up, hit, rise,
        engine::Physics::kDefaultMask & ~(1 << capsule->gameObject()->layer()));
}

bool Crouch::Toggle() {
    engine::Animator* animator = Box.get();
    engine::CharacterController* capsule = Erick.get();
    if (animator == nullptr || capsule == nullptr) {
        engine::Log::Warning("Crouch: no animator or capsule to crouch with");
        return false;
    }
    // The animator's flag decides the current posture; i is derived from it.
    const bool crouching = !animator->GetBool("Agachar");
    if (!crouching && !RoomToStand()) {
        engine::Log::Info("Crouch: no room to stand up here");
        return false;
    }
    animator->SetBool("Agachar", crouching);
    i = crouching ? 1 : 0;
    capsule->SetCenter(Chis[i]);
    capsule->SetHeight(This[i]);
    return true;
}

}  // namespace game
