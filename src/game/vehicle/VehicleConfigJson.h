#pragma once

#include "game/vehicle/EngineConfig.h"
#include "game/vehicle/GearboxConfig.h"
#include "game/vehicle/SteerConfig.h"

#include "engine/math/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

// Reads vehicle tuning from data files. A field that is missing or of the
// wrong type keeps the value it had; each such field is named in `problems`
// so the caller can log them.
class VehicleConfigJson {
public:
    static void Read(const nlohmann::json& json, EngineConfig& config,
                     std::vector<std::string>& problems);
    static void Read(const nlohmann::json& json, SteerConfig& config,
                     std::vector<std::string>& problems);
    static void Read(const nlohmann::json& json, GearboxConfig& config,
                     std::vector<std::string>& problems);

    static void ReadFloat(const nlohmann::json& json, const char* name, float& value,
                          std::vector<std::string>& problems);
    static void ReadBool(const nlohmann::json& json, const char* name, bool& value,
                         std::vector<std::string>& problems);
    static void ReadCurve(const nlohmann::json& json, const char* name,
                          engine::AnimationCurve& value, std::vector<std::string>& problems);
    static void ReadFloats(const nlohmann::json& json, const char* name, std::vector<float>& value,
                           std::vector<std::string>& problems);
};

}  // namespace game
