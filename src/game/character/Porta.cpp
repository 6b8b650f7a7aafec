/*
 * Swings a door or trunk hinge between its closed rotation and OpenAngle. SetBool only stores the
 * wanted state and starts the sound; Update does the movement, easing opening_ towards that state
 * each frame.
 */
#include "game/character/Porta.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/math/Quaternion.h"

namespace game {

void Porta::Awake() {
    engine::Behaviour::Awake();
    // The pose at Awake is taken as closed, and later rotations are built from it, so the hinge
    // must be shut at that moment.
    if (Hinge) {
        closedRotation_ = Hinge->localRotation();
    }
}

void Porta::Update() {
    engine::Behaviour::Update();
    const float target = open_ ? 1.0f : 0.0f;
    // At dt 0.02 this covers 12% of the remaining way, so opening goes 0, 0.12, 0.2256 and slows
    // towards the end. Reversing midway continues from the current value.
    opening_ += (target - opening_) * engine::Mathf::Clamp01(kSwingRate * engine::Time::deltaTime());
    if (Hinge) {
        const engine::Vector3 axis = PortaMala ? engine::Vectors::right : engine::Vectors::up;
        Hinge->SetLocalRotation(closedRotation_ * engine::AngleAxis(OpenAngle * opening_, axis));
    }
}

void Porta::SetBool(std::string_view name, bool value) {
    if (name != (PortaMala ? "Porrta" : "Porta")) {
        engine::Log::Warning("Porta: no door bool named \"{}\"", name);
        return;
    }
    // Repeating the current state must not play the sound again.
    if (value == open_) {
        return;
    }
    open_ = value;
    value ? PlayAbrir() : PlayFecha();
}

bool Porta::GetBool(std::string_view name) const {
    return name == (PortaMala ? "Porrta" : "Porta") && open_;
}

void Porta::EnablePorta() {
    // On a component without PortaMala this name does not match, so the call only logs a warning.
    SetBool("Porrta", !open_);
}

void Porta::PlayAbrir() {
    if (Abrir) {
        Abrir->Play();
    }
}

void Porta::PlayFecha() {
    if (Fechar) {
        Fechar->Play();
    }
}

}  // namespace game
