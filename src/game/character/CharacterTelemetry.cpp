/*
 * Samples a character once per fixed step and writes each sample as a CSV row. Open must succeed
 * before rows appear; until then, or once the character is gone, FixedUpdate does nothing. Speeds
 * come from the change in position between samples, so they show real movement, not requested
 * movement.
 */
#include "game/character/CharacterTelemetry.h"

#include "game/character/ThirdPersonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

namespace game {

CharacterTelemetry::~CharacterTelemetry() {
    Close();
}

bool CharacterTelemetry::Open(const std::string& path, ThirdPersonController* character) {
    // Closes a file left from an earlier Open, whose handle would otherwise leak.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
        engine::Log::Error("Character telemetry: cannot write '{}'", path);
        return false;
    }
    character_ = character;
    std::fputs(kHeader, file_);
    std::fputc('\n', file_);
    return true;
}

std::string CharacterTelemetry::StateName(const engine::Animator& animator) {
    const engine::AnimatorController* controller = animator.controller();
    if (controller == nullptr || controller->layers().empty()) {
        return {};
    }
    // The animator gives just a hash of the state's name, so the readable name is looked up among
    // the base layer's states.
    const int hash = animator.GetCurrentAnimatorStateInfo(0).shortNameHash;
    for (const engine::AnimatorState& state : controller->layers().front().states) {
        if (state.nameHash == hash) {
            return state.name;
        }
    }
    return {};
}

void CharacterTelemetry::FixedUpdate() {
    const ThirdPersonController* character = character_.get();
    if (file_ == nullptr || character == nullptr) {
        return;
    }
    const engine::Vector3 position = character->transform().position();
    const float dt = engine::Time::fixedDeltaTime();
    // The first sample has no predecessor and reports zero travel. Later, 0.1 m in a 0.02 s step
    // gives 5 m/s.
    const engine::Vector3 travel = hasLast_ ? position - lastPosition_ : engine::Vector3(0.0f);
    lastPosition_ = position;
    hasLast_ = true;
    const engine::Animator* animator = character->GetComponent<engine::Animator>();
    const std::string state = animator != nullptr ? StateName(*animator) : std::string();
    const bool crouched = animator != nullptr && animator->GetBool("Agachar");
    const int climbInt = animator != nullptr ? animator->GetInteger("ClimbInt") : 0;
    const bool rolling = animator != nullptr && animator->GetBool("Rolando");
    // The order of the values must match the columns in kHeader.
    const std::string row = fmt::format(
        "{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{},{},{},{},{}\n", engine::Time::fixedTime(),
        position.x, position.y, position.z,
        engine::Magnitude(engine::Vector3(travel.x, 0.0f, travel.z)) / dt, travel.y / dt,
        character->Grounded ? 1 : 0, state, crouched ? 1 : 0, climbInt, rolling ? 1 : 0);
    std::fputs(row.c_str(), file_);
}

void CharacterTelemetry::OnDestroy() {
    Close();
    engine::Behaviour::OnDestroy();
}

void CharacterTelemetry::Close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        // Clearing the handle lets OnDestroy and the destructor both call Close without closing
        // the file twice.
        file_ = nullptr;
    }
}

}  // namespace game
