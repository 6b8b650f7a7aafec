/*
 * Turns asset names into shared, immutable objects through two caches, one for clips and one for
 * controllers. A hit returns the stored pointer; a miss reads and parses the JSON, builds the
 * object and stores the result, null included. Loading a controller calls back into the clip cache
 * for the clips its states name, so controllers that use the same clip share one object.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace engine {
namespace {

std::optional<nlohmann::json> ReadAnimationFile(const std::string& name) {
    const std::filesystem::path path = AssetFolder::Resolve("anim/" + name + ".json");
    std::ifstream file(path);
    if (!file) {
        Log::Error("Cannot open animation file {}", path.string());
        return std::nullopt;
    }
    // The false argument turns parse exceptions off, so malformed text comes back as a discarded
    // value, which the next check catches.
    nlohmann::json data = nlohmann::json::parse(file, nullptr, false);
    if (data.is_discarded()) {
        Log::Error("Animation file {} is not valid JSON", path.string());
        return std::nullopt;
    }
    return data;
}

}  // namespace

std::shared_ptr<const Clip> AnimationLibrary::LoadClip(const std::string& name) {
    if (auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    std::shared_ptr<const Clip> loaded;
    if (std::optional<nlohmann::json> data = ReadAnimationFile(name)) {
        if (std::optional<Clip> clip = Clip::FromJson(*data, name)) {
            loaded = std::make_shared<const Clip>(std::move(*clip));
        }
    }
    clips_[name] = loaded;
    return loaded;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(
    const std::string& name) {
    if (auto found = controllers_.find(name); found != controllers_.end()) {
        return found->second;
    }
    std::shared_ptr<const AnimatorController> loaded;
    if (std::optional<nlohmann::json> data = ReadAnimationFile(name)) {
        loaded = AnimatorController::FromJson(
            *data, name, [this](const std::string& clip) { return LoadClip(clip); });
    }
    controllers_[name] = loaded;
    return loaded;
}

}  // namespace engine
