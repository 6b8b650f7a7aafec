/*
 * Loads the settings JSON into typed structs and keeps a single cached copy. The first Settings
 * call reads the file and passes it to FromJson, which hands each top-level section to its own
 * reader. Later calls return the same object by reference, so a change made through it is seen by
 * other callers until Unload.
 */
#include "game/common/B.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/store/DataFields.h"
#include "engine/store/JsonFile.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr const char* kSettingsFile = "settings.json";

// An empty optional means not loaded yet; the local static is built on first call, whatever the
// order of static initialisation.
std::optional<game::Settings>& Cached() {
    static std::optional<game::Settings> settings;
    return settings;
}

// Object layers are numbered 0 to 31.
constexpr int kHighestLayer = 31;

TemplateReference ReadTemplate(const engine::DataFields& fields, const nlohmann::json& object,
                               const char* field) {
    // Only the name is kept, so the template itself may be registered after the settings are read.
    TemplateReference reference;
    fields.Text(object, field, reference.name);
    return reference;
}

int32_t ReadMask(const engine::DataFields& fields, const nlohmann::json& object,
                 const char* field) {
    int mask = 0;
    // The full signed range is allowed because a mask with bit 31 set is a negative number.
    fields.Integer(object, field, mask, std::numeric_limits<int32_t>::min(),
                   std::numeric_limits<int32_t>::max());
    return mask;
}

game::GameSettings ReadGameSettings(const engine::DataFields& fields, const nlohmann::json& json) {
    game::GameSettings settings;
    std::string measurement = "KM";
    fields.Choice(json, "EnumMeasurementSystem", measurement, {"KM", "Mile"});
    if (measurement == "Mile") {
        settings.EnumMeasurementSystem = MeasurementSystem::Mile;
    }
    fields.Integer(json, "LayerForAiDetection", settings.LayerForAiDetection.value, 0,
                   kHighestLayer);
    std::vector<std::string> vehicles;
    // A list that cannot be read is reported only when the field is present; a missing one just
    // leaves the list empty.
    if (engine::ReadJsonField(json, "AvailableVehicles", vehicles)) {
        for (std::string& name : vehicles) {
            settings.AvailableVehicles.push_back({std::move(name)});
        }
    } else if (json.is_object() && json.contains("AvailableVehicles")) {
        fields.Report("AvailableVehicles", json["AvailableVehicles"], "a list of names");
    }
    return settings;
}

game::ResourcesSettings ReadResourcesSettings(const engine::DataFields& fields,
                                              const nlohmann::json& json) {
    // The values are matched to the struct's members by position, and they share one type, so a
    // swapped pair would still compile.
    return {ReadTemplate(fields, json, "PlayerControllerPrefab"),
            ReadTemplate(fields, json, "PlayerControllerPrefab_ForMobile"),
            ReadTemplate(fields, json, "DrivoMainCamera"),
            ReadTemplate(fields, json, "DefaultGroundDetection")};
}

game::LayerSettings ReadLayerSettings(const engine::DataFields& fields,
                                      const nlohmann::json& json) {
    return {ReadMask(fields, json, "ResetCarTrigger"), ReadMask(fields, json, "RoadMask"),
            ReadMask(fields, json, "VehicleMask")};
}

const nlohmann::json& Member(const nlohmann::json& json, const char* name) {
    // Static, so that the returned reference outlives the call; a missing section reads as null
    // and its fields keep their defaults.
    static const nlohmann::json kNull;
    if (!json.is_object()) {
        return kNull;
    }
    auto found = json.find(name);
    return found == json.end() ? kNull : *found;
}

}  // namespace

game::Settings B::FromJson(const nlohmann::json& json) {
    const engine::DataFields fields(kSettingsFile);
    return {
        ReadGameSettings(fields.In("GameSettings"), Member(json, "GameSettings")),
        ReadResourcesSettings(fields.In("ResourcesSettings"), Member(json, "ResourcesSettings")),
        ReadLayerSettings(fields.In("LayerSettings"), Member(json, "LayerSettings"))};
}

game::Settings& B::Settings() {
    auto& cached = Cached();
    if (!cached) {
        auto file = engine::JsonFile::Read(engine::AssetFolder::Resolve(kSettingsFile));
        if (!file.Ok()) {
            engine::Log::Error("Settings: cannot read {}, using defaults", kSettingsFile);
        }
        // After a failed read the defaults are cached too, so the error is logged once per load
        // and not on each access.
        cached = FromJson(file.Ok() ? file.value : nlohmann::json::object());
    }
    return *cached;
}

void B::Unload() {
    // References obtained from Settings() before this point are no longer valid.
    Cached().reset();
}

}  // namespace game
