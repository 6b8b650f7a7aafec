/*
 * Reads range-checked floats from JSON, throwing JsonNumberError on bad values, and renders values
 * for error messages.
 */
#include "engine/math/JsonNumberError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

float JsonFloatIn(const nlohmann::json& node, std::string_view field, float low, float high) {
    // The 0.0 only keeps get from throwing its own error; the check below still rejects a
    // non-number.
    const double value = node.is_number() ? node.get<double>() : 0.0;
    if (!node.is_number() || !(value >= low && value <= high)) {
        throw JsonNumberError(fmt::format("field '{}' is {}, expected a number from {} to {}",
                                          field, JsonValueForLog(node), low, high));
    }
    return static_cast<float>(value);
}

float JsonMemberFloatIn(const nlohmann::json& object, std::string_view field, float fallback,
                        float low, float high) {
    // A non-object counts as lacking the member, but a member present as null throws.
    if (!object.is_object()) {
        return fallback;
    }
    const auto member = object.find(field);
    return member == object.end() ? fallback : JsonFloatIn(*member, field, low, high);
}

std::string JsonValueForLog(const nlohmann::json& value) {
    constexpr size_t kMaxCharacters = 40;
    // ASCII escapes let the cut below fall anywhere without splitting a UTF-8 character; replace
    // keeps invalid UTF-8 from throwing.
    std::string text = value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxCharacters) {
        text.resize(kMaxCharacters);
        text += "...";
    }
    return text;
}

}  // namespace engine
