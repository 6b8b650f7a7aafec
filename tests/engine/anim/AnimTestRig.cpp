/*
 * Builds small animation setups from JSON held in memory and reads the resulting pose back as an
 * angle. HoldClip makes the clip data, MakeController parses it and offers the clips by name to
 * the controller, and MakeCharacter puts a skeleton and an animator on a new object. Once the
 * animator has run, LocalPitch recovers the degrees that went into the clip.
 */
#include "AnimTestRig.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace anim_test {

nlohmann::json HoldClip(const std::map<std::string, float>& pitchByBone, float length, bool loop) {
    nlohmann::json bones = nlohmann::json::object();
    for (const auto& [bone, pitch] : pitchByBone) {
        bones[bone] = {pitch, 0.0f, 0.0f};
    }
    // A single pose at time 0 leaves nothing to blend towards within the clip, so the bones keep
    // their angle for its whole length.
    return {{"length", length}, {"loop", loop}, {"poses", {{{"time", 0.0f}, {"bones", bones}}}}};
}

std::shared_ptr<const engine::AnimatorController> MakeController(
    const nlohmann::json& controller, const std::map<std::string, nlohmann::json>& clips) {
    std::map<std::string, std::shared_ptr<const engine::Clip>> made;
    for (const auto& [name, data] : clips) {
        // Data that does not parse is left out, so the lookup answers null for it, just as for an
        // unknown name.
        if (std::optional<engine::Clip> clip = engine::Clip::FromJson(data, name)) {
            made[name] = std::make_shared<const engine::Clip>(std::move(*clip));
        }
    }
    return engine::AnimatorController::FromJson(
        controller, "test", [&](const std::string& name) -> std::shared_ptr<const engine::Clip> {
            auto found = made.find(name);
            return found != made.end() ? found->second : nullptr;
        });
}

float Character::LocalPitch(engine::HumanBone which) const {
    const engine::Quaternion local = bone(which).localRotation();
    // A pitch of 30 degrees turns forward into about (0, -0.5, 0.87), and the arctangent of 0.5
    // over 0.87 gives 30 again.
    const engine::Vector3 forward = local * engine::Vectors::forward;
    // Positive pitch tips forward down (towards -y).
    return engine::Mathf::Atan2(-forward.y, forward.z) * engine::Mathf::Rad2Deg;
}

Character MakeCharacter(std::shared_ptr<const engine::AnimatorController> controller) {
    Character character;
    character.root = engine::GameObject::Create("Character");
    character.skeleton = character.root->AddComponent<engine::Skeleton>();
    character.skeleton->Build();
    if (controller != nullptr) {
        character.animator = character.root->AddComponent<engine::Animator>();
        character.animator->SetController(std::move(controller));
    }
    return character;
}

}  // namespace anim_test
