/*
 * Converts curves to and from JSON arrays of keys. Reading checks each key's shape and number
 * range before narrowing to float and gives up on the whole curve at the first bad key. Writing
 * chooses one form for all keys, so a curve read from mixed forms comes back uniform.
 */
#include "engine/math/AnimationCurveJson.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// A short, printable rendering of bad input for error messages; dump() with replacement
// never throws, even on invalid UTF-8.
std::string Describe(const nlohmann::json& json) {
    constexpr std::size_t kMaxLength = 60;
    std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxLength) {
        text = text.substr(0, kMaxLength) + "...";
    }
    return text;
}

// The range is checked as double because 1e39 is finite there but exceeds the largest float, about
// 3.4e38.
bool FitsInFloat(const nlohmann::json& number) {
    const double value = number.get<double>();
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
}

// Reads one key, or returns a description of what is wrong with it.
std::optional<Keyframe> KeyFromJson(const nlohmann::json& entry, std::size_t index,
                                    std::string& problem) {
    const std::string name = "key " + std::to_string(index);
    if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) {
        problem = name + " must be [time, value] or [time, value, inTangent, outTangent], got " +
                  Describe(entry);
        return std::nullopt;
    }
    // The zeros supply the tangents of the short form: [1, 5] becomes {1, 5, 0, 0}.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // The type test must come first, since get<double>() throws on a string or null; this way
        // the caller gets a message instead.
        if (!entry[i].is_number() || !FitsInFloat(entry[i])) {
            problem = name + " entry " + std::to_string(i) + " must be a finite number, got " +
                      Describe(entry[i]);
            return std::nullopt;
        }
        numbers[i] = entry[i].get<float>();
    }
    return Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A single non-zero tangent makes CurveToJson write four numbers for every key. An empty curve
// counts as flat.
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
        problem = "a curve must be an array of keys, got " + Describe(json);
    } else {
        keys.reserve(json.size());
        // An empty problem means no failure so far, so every failing path in KeyFromJson has to
        // fill it, or the bad key would be dropped silently.
        for (std::size_t i = 0; i < json.size() && problem.empty(); ++i) {
            if (const std::optional<Keyframe> key = KeyFromJson(json[i], i, problem)) {
                keys.push_back(*key);
            }
        }
    }
    if (!problem.empty()) {
        // The caller's string is written only on failure; on success it keeps its old content.
        if (error != nullptr) {
            *error = problem;
        }
        return std::nullopt;
    }
    // Sorting happens here, after the checks, so indices in messages refer to the order in the
    // data.
    return AnimationCurve(std::move(keys));
}

nlohmann::json CurveToJson(const AnimationCurve& curve) {
    const bool shortForm = HasOnlyFlatTangents(curve);
    // An explicit array makes an empty curve come out as [] rather than null.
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
