#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

// A value in a data file that is no number, or a number outside the range its reader allows
// (a length of 1e300 would become infinity once narrowed to a float). Readers that parse by
// exceptions catch it with the JSON library's own errors, of which it is one; the message names
// the field and the value as the file has it.
class JsonNumberError : public nlohmann::json::exception {
public:
    explicit JsonNumberError(const std::string& message)
        : nlohmann::json::exception(kId, message.c_str()) {}

private:
    // Beside the library's own numbers for its errors.
    static constexpr int kId = 900;
};

// The JSON value `node` as a float within [low, high], or a JsonNumberError naming `field`.
float JsonFloatIn(const nlohmann::json& node, std::string_view field, float low, float high);
// Member `field` of `object` within [low, high]; `fallback` when the member is absent.
float JsonMemberFloatIn(const nlohmann::json& object, std::string_view field, float fallback,
                        float low, float high);

// A value as the file wrote it, shortened so that a huge or binary value is not echoed whole.
std::string JsonValueForLog(const nlohmann::json& value);

}  // namespace engine
