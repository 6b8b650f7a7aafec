#pragma once

#include "game/vehicle/EngineConfig.h"
#include "game/vehicle/GearboxConfig.h"
#include "game/vehicle/SteerConfig.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

// The values a tuning field may take.
struct TuningRange {
    float low;
    float high;
};

// Any tuning value: within a million either way, so that nothing read can carry the
// simulation to infinity.
inline constexpr TuningRange kAnyTuning{-1e6f, 1e6f};
inline constexpr TuningRange kNonNegativeTuning{0.0f, 1e6f};

// Reads vehicle tuning from data files. A field that is missing keeps the value it had; one of
// the wrong type or out of its range keeps it too and is named in `problems` with its value, so
// the caller can log them.
class VehicleConfigJson {
public:
    static void Read(const nlohmann::json& json, EngineConfig& config,
                     std::vector<std::string>& problems);
    static void Read(const nlohmann::json& json, SteerConfig& config,
                     std::vector<std::string>& problems);
    static void Read(const nlohmann::json& json, GearboxConfig& config,
                     std::vector<std::string>& problems);

    static void ReadFloat(const nlohmann::json& json, const char* name, float& value,
                          std::vector<std::string>& problems, TuningRange range = kAnyTuning);
    static void ReadBool(const nlohmann::json& json, const char* name, bool& value,
                         std::vector<std::string>& problems);
    static void ReadCurve(const nlohmann::json& json, const char* name,
                          engine::AnimationCurve& value, std::vector<std::string>& problems);
    // A list of at least `minimumCount` values, each within `range`.
    static void ReadFloats(const nlohmann::json& json, const char* name, std::vector<float>& value,
                           std::vector<std::string>& problems, TuningRange range = kAnyTuning,
                           size_t minimumCount = 0);
    // A list of at least `minimumCount` points ([x, y] or [x, y, z]), each number within `range`.
    static void ReadPoints(const nlohmann::json& json, const char* name,
                           std::vector<engine::Vector2>& value, std::vector<std::string>& problems,
                           TuningRange range = kAnyTuning, size_t minimumCount = 0);
    static void ReadPoints(const nlohmann::json& json, const char* name,
                           std::vector<engine::Vector3>& value, std::vector<std::string>& problems,
                           TuningRange range = kAnyTuning, size_t minimumCount = 0);
};

}  // namespace game
