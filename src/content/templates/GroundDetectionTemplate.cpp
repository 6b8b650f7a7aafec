/*
 * Builds the scene's ground detection object from a JSON file of surface settings. Configure fills
 * the component's list of configs, skipping entries it cannot identify, and AttachSurfaceEffects
 * then walks that list to give each config its particle systems. The order matters: a config added
 * after the effects are attached would have none. An unreadable file is logged and leaves the list
 * empty, but the object is still built.
 */
#include "content/templates/GroundDetectionTemplate.h"

#include "content/art/EffectLooks.h"
#include "game/vehicle/GroundDetection.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/DataFields.h"
#include "engine/store/JsonFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace content {

namespace {

constexpr const char* kGroundFile = "ground/ground-types.json";

// The position in this list is cast straight to a GroundType, so the order must follow the enum:
// "Sand" is found at index 3 and becomes the type with value 3.
constexpr std::array<const char*, 7> kTypeNames = {"Default", "Asphalt", "Ground", "Sand",
                                                   "Gravel",  "Dirt",    "Desert"};

// Gives nothing for a value that is not a string or a name that is not in the list. The match is
// exact, including upper and lower case.
std::optional<game::GroundType> TypeNamed(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < kTypeNames.size(); ++i) {
        if (value.get<std::string>() == kTypeNames[i]) {
            return static_cast<game::GroundType>(i);
        }
    }
    return std::nullopt;
}

// Grip from none to ten times the tyre's own: beyond that a wheel would fling the vehicle.
constexpr float kMaxWheelStiffness = 10.0f;

// Turns one JSON entry into a config, or gives nothing when the entry is not an object or names no
// known type. The other fields are optional: each starts from the value the config already holds.
std::optional<game::GroundConfig> ReadConfig(const engine::DataFields& fields,
                                             const nlohmann::json& config) {
    if (!config.is_object()) {
        return std::nullopt;
    }
    // A missing key yields a null value here, which TypeNamed rejects just as it does an unknown
    // name.
    auto type = TypeNamed(config.value("GroundType", nlohmann::json()));
    if (!type) {
        return std::nullopt;
    }
    game::GroundConfig read;
    read.GroundType = *type;
    // The type's name is both the caption used when the file gives none and the label under which
    // this entry's fields are read. The label is taken before the caption can be replaced.
    read.Caption = kTypeNames[static_cast<size_t>(*type)];
    const engine::DataFields typeFields = fields.In(read.Caption);
    typeFields.Text(config, "Caption", read.Caption);
    typeFields.Number(config, "WheelStiffness", read.WheelStiffness, 0.0f, kMaxWheelStiffness);
    typeFields.Flag(config, "TemperatureDependent", read.TemperatureDependent);
    typeFields.Flag(config, "SpeedDependent", read.SpeedDependent);
    return read;
}

// Reads the file into the component. A root that is not an object counts as unreadable, because
// the lookups below need an object.
void Configure(game::GroundDetection& detection) {
    auto file = engine::JsonFile::Read(engine::AssetFolder::Resolve(kGroundFile));
    if (!file.Ok() || !file.value.is_object()) {
        engine::Log::Error("Ground types: cannot read {}; every surface is the default",
                           kGroundFile);
        return;
    }
    // An absent or unknown default leaves the component's own default type in place.
    if (auto type = TypeNamed(file.value.value("DefaultGroundType", nlohmann::json()))) {
        detection.DefaultGroundType = *type;
    }
    auto configs = file.value.find("Configs");
    if (configs == file.value.end() || !configs->is_array()) {
        return;
    }
    const engine::DataFields fields(kGroundFile);
    // One bad entry is logged and passed over without losing the rest. Entries are kept in file
    // order, and two of the same type are both added.
    for (const auto& entry : *configs) {
        if (auto config = ReadConfig(fields, entry)) {
            detection.Configs.push_back(*config);
        } else {
            engine::Log::Error("Ground types: a config without a known GroundType is skipped");
        }
    }
}

engine::ParticleSystem* AddEffect(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child->AddComponent<engine::ParticleSystem>();
}

// What the tyres throw up: smoke from a skid on asphalt, dust from loose
// ground, a haze of it while just rolling there. One system per look serves
// every wheel of the scene: the particles live in the world.
void AttachSurfaceEffects(engine::GameObject& object, game::GroundDetection& detection) {
    engine::ParticleSystem* smoke = AddEffect(object, "TyreSmoke");
    EffectLooks::TyreSmoke(*smoke);
    engine::ParticleSystem* haze = AddEffect(object, "DustRolling");
    EffectLooks::Dust(*haze, false);
    engine::ParticleSystem* dust = AddEffect(object, "DustSlipping");
    EffectLooks::Dust(*dust, true);
    // Sealed surfaces get smoke on a slip and no idle effect; the loose ones get the haze while
    // rolling and the thicker dust on a slip. A type added to the enum later would fall under
    // default and raise dust.
    for (game::GroundConfig& config : detection.Configs) {
        switch (config.GroundType) {
            case game::GroundType::Default:
            case game::GroundType::Asphalt:
                config.SlipParticles = smoke;
                break;
            default:
                config.IdleParticles = haze;
                config.SlipParticles = dust;
                break;
        }
    }
}

engine::GameObject* Build() {
    engine::GameObject* object = engine::GameObject::Create("GroundDetection");
    auto* detection = object->AddComponent<game::GroundDetection>();
    Configure(*detection);
    AttachSurfaceEffects(*object, *detection);
    return object;
}

}  // namespace

// The template is created on the first call, and later calls return the same object.
const engine::Template& GroundDetectionTemplate() {
    static const engine::Template source("ground-detection", Build);
    return source;
}

}  // namespace content
