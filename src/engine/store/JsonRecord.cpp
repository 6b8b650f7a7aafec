/*
 * Converts between JSON nodes and plain values: booleans, numbers, strings and the maths types.
 * The maths types go through two helpers that pair a member name with a component, so the list of
 * names in each overload is the file format for that type. Floats are written through JsonFloat,
 * and floats are read through the double overload, which filters out non-finite numbers first. The
 * nlohmann adapters at the end call the same overloads.
 */
#include "engine/store/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Component {
    const char* name;
    float value;
};

// Points into the caller's vector, quaternion or colour, so a list of these is good only for the
// call it is passed to.
struct ComponentField {
    const char* name;
    float* field;
};

Json ComponentsToJson(std::initializer_list<Component> components) {
    Json object = Json::object();
    for (const Component& component : components) {
        object[component.name] = JsonFloat(component.value);
    }
    return object;
}

// The result tells only whether the node is an object. For a Vector2 at (5, 6), the node
// {"x":1,"y":"a"} gives (1, 6) and true, and an empty object changes nothing and also gives true.
bool ComponentsFromJson(const Json& node, std::initializer_list<ComponentField> components) {
    if (!node.is_object()) {
        return false;
    }
    for (const ComponentField& component : components) {
        // The result is dropped so that one missing or unfitting component does not stop the ones
        // after it.
        ReadJsonField(node, component.name, *component.field);
    }
    return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    // With exceptions off, a syntax error comes back as a discarded value, which must be checked
    // for before the node is used.
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Prints the float in its shortest round-trip form and parses that text as a double. For 0.3f the
// text is "0.3", which narrows back to the same float, so the double 0.3 is returned instead of
// the widened 0.30000001192.... NaN is unequal to itself, so it fails the comparison and is
// returned simply widened.
double JsonFloat(float value) {
    char text[32];
    std::to_chars_result written = std::to_chars(text, text + sizeof(text), value);
    double shortest = 0.0;
    std::from_chars_result read = std::from_chars(text, written.ptr, shortest);
    bool exact = written.ec == std::errc() && read.ec == std::errc() &&
                 static_cast<float>(shortest) == value;
    return exact ? shortest : static_cast<double>(value);
}

bool ReadJsonValue(const Json& node, bool& out) {
    if (!node.is_boolean()) {
        return false;
    }
    out = node.get<bool>();
    return true;
}

// A literal too large for a double parses as infinity, which JSON cannot write back.
bool ReadJsonValue(const Json& node, double& out) {
    if (!node.is_number() || !std::isfinite(node.get<double>())) {
        return false;
    }
    out = node.get<double>();
    return true;
}

bool ReadJsonValue(const Json& node, float& out) {
    double value = 0.0;
    // The range is checked before narrowing because the float maximum is about 3.4e38: a node
    // holding 1e39 is a fine double but has no finite float, so it is refused and the caller's
    // value stays.
    if (!ReadJsonValue(node, value) || std::abs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadJsonValue(const Json& node, std::string& out) {
    if (!node.is_string()) {
        return false;
    }
    out = node.get<std::string>();
    return true;
}

bool ReadJsonValue(const Json& node, Vector2& out) {
    return ComponentsFromJson(node, {{"x", &out.x}, {"y", &out.y}});
}

bool ReadJsonValue(const Json& node, Vector3& out) {
    return ComponentsFromJson(node, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}});
}

bool ReadJsonValue(const Json& node, Vector4& out) {
    return ComponentsFromJson(node, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}, {"w", &out.w}});
}

bool ReadJsonValue(const Json& node, Quaternion& out) {
    return ComponentsFromJson(node, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}, {"w", &out.w}});
}

bool ReadJsonValue(const Json& node, Color& out) {
    return ComponentsFromJson(node, {{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}});
}

Json ToJsonValue(const Vector2& value) {
    return ComponentsToJson({{"x", value.x}, {"y", value.y}});
}

Json ToJsonValue(const Vector3& value) {
    return ComponentsToJson({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

Json ToJsonValue(const Vector4& value) {
    return ComponentsToJson({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

Json ToJsonValue(const Quaternion& value) {
    return ComponentsToJson({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

Json ToJsonValue(const Color& value) {
    return ComponentsToJson({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

}  // namespace engine

namespace nlohmann {

// The conversions nlohmann-json looks for delegate to the engine's, so both routes agree.
void adl_serializer<engine::Vector2>::to_json(json& json, const engine::Vector2& value) {
    json = engine::ToJsonValue(value);
}

void adl_serializer<engine::Vector2>::from_json(const json& json, engine::Vector2& value) {
    // The result is dropped, here and in the adapters below, so a node that is not an object
    // leaves the value as it was and raises no exception.
    engine::ReadJsonValue(json, value);
}

void adl_serializer<engine::Vector3>::to_json(json& json, const engine::Vector3& value) {
    json = engine::ToJsonValue(value);
}

void adl_serializer<engine::Vector3>::from_json(const json& json, engine::Vector3& value) {
    engine::ReadJsonValue(json, value);
}

void adl_serializer<engine::Vector4>::to_json(json& json, const engine::Vector4& value) {
    json = engine::ToJsonValue(value);
}

void adl_serializer<engine::Vector4>::from_json(const json& json, engine::Vector4& value) {
    engine::ReadJsonValue(json, value);
}

void adl_serializer<engine::Quaternion>::to_json(json& json, const engine::Quaternion& value) {
    json = engine::ToJsonValue(value);
}

void adl_serializer<engine::Quaternion>::from_json(const json& json, engine::Quaternion& value) {
    engine::ReadJsonValue(json, value);
}

void adl_serializer<engine::Color>::to_json(json& json, const engine::Color& value) {
    json = engine::ToJsonValue(value);
}

void adl_serializer<engine::Color>::from_json(const json& json, engine::Color& value) {
    engine::ReadJsonValue(json, value);
}

}  // namespace nlohmann
