/*
 * Turns asset names into shared clips and controllers. Both loaders check their map first, then
 * read and parse the JSON under anim/, and store the outcome. Loading a controller calls back into
 * LoadClip, so controllers that name the same clip share one instance.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/store/Files.h"
#include "engine/store/JsonFile.h"
#include "engine/store/OwnedFolder.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

// Names come from data (a controller names its clips), so they are kept inside anim/, and
// files are held to the size of a data file.
std::optional<nlohmann::json> ReadAnimationFile(const std::string& name) {
    const OwnedFolder folder(AssetFolder::Resolve("anim"));
    const std::optional<std::filesystem::path> path = folder.Resolve(name + ".json");
    if (!path) {
        Log::Error("Animation '{}' is not a file of the animation folder", name);
        return std::nullopt;
    }
    ReadResult<std::string> text = Files::ReadText(*path, JsonFile::kMaxBytes);
    if (!text.Ok()) {
        Log::Error("Cannot open animation file {}: {}", path->string(), text.error);
        return std::nullopt;
    }
    std::optional<nlohmann::json> data = ParseJson(text.value);
    if (!data) {
        Log::Error("Animation file {} is not valid JSON", path->string());
    }
    // Text that does not parse leaves this empty, so callers handle it like the failures above.
    return data;
}

}  // namespace

std::shared_ptr<const Clip> AnimationLibrary::LoadClip(const std::string& name) {
    // Tests for the entry, not for a non-null pointer, so a name that failed before returns its
    // stored null at once.
    if (auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    std::shared_ptr<const Clip> loaded;
    if (std::optional<nlohmann::json> data = ReadAnimationFile(name)) {
        if (std::optional<Clip> clip = Clip::FromJson(*data, name)) {
            loaded = std::make_shared<const Clip>(std::move(*clip));
        }
    }
    // Runs after a failure too; the null entry is what stops the next call from reading the file
    // again.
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
        // LoadClip stores each clip as it goes, so the clips loaded here stay cached even if the
        // controller itself turns out invalid.
        loaded = AnimatorController::FromJson(
            *data, name, [this](const std::string& clip) { return LoadClip(clip); });
    }
    controllers_[name] = loaded;
    return loaded;
}

}  // namespace engine
