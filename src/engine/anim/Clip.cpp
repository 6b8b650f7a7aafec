/*
 * Parses an animation clip from JSON into keyed tracks and samples them by time. FromJson reads
 * the length first, then poses, root motion and events, and gives up at the first part that fails.
 * Sample wraps or clamps the time and writes a pose, blending over the loop's seam when the clip
 * loops. Root motion takes unwrapped time instead, so travel and turning keep adding up from cycle
 * to cycle.
 */
#include "engine/anim/Clip.h"

#include "engine/core/Log.h"
#include "engine/math/JsonNumberError.h"
#include "engine/math/Mathf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bounds on what a clip may say, far beyond any real motion: a clip of an hour, key times
// inside it, rotations of a thousand turns, offsets and travel of a few kilometres.
constexpr float kMaxLengthSeconds = 3600.0f;
constexpr float kMaxDegrees = 360000.0f;
constexpr float kMaxMetres = 10000.0f;

Vector3 ReadVector(const nlohmann::json& value, std::string_view field, float limit) {
    return {JsonFloatIn(value.at(0), field, -limit, limit),
            JsonFloatIn(value.at(1), field, -limit, limit),
            JsonFloatIn(value.at(2), field, -limit, limit)};
}

float ReadTime(const nlohmann::json& key) {
    // The bound is the general maximum, not this clip's length; ParseEvents compares event times
    // with the length itself.
    return JsonFloatIn(key.at("time"), "time", 0.0f, kMaxLengthSeconds);
}

// The value of a keyed channel at `time`. With `wrap`, the span after the
// last key runs back to the first key at the start of the next cycle.
template <typename T, typename Interpolate>
T SampleKeys(const std::vector<float>& times, const std::vector<T>& values, float time,
             float length, bool wrap, Interpolate interpolate) {
    // Needs at least one key. A single key holds for the whole clip, and returning early avoids
    // interpolating from it to itself.
    if (values.size() == 1) {
        return values.front();
    }
    const float first = times.front();
    const float last = times.back();
    // The gap from the last key over the loop point to the first. With length 2 and keys at 0.5
    // and 1.5 it is 1: time 1.75 lies 0.25 into it, and time 0.25 lies 0.75 into it.
    const float wrapSpan = (length - last) + first;
    if (time < first || time >= last) {
        // Keys at 0 and at the full length leave no gap, and dividing by it would fail, so the
        // nearest end key is held, as it is without wrapping.
        if (!wrap || wrapSpan <= 0.0f) {
            return time < first ? values.front() : values.back();
        }
        const float since = time >= last ? time - last : time + length - last;
        return interpolate(values.back(), values.front(), since / wrapSpan);
    }
    // Finds the first key later than `time`. The test above ensures that a key lies on either
    // side, and strictly increasing times keep the span above zero. A time equal to a key yields
    // that key's value with a fraction of 0.
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    const size_t upper = static_cast<size_t>(next - times.begin());
    const size_t lower = upper - 1;
    const float span = times[upper] - times[lower];
    return interpolate(values[lower], values[upper], (time - times[lower]) / span);
}

Quaternion InterpolateRotation(const Quaternion& a, const Quaternion& b, float t) {
    return Slerp(a, b, t);
}

Vector3 InterpolatePosition(const Vector3& a, const Vector3& b, float t) {
    return Lerp(a, b, t);
}

float InterpolateFloat(const float& a, const float& b, float t) {
    return Mathf::Lerp(a, b, t);
}

// A channel that accumulates over cycles (root travel): each completed loop
// adds the whole clip's change.
template <typename T, typename Interpolate>
T SampleCumulative(const std::vector<float>& times, const std::vector<T>& values,
                   float unwrappedTime, float length, bool loop, Interpolate interpolate) {
    // Wrapping stays off even in a looping clip: blending the last key back to the first would
    // pull the character to where the cycle began.
    auto at = [&](float time) {
        return SampleKeys(times, values, time, length, false, interpolate);
    };
    if (!loop) {
        return at(Mathf::Clamp(unwrappedTime, 0.0f, length));
    }
    // With length 2 and travel from 0 to 3, time 5 gives 2 cycles: 2 * 3 plus the 1.5 reached at
    // time 1, so 7.5. Flooring keeps this continuous below zero: time -0.5 gives -3 + 2.25 =
    // -0.75.
    const float cycles = Mathf::Floor(unwrappedTime / length);
    return cycles * (at(length) - at(0.0f)) + at(unwrappedTime - cycles * length);
}

// Looks for a neighbour that is equal or smaller. Equal times are refused because SampleKeys
// divides by the difference; empty and single-key lists pass.
bool StrictlyIncreasing(const std::vector<float>& times) {
    return std::adjacent_find(times.begin(), times.end(),
                              [](float a, float b) { return b <= a; }) == times.end();
}

}  // namespace

std::optional<Clip> Clip::FromJson(const nlohmann::json& data, std::string name) {
    Clip clip;
    clip.name_ = std::move(name);
    try {
        clip.length_ = JsonFloatIn(data.at("length"), "length", 0.0f, kMaxLengthSeconds);
        clip.loop_ = data.value("loop", false);
        // The range above admits 0, but the length is a divisor in SampleCumulative, so it is
        // refused separately.
        if (clip.length_ <= 0.0f) {
            Log::Error("Clip '{}': length must be positive", clip.name_);
            return std::nullopt;
        }
        // Poses are required, the other two optional. The length must be set before this, as
        // ParseEvents compares against it.
        if (!clip.ParsePoses(data.at("poses")) ||
            !clip.ParseRootMotion(data.value("rootMotion", nlohmann::json::array())) ||
            !clip.ParseEvents(data.value("events", nlohmann::json::array()))) {
            return std::nullopt;
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Clip '{}' is not valid: {}", clip.name_, error.what());
        return std::nullopt;
    }
    return clip;
}

// Splits each pose into separate tracks, so a bone or the hips may be missing from some poses and
// is then interpolated across them. Keys are checked for order at the end, never sorted.
bool Clip::ParsePoses(const nlohmann::json& poses) {
    for (const nlohmann::json& key : poses) {
        const float time = ReadTime(key);
        if (key.contains("hipsOffset")) {
            hipsTimes_.push_back(time);
            hipsOffsets_.push_back(ReadVector(key.at("hipsOffset"), "hipsOffset", kMaxMetres));
        }
        // Kept in a named variable because items() merely refers to the object; a temporary could
        // be gone before the loop ran.
        const nlohmann::json bones = key.value("bones", nlohmann::json::object());
        for (const auto& [boneName, euler] : bones.items()) {
            std::optional<HumanBone> bone = BoneFromName(boneName);
            if (!bone) {
                Log::Error("Clip '{}': unknown bone '{}'", name_, boneName);
                return false;
            }
            auto track = std::find_if(rotationTracks_.begin(), rotationTracks_.end(),
                                      [&](const RotationTrack& t) { return t.bone == *bone; });
            if (track == rotationTracks_.end()) {
                // Inserting may move the vector's storage, so the iterator is taken from the
                // insert's result.
                track = rotationTracks_.insert(rotationTracks_.end(), RotationTrack{*bone, {}, {}});
            }
            track->times.push_back(time);
            track->values.push_back(Euler(ReadVector(euler, boneName, kMaxDegrees)));
        }
    }
    bool ordered = StrictlyIncreasing(hipsTimes_);
    for (const RotationTrack& track : rotationTracks_) {
        ordered = ordered && StrictlyIncreasing(track.times);
    }
    if (!ordered) {
        Log::Error("Clip '{}': pose times must increase", name_);
    }
    return ordered;
}

// Adds to the three lists for each key, which keeps their indexes aligned. A missing position
// means the origin and a missing yaw means 0, not the previous key's value.
bool Clip::ParseRootMotion(const nlohmann::json& keys) {
    for (const nlohmann::json& key : keys) {
        rootTimes_.push_back(ReadTime(key));
        rootPositions_.push_back(
            ReadVector(key.value("position", nlohmann::json{0, 0, 0}), "position", kMaxMetres));
        rootYaws_.push_back(JsonMemberFloatIn(key, "yaw", 0.0f, -kMaxDegrees, kMaxDegrees));
    }
    if (!StrictlyIncreasing(rootTimes_)) {
        Log::Error("Clip '{}': root motion times must increase", name_);
        return false;
    }
    return true;
}

bool Clip::ParseEvents(const nlohmann::json& events) {
    for (const nlohmann::json& entry : events) {
        AnimationEvent event{ReadTime(entry), entry.at("function").get<std::string>(),
                             entry.value("argument", std::string())};
        // An event exactly at the end is allowed. Events keep their file order, which need not
        // follow time.
        if (event.time < 0.0f || event.time > length_) {
            Log::Error("Clip '{}': event '{}' lies outside the clip", name_, event.functionName);
            return false;
        }
        events_.push_back(std::move(event));
    }
    return true;
}

// Non-finite input becomes 0. With length 2, time 5 becomes 1 in a looping clip and 2 in one that
// does not loop.
float Clip::WrapTime(float time) const {
    if (!std::isfinite(time)) {
        return 0.0f;
    }
    return loop_ ? Mathf::Repeat(time, length_) : Mathf::Clamp(time, 0.0f, length_);
}

// Writes just the bones that have a track and marks them as keyed. Other bones and existing marks
// stay as they were, so the caller must prepare the pose.
void Clip::Sample(float time, Pose& pose) const {
    const float local = WrapTime(time);
    for (const RotationTrack& track : rotationTracks_) {
        pose.rotation(track.bone) =
            SampleKeys(track.times, track.values, local, length_, loop_, InterpolateRotation);
        pose.keyed[BoneIndex(track.bone)] = true;
    }
    if (!hipsOffsets_.empty()) {
        pose.hipsOffset =
            SampleKeys(hipsTimes_, hipsOffsets_, local, length_, loop_, InterpolatePosition);
        pose.hipsOffsetKeyed = true;
    }
}

Vector3 Clip::RootPositionAt(float unwrappedTime) const {
    if (!std::isfinite(unwrappedTime)) {
        return Vectors::zero;
    }
    return SampleCumulative(rootTimes_, rootPositions_, unwrappedTime, length_, loop_,
                            InterpolatePosition);
}

float Clip::RootYawAt(float unwrappedTime) const {
    if (!std::isfinite(unwrappedTime)) {
        return 0.0f;
    }
    // Yaw is blended as a plain number, not as a rotation, so turns beyond a half circle survive:
    // 360 degrees per cycle make 720 after two.
    return SampleCumulative(rootTimes_, rootYaws_, unwrappedTime, length_, loop_, InterpolateFloat);
}

Vector3 Clip::RootDisplacement(float fromTime, float toTime) const {
    if (!hasRootMotion()) {
        return Vectors::zero;
    }
    // Both times are unwrapped, so a step over the loop point needs no special case. With length 2
    // and travel from 0 to 3, going from 1.5 to 2.5 gives 3.75 - 2.25 = 1.5.
    return RootPositionAt(toTime) - RootPositionAt(fromTime);
}

float Clip::RootYawChange(float fromTime, float toTime) const {
    if (!hasRootMotion()) {
        return 0.0f;
    }
    return RootYawAt(toTime) - RootYawAt(fromTime);
}

}  // namespace engine
