/*
 * Converts animation curves to and from JSON key arrays. Reading checks the outer array, then
 * turns each entry into a Keyframe; the first failure fills a shared problem string, which ends
 * the loop and fails the whole read, so no partial curve is returned. Writing picks one key form
 * for the whole curve.
 */
#include "engine/math/AnimationCurveJson.h"

#include "engine/math/JsonNumberError.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Curves are sampled and multiplied by tuning values; far beyond any real tuning, a key
// would only carry the product to infinity.
constexpr double kMaxKeyMagnitude = 1e6;

// Compares as double, before any narrowing to float; NaN fails the comparison and is rejected too.
bool FitsInFloat(const nlohmann::json& number) {
    const double value = number.get<double>();
    return std::abs(value) <= kMaxKeyMagnitude;
}

// Reads one key, or returns a description of what is wrong with it.
std::optional<Keyframe> KeyFromJson(const nlohmann::json& entry, std::size_t index,
                                    std::string& problem) {
    const std::string name = "key " + std::to_string(index);
    if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) {
        problem = name + " must be [time, value] or [time, value, inTangent, outTangent], got " +
                  JsonValueForLog(entry);
        return std::nullopt;
    }
    // Entries left out stay zero, so [2, 5] becomes time 2, value 5 with both tangents 0.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (!entry[i].is_number() || !FitsInFloat(entry[i])) {
            problem = name + " entry " + std::to_string(i) +
                      " must be a number from -1e6 to 1e6, got " + JsonValueForLog(entry[i]);
            return std::nullopt;
        }
        numbers[i] = entry[i].get<float>();
    }
    return Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A single sloped tangent is enough to put every key in the long form.
bool HasOnlyFlatTangents(const AnimationCurve& curve) {
    for (const Keyframe& key : curve.keys()) {
        if (key.inTangent != 0.0f || key.outTangent != 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<AnimationCurve> CurveFromJson(const nlohmann::json& json, std::string* error) {
    std::string problem;
    std::vector<Keyframe> keys;
    if (!json.is_array()) {
        problem = "a curve must be an array of keys, got " + JsonValueForLog(json);
    } else {
        keys.reserve(json.size());
        // KeyFromJson must set problem whenever it returns nullopt, or the bad key would be
        // dropped silently.
        for (std::size_t i = 0; i < json.size() && problem.empty(); ++i) {
            if (const std::optional<Keyframe> key = KeyFromJson(json[i], i, problem)) {
                keys.push_back(*key);
            }
        }
    }
    if (!problem.empty()) {
        if (error != nullptr) {
            *error = problem;
        }
        return std::nullopt;
    }
    return AnimationCurve(std::move(keys));
}

nlohmann::json CurveToJson(const AnimationCurve& curve) {
    const bool shortForm = HasOnlyFlatTangents(curve);
    // Starting from an explicit array makes a curve without keys come out as [] rather than null,
    // which CurveFromJson refuses.
    nlohmann::json json = nlohmann::json::array();
    for (const Keyframe& key : curve.keys()) {
        if (shortForm) {
            json.push_back({key.time, key.value});
        } else {
            json.push_back({key.time, key.value, key.inTangent, key.outTangent});
        }
    }
    return json;
}

}  // namespace engine
