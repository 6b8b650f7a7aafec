#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// An animation authored as key poses: keyed local bone rotations (and hips
// offsets) interpolated between keys, optional root motion, events.
//
// Data ("time" in seconds, rotations as Euler degrees [x, y, z]):
//   { "length": 1.0, "loop": true,
//     "poses": [ { "time": 0, "hipsOffset": [0, -0.02, 0],
//                  "bones": { "LeftUpperLeg": [-25, 0, 0], ... } }, ... ],
//     "rootMotion": [ { "time": 0, "position": [0, 0, 0], "yaw": 0 }, ... ],
//     "events": [ { "time": 0.5, "function": "FootStep", "argument": "left" } ] }
// A looping clip interpolates from its last key back to its first.
class Clip {
public:
    // Null (with the error logged) when the data is not a valid clip.
    static std::optional<Clip> FromJson(const nlohmann::json& data, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    bool hasRootMotion() const { return !rootTimes_.empty(); }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Writes the clip's keyed channels at `time` (seconds within the clip)
    // into `pose` and marks them keyed; bones the clip does not key keep their values.
    void Sample(float time, Pose& pose) const;

    // Root displacement (in the character's own axes) and turn about up
    // between two moments of unwrapped play time: a looping clip keeps
    // travelling on every cycle.
    Vector3 RootDisplacement(float fromTime, float toTime) const;
    float RootYawChange(float fromTime, float toTime) const;

private:
    struct RotationTrack {
        HumanBone bone;
        std::vector<float> times;
        std::vector<Quaternion> values;
    };

    float WrapTime(float time) const;
    Vector3 RootPositionAt(float unwrappedTime) const;
    float RootYawAt(float unwrappedTime) const;

    bool ParsePoses(const nlohmann::json& poses);
    bool ParseRootMotion(const nlohmann::json& keys);
    bool ParseEvents(const nlohmann::json& events);

    std::string name_;
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<RotationTrack> rotationTracks_;
    std::vector<float> hipsTimes_;
    std::vector<Vector3> hipsOffsets_;
    std::vector<float> rootTimes_;
    std::vector<Vector3> rootPositions_;
    std::vector<float> rootYaws_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
