/*
 * Creates the ground detection object and fills its surface configs from a JSON file. Each array
 * entry is checked on its own, so one bad entry is logged and dropped while the rest still load.
 * An unreadable file leaves the component as it was constructed.
 */
#include "content/templates/GroundDetectionTemplate.h"

#include "game/vehicle/GroundDetection.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/JsonFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace content {

namespace {

constexpr const char* kGroundFile = "ground/ground-types.json";

// The position in this array is the numeric value of game::GroundType, since TypeNamed casts the
// index. Keep the order in step with the enum.
constexpr std::array<const char*, 7> kTypeNames = {"Default", "Asphalt", "Ground", "Sand",
                                                   "Gravel",  "Dirt",    "Desert"};

// Matches the exact spelling, case included: "Gravel" is found at index 4 and becomes the ground
// type with value 4. Other strings and values that are not strings give nullopt.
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

// A missing key and a value that is not a boolean both count as false, so a number 1 does not
// switch a flag on.
bool Flag(const nlohmann::json& config, const char* name) {
    auto found = config.find(name);
    return found != config.end() && found->is_boolean() && found->get<bool>();
}

std::optional<game::GroundConfig> ReadConfig(const nlohmann::json& config) {
    if (!config.is_object()) {
        return std::nullopt;
    }
    // A missing key yields a null value here, which TypeNamed rejects like any unknown name. The
    // object check above must come first, because value() throws on other JSON types.
    auto type = TypeNamed(config.value("GroundType", nlohmann::json()));
    if (!type) {
        return std::nullopt;
    }
    game::GroundConfig read;
    read.GroundType = *type;
    // The type's name serves as the caption unless the entry has a string of its own. A missing
    // stiffness likewise keeps the default of GroundConfig.
    read.Caption = kTypeNames[static_cast<size_t>(*type)];
    if (auto caption = config.find("Caption"); caption != config.end() && caption->is_string()) {
        read.Caption = caption->get<std::string>();
    }
    if (auto stiffness = config.find("WheelStiffness");
        stiffness != config.end() && stiffness->is_number()) {
        read.WheelStiffness = stiffness->get<float>();
    }
    read.TemperatureDependent = Flag(config, "TemperatureDependent");
    read.SpeedDependent = Flag(config, "SpeedDependent");
    return read;
}

void Configure(game::GroundDetection& detection) {
    auto file = engine::JsonFile::Read(engine::AssetFolder::Resolve(kGroundFile));
    if (!file.Ok() || !file.value.is_object()) {
        engine::Log::Error("Ground types: cannot read {}; every surface is the default",
                           kGroundFile);
        return;
    }
    if (auto type = TypeNamed(file.value.value("DefaultGroundType", nlohmann::json()))) {
        detection.DefaultGroundType = *type;
    }
    // A file without a Configs array is accepted silently; a default type read above still
    // applies.
    auto configs = file.value.find("Configs");
    if (configs == file.value.end() || !configs->is_array()) {
        return;
    }
    for (const auto& entry : *configs) {
        if (auto config = ReadConfig(entry)) {
            detection.Configs.push_back(*config);
        } else {
            engine::Log::Error("Ground types: a config without a known GroundType is skipped");
        }
    }
}

engine::GameObject* Build() {
    engine::GameObject* object = engine::GameObject::Create("GroundDetection");
    Configure(*object->AddComponent<game::GroundDetection>());
    return object;
}

}  // namespace

const engine::Template& GroundDetectionTemplate() {
    static const engine::Template source("ground-detection", Build);
    return source;
}

}  // namespace content
