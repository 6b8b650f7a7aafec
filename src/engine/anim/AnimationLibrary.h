#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/Runtime.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Clips and controllers loaded from the asset folder's anim/ files ("walk"
// is anim/walk.json), each read once per world and shared by every animator.
class AnimationLibrary : public RuntimeService {
public:
    // Null (with the error logged) when the file is missing or invalid; a
    // failed name is not retried, so the error is logged once.
    std::shared_ptr<const Clip> LoadClip(const std::string& name);
    std::shared_ptr<const AnimatorController> LoadController(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace engine
