#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/math/AnimationCurve.h"

namespace engine {

// Curves in data files are arrays of keys: [[time, value], ...] for flat tangents or
// [[time, value, inTangent, outTangent], ...]; the two forms may be mixed.
// A malformed curve gives nullopt and, when error is given, a message naming the bad key.
std::optional<AnimationCurve> CurveFromJson(const nlohmann::json& json,
                                            std::string* error = nullptr);

// Writes the short form when every tangent is zero, the long form otherwise.
nlohmann::json CurveToJson(const AnimationCurve& curve);

}  // namespace engine
