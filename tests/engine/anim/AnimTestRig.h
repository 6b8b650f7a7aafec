#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace anim_test {

// A clip that holds each listed bone at one rotation about the right (x)
// axis for its whole length: the simplest pose whose blends can be read back
// as angles.
nlohmann::json HoldClip(const std::map<std::string, float>& pitchByBone, float length = 1.0f,
                        bool loop = true);

// Builds a controller from data, its clips named in `clips`.
std::shared_ptr<const engine::AnimatorController> MakeController(
    const nlohmann::json& controller, const std::map<std::string, nlohmann::json>& clips);

// A character root at the origin facing +z, with a built skeleton and an
// animator playing `controller` (none when null).
struct Character {
    engine::GameObject* root = nullptr;
    engine::Skeleton* skeleton = nullptr;
    engine::Animator* animator = nullptr;

    engine::Transform& bone(engine::HumanBone which) const {
        return *skeleton->GetBoneTransform(which);
    }
    // The bone's local pitch in degrees, signed, for poses made by HoldClip.
    float LocalPitch(engine::HumanBone which) const;
};

Character MakeCharacter(std::shared_ptr<const engine::AnimatorController> controller);

}  // namespace anim_test
