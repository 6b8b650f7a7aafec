#include "game/common/B.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/store/JsonFile.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace game {

namespace {

constexpr const char* kSettingsFile = "settings.json";

std::optional<game::Settings>& Cached() {
    static std::optional<game::Settings> settings;
    return settings;
}

TemplateReference ReadTemplate(const nlohmann::json& object, const char* field) {
    auto found = object.find(field);
    if (found == object.end() || !found->is_string()) {
        return {};
    }
    return TemplateReference{found->get<std::string>()};
}

int32_t ReadMask(const nlohmann::json& object, const char* field) {
    auto found = object.find(field);
    return (found != object.end() && found->is_number_integer()) ? found->get<int32_t>() : 0;
}

game::GameSettings ReadGameSettings(const nlohmann::json& json) {
    game::GameSettings settings;
    if (!json.is_object()) {
        return settings;
    }
    if (json.value("EnumMeasurementSystem", std::string("KM")) == "Mile") {
        settings.EnumMeasurementSystem = MeasurementSystem::Mile;
    }
    settings.LayerForAiDetection.value = json.value("LayerForAiDetection", 0);
    auto vehicles = json.find("AvailableVehicles");
    if (vehicles != json.end() && vehicles->is_array()) {
        for (const auto& name : *vehicles) {
            if (name.is_string()) {
                settings.AvailableVehicles.push_back({name.get<std::string>()});
            }
        }
    }
    return settings;
}

game::ResourcesSettings ReadResourcesSettings(const nlohmann::json& json) {
    if (!json.is_object()) {
        return {};
    }
    return {ReadTemplate(json, "PlayerControllerPrefab"),
            ReadTemplate(json, "PlayerControllerPrefab_ForMobile"),
            ReadTemplate(json, "DrivoMainCamera"), ReadTemplate(json, "DefaultGroundDetection")};
}

game::LayerSettings ReadLayerSettings(const nlohmann::json& json) {
    if (!json.is_object()) {
        return {};
    }
    return {ReadMask(json, "ResetCarTrigger"), ReadMask(json, "RoadMask"),
            ReadMask(json, "VehicleMask")};
}

const nlohmann::json& Member(const nlohmann::json& json, const char* name) {
    static const nlohmann::json kNull;
    if (!json.is_object()) {
        return kNull;
    }
    auto found = json.find(name);
    return found == json.end() ? kNull : *found;
}

}  // namespace

game::Settings B::FromJson(const nlohmann::json& json) {
    return {ReadGameSettings(Member(json, "GameSettings")),
            ReadResourcesSettings(Member(json, "ResourcesSettings")),
            ReadLayerSettings(Member(json, "LayerSettings"))};
}

game::Settings& B::Settings() {
    auto& cached = Cached();
    if (!cached) {
        auto file = engine::JsonFile::Read(engine::AssetFolder::Resolve(kSettingsFile));
        if (!file.Ok()) {
            engine::Log::Error("Settings: cannot read {}, using defaults", kSettingsFile);
        }
        cached = FromJson(file.Ok() ? file.value : nlohmann::json::object());
    }
    return *cached;
}

void B::Unload() {
    Cached().reset();
}

}  // namespace game
