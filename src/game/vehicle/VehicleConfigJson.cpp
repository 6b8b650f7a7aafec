/*
 * Overlays vehicle tuning from JSON objects onto engine, steering and gearbox configs that already
 * hold usable values. Each Read overload names the members of its config and hands each one to a
 * reader for its type. A reader leaves the field as it was when the member is absent, and does the
 * same but also adds a line to problems when the member does not fit. Problems are only appended,
 * so one list can collect the messages of several calls, and one bad member does not stop the rest
 * from being read.
 */
#include "game/vehicle/VehicleConfigJson.h"

#include "engine/math/AnimationCurveJson.h"
#include "engine/math/JsonNumberError.h"
#include "engine/store/JsonRecord.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

// Null when the object has no such member; a present member of the wrong
// type is reported by the caller.
const nlohmann::json* Member(const nlohmann::json& json, const char* name) {
    // JSON that is not an object counts as having no members, so the readers then change nothing
    // and report nothing.
    if (!json.is_object()) {
        return nullptr;
    }
    auto found = json.find(name);
    // The pointer leads into json itself and is valid only as long as json lives unchanged.
    return found == json.end() ? nullptr : &*found;
}

// Both ends belong to the range. NaN fails both comparisons and is therefore rejected.
bool InRange(float value, TuningRange range) {
    return value >= range.low && value <= range.high;
}

std::string Problem(const char* name, const nlohmann::json& value, TuningRange range) {
    return fmt::format("{} = {} (expected a number from {} to {})", name,
                       engine::JsonValueForLog(value), range.low, range.high);
}

// Engine speeds from a standstill to well past any engine's red line.
constexpr TuningRange kRpm{0.0f, 30000.0f};
constexpr TuningRange kSeconds{0.0f, 10.0f};
constexpr TuningRange kFraction{0.0f, 1.0f};
// The lower end above zero rejects zero and negative ratios, for the reverse gear as well.
constexpr TuningRange kGearRatio{0.05f, 100.0f};

// Each entry of `member` as `Dimension` numbers within `range`; none when one does not fit.
template <typename Point>
bool ReadPointList(const nlohmann::json& member, std::vector<Point>& points, TuningRange range) {
    // The point type sets how many numbers each entry must have, so the same code serves two- and
    // three-component vectors.
    constexpr int kDimension = Point::length();
    if (!member.is_array()) {
        return false;
    }
    for (const nlohmann::json& entry : member) {
        std::vector<float> numbers;
        // The count must match exactly: for a two-component point, both [1] and [1, 2, 3] fail.
        if (!engine::ReadJsonValue(entry, numbers) || numbers.size() != kDimension ||
            !std::all_of(numbers.begin(), numbers.end(),
                         [range](float item) { return InRange(item, range); })) {
            // Entries read before the bad one stay in points, so callers must discard the list
            // when this returns false.
            return false;
        }
        // Starts without set values, which is fine because the size check above guarantees a
        // number for each axis.
        Point point;
        for (int axis = 0; axis < kDimension; ++axis) {
            point[axis] = numbers[static_cast<size_t>(axis)];
        }
        points.push_back(point);
    }
    // An empty array also gets here; whether it is acceptable is decided by the caller's minimum
    // count.
    return true;
}

// Replaces the list as a whole or not at all. With a minimum of 2, a list of one good point is
// reported and the old points stay.
template <typename Point>
void ReadPointsMember(const nlohmann::json& json, const char* name, std::vector<Point>& value,
                      std::vector<std::string>& problems, TuningRange range, size_t minimumCount) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    // Reading into a separate list keeps value intact if a later entry turns out not to fit.
    std::vector<Point> read;
    if (!ReadPointList(*member, read, range) || read.size() < minimumCount) {
        problems.push_back(
            fmt::format("{} = {} (expected at least {} lists of {} numbers from {} to {})", name,
                        engine::JsonValueForLog(*member), minimumCount, Point::length(), range.low,
                        range.high));
        return;
    }
    value = std::move(read);
}

}  // namespace

void VehicleConfigJson::ReadPoints(const nlohmann::json& json, const char* name,
                                   std::vector<engine::Vector2>& value,
                                   std::vector<std::string>& problems, TuningRange range,
                                   size_t minimumCount) {
    // Point is deduced from the type of value, which is the one difference between the two
    // overloads.
    ReadPointsMember(json, name, value, problems, range, minimumCount);
}

void VehicleConfigJson::ReadPoints(const nlohmann::json& json, const char* name,
                                   std::vector<engine::Vector3>& value,
                                   std::vector<std::string>& problems, TuningRange range,
                                   size_t minimumCount) {
    ReadPointsMember(json, name, value, problems, range, minimumCount);
}

void VehicleConfigJson::ReadFloat(const nlohmann::json& json, const char* name, float& value,
                                  std::vector<std::string>& problems, TuningRange range) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    // Works on a copy so that value changes only after both the type and the range have passed. A
    // MaxSteerAngle of 95 against the range 0 to 80 is reported, and the earlier angle stays.
    float read = value;
    if (!engine::ReadJsonValue(*member, read) || !InRange(read, range)) {
        problems.push_back(Problem(name, *member, range));
        return;
    }
    value = read;
}

void VehicleConfigJson::ReadBool(const nlohmann::json& json, const char* name, bool& value,
                                 std::vector<std::string>& problems) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    // Strict on type: 1 or "true" is reported, not converted. The check also has to come before
    // get, which throws on a value that is not a boolean.
    if (!member->is_boolean()) {
        problems.push_back(fmt::format("{} = {} (expected true or false)", name,
                                       engine::JsonValueForLog(*member)));
        return;
    }
    value = member->get<bool>();
}

void VehicleConfigJson::ReadCurve(const nlohmann::json& json, const char* name,
                                  engine::AnimationCurve& value,
                                  std::vector<std::string>& problems) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    std::string error;
    auto curve = engine::CurveFromJson(*member, &error);
    // A curve that parses but has no keys is turned into a failure here, so that it shares the
    // reporting path below with a curve that did not parse.
    if (curve && curve->keys().empty()) {
        error = "a curve needs at least one key";
        curve.reset();
    }
    if (!curve) {
        problems.push_back(fmt::format("{}: {}", name, error));
        return;
    }
    value = *curve;
}

void VehicleConfigJson::ReadFloats(const nlohmann::json& json, const char* name,
                                   std::vector<float>& value, std::vector<std::string>& problems,
                                   TuningRange range, size_t minimumCount) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    std::vector<float> read;
    const bool fits =
        engine::ReadJsonValue(*member, read) && read.size() >= minimumCount &&
        std::all_of(read.begin(), read.end(), [range](float item) { return InRange(item, range); });
    if (!fits) {
        problems.push_back(fmt::format("{} = {} (expected at least {} numbers from {} to {})", name,
                                       engine::JsonValueForLog(*member), minimumCount, range.low,
                                       range.high));
        return;
    }
    value = std::move(read);
}

void VehicleConfigJson::Read(const nlohmann::json& json, EngineConfig& config,
                             std::vector<std::string>& problems) {
    // Kept from before any member is read, for the check of the pair at the end.
    const float minRpmBefore = config.MinRPM;
    const float maxRpmBefore = config.MaxRPM;
    ReadFloat(json, "MaxMotorTorque", config.MaxMotorTorque, problems, {0.0f, 1e5f});
    ReadCurve(json, "MotorTorqueFromRpmCurve", config.MotorTorqueFromRpmCurve, problems);
    // The lower end is 100, not zero as for the other engine speeds, so a maximum of 0 is already
    // refused here.
    ReadFloat(json, "MaxRPM", config.MaxRPM, problems, {100.0f, kRpm.high});
    ReadFloat(json, "MinRPM", config.MinRPM, problems, kRpm);
    ReadFloat(json, "RPMEngineToRPMWheelsFast", config.RPMEngineToRPMWheelsFast, problems,
              kNonNegativeTuning);
    ReadFloat(json, "RPMEngineToRPMWheelsSlow", config.RPMEngineToRPMWheelsSlow, problems,
              kNonNegativeTuning);
    ReadFloat(json, "SpeedLimit", config.SpeedLimit, problems, {0.0f, 1000.0f});
    ReadFloat(json, "CutOffRPM", config.CutOffRPM, problems, kRpm);
    ReadFloat(json, "TargetCutOffRPM", config.TargetCutOffRPM, problems, kRpm);
    ReadFloat(json, "CutOffTime", config.CutOffTime, problems, kSeconds);
    ReadBool(json, "EnableTurbo", config.EnableTurbo, problems);
    ReadFloat(json, "TurboIncreaseSpeed", config.TurboIncreaseSpeed, problems, kNonNegativeTuning);
    ReadFloat(json, "TurboDecreaseSpeed", config.TurboDecreaseSpeed, problems, kNonNegativeTuning);
    ReadFloat(json, "TurboAdditionalTorque", config.TurboAdditionalTorque, problems,
              {0.0f, 100.0f});
    ReadBool(json, "EnableBoost", config.EnableBoost, problems);
    ReadFloat(json, "BoostAmount", config.BoostAmount, problems, {0.0f, 100.0f});
    ReadFloat(json, "BoostAdditionalPower", config.BoostAdditionalPower, problems, {0.0f, 100.0f});
    ReadFloat(json, "ProbabilityBackfire", config.ProbabilityBackfire, problems, kFraction);
    ReadFloat(json, "RPMToNextGear", config.RPMToNextGear, problems, kRpm);
    ReadFloat(json, "RPMToPrevGearDiff", config.RPMToPrevGearDiff, problems, kRpm);
    // The engine's speed is spread between the two: they must leave room between them.
    if (config.MinRPM >= config.MaxRPM) {
        // Formatted before the values are put back, so the message shows the pair that clashed.
        problems.push_back(
            fmt::format("MinRPM = {} (expected below MaxRPM = {})", config.MinRPM, config.MaxRPM));
        // Both go back together, because restoring one could pair an old value with an unsuitable
        // new one. With MinRPM 5000 and MaxRPM 4000 in the record, neither is taken, while the
        // other engine members read above stay.
        config.MinRPM = minRpmBefore;
        config.MaxRPM = maxRpmBefore;
    }
}

void VehicleConfigJson::Read(const nlohmann::json& json, SteerConfig& config,
                             std::vector<std::string>& problems) {
    // No member here depends on another, so the order of these reads affects only the order of the
    // reported problems.
    ReadFloat(json, "MaxSteerAngle", config.MaxSteerAngle, problems, {0.0f, 80.0f});
    ReadBool(json, "EnableSteerLimit", config.EnableSteerLimit, problems);
    ReadCurve(json, "SteerLimitCurve", config.SteerLimitCurve, problems);
    ReadCurve(json, "SteerChangeSpeedToVelocity", config.SteerChangeSpeedToVelocity, problems);
    ReadCurve(json, "SteerChangeSpeedFromVelocity", config.SteerChangeSpeedFromVelocity, problems);
    ReadFloat(json, "MaxVelocityAngleForHelp", config.MaxVelocityAngleForHelp, problems,
              {0.0f, 180.0f});
    ReadFloat(json, "MinSpeedForHelp", config.MinSpeedForHelp, problems, {0.0f, 1000.0f});
    ReadFloat(json, "HelpDriftIntensity", config.HelpDriftIntensity, problems, {0.0f, 100.0f});
    ReadCurve(json, "HandBrakeAngularHelpCurve", config.HandBrakeAngularHelpCurve, problems);
    ReadCurve(json, "DriftResistanceCurve", config.DriftResistanceCurve, problems);
    // The range starts at 0.1, so a zero speed for full yaw help is refused.
    ReadFloat(json, "MaxSpeedForMaxAngularHelp", config.MaxSpeedForMaxAngularHelp, problems,
              {0.1f, 1000.0f});
    ReadFloat(json, "DriftLimitAngle", config.DriftLimitAngle, problems, {0.0f, 180.0f});
    ReadFloat(json, "ABS", config.ABS, problems, {0.0f, 10.0f});
    ReadFloat(json, "TCS", config.TCS, problems, {0.0f, 10.0f});
}

void VehicleConfigJson::Read(const nlohmann::json& json, GearboxConfig& config,
                             std::vector<std::string>& problems) {
    ReadFloat(json, "ChangeUpGearTime", config.ChangeUpGearTime, problems, kSeconds);
    ReadFloat(json, "ChangeDownGearTime", config.ChangeDownGearTime, problems, kSeconds);
    ReadBool(json, "AutomaticGearBox", config.AutomaticGearBox, problems);
    // At least one forward gear is required, so an empty list is reported and the old gears stay.
    // A list that fits replaces all gears: three ratios over the five defaults leave a gearbox
    // with three forward gears, not five with the first three changed.
    ReadFloats(json, "GearsRatio", config.GearsRatio, problems, kGearRatio, 1);
    ReadFloat(json, "MainRatio", config.MainRatio, problems, kGearRatio);
    ReadBool(json, "HasRGear", config.HasRGear, problems);
    ReadFloat(json, "ReversGearRatio", config.ReversGearRatio, problems, kGearRatio);
}

}  // namespace game
