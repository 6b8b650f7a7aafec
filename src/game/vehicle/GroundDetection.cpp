/*
 * Keeps one shared config per surface kind and remembers which ground entity each object carries.
 * AwakeSingleton fills the table and the default config, which ConfigOf then falls back on for
 * kinds without an entry. The static getters go through the scene's instance, and those that
 * return a config give an empty one instead of null when there is no instance.
 * GetDefaultGroundConfig is the one that can create the instance; the others log its absence once
 * and carry on.
 */
#include "game/vehicle/GroundDetection.h"

#include "game/common/B.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Without ground detection every wheel asks each step; one line per missing
// spell is enough to tell the level designer.
bool reportedMissing = false;

// Builds a new config from the field defaults on each call: kind Default, no particles, stiffness
// 1.
std::shared_ptr<const GroundConfig> EmptyConfig() {
    return std::make_shared<const GroundConfig>();
}

}  // namespace

void GroundDetection::AwakeSingleton() {
    reportedMissing = false;
    for (const auto& config : Configs) {
        // The first config of a kind wins; a later duplicate is logged and dropped.
        if (configsDict_.contains(config.GroundType)) {
            engine::Log::Error("Has duplicate type configs");
            continue;
        }
        configsDict_.emplace(config.GroundType, std::make_shared<const GroundConfig>(config));
    }
    // Must follow the loop, since it looks in the filled table. If DefaultGroundType has no entry,
    // the default becomes an empty config.
    defaultGroundConfig_ = ConfigOf(DefaultGroundType);
}

std::shared_ptr<const GroundConfig> GroundDetection::ConfigOf(game::GroundType type) const {
    auto found = configsDict_.find(type);
    if (found != configsDict_.end()) {
        return found->second;
    }
    return defaultGroundConfig_ ? defaultGroundConfig_ : EmptyConfig();
}

IGroundEntity* GroundDetection::EntityOf(engine::GameObject& object) {
    // A null result is stored too, so an object without a ground entity is not searched again, and
    // an entity added to it after the first lookup is not noticed.
    auto [entry, added] = groundsDictionary_.try_emplace(object.GetInstanceID());
    if (added) {
        entry->second = object.GetComponent<IGroundEntity>();
    }
    return entry->second.get();
}

GroundDetection* GroundDetection::RequireInstance() {
    GroundDetection* instance = Instance();
    if (instance == nullptr && !reportedMissing) {
        engine::Log::Error("Scene without GroundDetection");
        reportedMissing = true;
    }
    return instance;
}

std::shared_ptr<const GroundConfig> GroundDetection::GetDefaultGroundConfig() {
    if (Instance() == nullptr) {
        const engine::Template* source = B::ResourcesSettings().DefaultGroundDetection.get();
        if (source == nullptr) {
            engine::Log::Error("Scene without GroundDetection");
            return EmptyConfig();
        }
        Instantiate(*source);
        engine::Log::Info("GroundDetection has been created");
    }
    // Asks again because the instance may have been created just above; it can still be null if
    // the template did not provide one.
    GroundDetection* instance = Instance();
    return (instance && instance->defaultGroundConfig_) ? instance->defaultGroundConfig_
                                                        : EmptyConfig();
}

std::shared_ptr<const GroundConfig> GroundDetection::GetGroundConfig(game::GroundType type) {
    GroundDetection* instance = RequireInstance();
    return instance ? instance->ConfigOf(type) : EmptyConfig();
}

IGroundEntity* GroundDetection::GetGroundEntity(engine::GameObject* object) {
    GroundDetection* instance = RequireInstance();
    if (instance == nullptr || object == nullptr) {
        return nullptr;
    }
    return instance->EntityOf(*object);
}

}  // namespace game
