#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Lets nlohmann-json convert the maths types directly (json = vector, json.get<Vector3>()).
namespace nlohmann {

template <>
struct adl_serializer<engine::Vector2> {
    static void to_json(json& json, const engine::Vector2& value);
    static void from_json(const json& json, engine::Vector2& value);
};

template <>
struct adl_serializer<engine::Vector3> {
    static void to_json(json& json, const engine::Vector3& value);
    static void from_json(const json& json, engine::Vector3& value);
};

template <>
struct adl_serializer<engine::Vector4> {
    static void to_json(json& json, const engine::Vector4& value);
    static void from_json(const json& json, engine::Vector4& value);
};

template <>
struct adl_serializer<engine::Quaternion> {
    static void to_json(json& json, const engine::Quaternion& value);
    static void from_json(const json& json, engine::Quaternion& value);
};

template <>
struct adl_serializer<engine::Color> {
    static void to_json(json& json, const engine::Color& value);
    static void from_json(const json& json, engine::Color& value);
};

}  // namespace nlohmann

// Plain records to and from JSON text.
//
// A record opts in with two functions beside it, found by argument-dependent lookup:
//
//     void to_json(engine::Json& json, const HudLayout& layout) {
//         engine::WriteJsonField(json, "scale", layout.scale);
//         engine::WriteJsonField(json, "positions", layout.positions);
//     }
//     void from_json(const engine::Json& json, HudLayout& layout) {
//         engine::ReadJsonField(json, "scale", layout.scale);
//         engine::ReadJsonField(json, "positions", layout.positions);
//     }
//
// Reading is tolerant: a missing member, or one of a type that does not fit the field, leaves
// the field at the value it had (its default), and unknown members are ignored. Nothing here
// throws, whatever the text holds.
namespace engine {

using Json = nlohmann::json;

// Nothing when the text is not one complete JSON document.
std::optional<Json> ParseJson(std::string_view text);

// Compact text, or indented by `indent` spaces per level. Invalid UTF-8 in strings is replaced
// rather than refused, so serialising never fails.
std::string DumpJson(const Json& json, int indent = -1);

// The double to store for a float: its shortest decimal form when that reads back as the same
// float, so files say 0.1 rather than 0.10000000149011612.
double JsonFloat(float value);

// One overload per kind of value. Each returns false, leaving `out` as it was, when the node
// does not hold that kind of value.
bool ReadJsonValue(const Json& node, bool& out);
bool ReadJsonValue(const Json& node, float& out);
bool ReadJsonValue(const Json& node, double& out);
bool ReadJsonValue(const Json& node, std::string& out);
// Vectors and quaternions are objects {"x":…,"y":…,"z":…[,"w":…]}; missing components keep
// their value.
bool ReadJsonValue(const Json& node, Vector2& out);
bool ReadJsonValue(const Json& node, Vector3& out);
bool ReadJsonValue(const Json& node, Vector4& out);
bool ReadJsonValue(const Json& node, Quaternion& out);
// Colours are objects {"r":…,"g":…,"b":…,"a":…}.
bool ReadJsonValue(const Json& node, Color& out);

// Integers accept any JSON number that fits the type; a fraction is cut towards zero.
template <std::integral T>
requires(!std::same_as<T, bool>) bool ReadJsonValue(const Json& node, T& out) {
    std::optional<std::int64_t> whole;
    if (node.is_number_unsigned()) {
        std::uint64_t value = node.get<std::uint64_t>();
        if (!std::in_range<T>(value)) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
    if (node.is_number_integer()) {
        whole = node.get<std::int64_t>();
    } else if (node.is_number_float()) {
        double value = node.get<double>();
        // Both bounds are exact powers of two, so the comparison itself cannot round.
        if (!(value > -0x1p63 && value < 0x1p63)) {
            return false;
        }
        whole = static_cast<std::int64_t>(value);
    }
    if (!whole || !std::in_range<T>(*whole)) {
        return false;
    }
    out = static_cast<T>(*whole);
    return true;
}

template <typename Record>
requires requires(const Json& node, Record& record) {
    from_json(node, record);
}
bool ReadJsonValue(const Json& node, Record& out) {
    if (!node.is_object()) {
        return false;
    }
    from_json(node, out);
    return true;
}

// A list is read whole or not at all: one unfitting element leaves the field as it was.
template <typename T>
bool ReadJsonValue(const Json& node, std::vector<T>& out) {
    if (!node.is_array()) {
        return false;
    }
    std::vector<T> read;
    read.reserve(node.size());
    for (const Json& element : node) {
        T value{};
        if (!ReadJsonValue(element, value)) {
            return false;
        }
        read.push_back(std::move(value));
    }
    out = std::move(read);
    return true;
}

// Reads member `name` of `object` into `field` when it is there and fits; returns whether it
// did.
template <typename T>
bool ReadJsonField(const Json& object, std::string_view name, T& field) {
    if (!object.is_object()) {
        return false;
    }
    auto member = object.find(name);
    if (member == object.end()) {
        return false;
    }
    T read = field;
    if (!ReadJsonValue(*member, read)) {
        return false;
    }
    field = std::move(read);
    return true;
}

inline Json ToJsonValue(float value) {
    return JsonFloat(value);
}
Json ToJsonValue(const Vector2& value);
Json ToJsonValue(const Vector3& value);
Json ToJsonValue(const Vector4& value);
Json ToJsonValue(const Quaternion& value);
Json ToJsonValue(const Color& value);

template <typename T>
Json ToJsonValue(const T& value) {
    return Json(value);
}

template <typename T>
Json ToJsonValue(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& value : values) {
        array.push_back(ToJsonValue(value));
    }
    return array;
}

template <typename T>
void WriteJsonField(Json& object, std::string_view name, const T& value) {
    object[std::string(name)] = ToJsonValue(value);
}

template <typename Record>
std::string ToJsonText(const Record& record, int indent = -1) {
    return DumpJson(ToJsonValue(record), indent);
}

// False, leaving the record as it was, when the text is not JSON or not an object.
template <typename Record>
bool FromJsonText(std::string_view text, Record& record) {
    std::optional<Json> json = ParseJson(text);
    return json && json->is_object() && ReadJsonValue(*json, record);
}

}  // namespace engine
