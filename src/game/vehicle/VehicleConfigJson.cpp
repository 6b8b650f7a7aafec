/*
 * Copies vehicle tuning from parsed JSON into the engine, steering and gearbox configs. Each Read
 * overload lists its members by key and hands them to a typed reader, which looks the key up
 * through Member. A reader either replaces the value completely or leaves it as it was, so
 * defaults, or values from an earlier Read, show through wherever the data is silent. Members of
 * the wrong type add their key to the problems list, which is appended to and not cleared here.
 */
#include "game/vehicle/VehicleConfigJson.h"

#include "engine/math/AnimationCurveJson.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Null when the object has no such member; a present member of the wrong
// type is reported by the caller.
const nlohmann::json* Member(const nlohmann::json& json, const char* name) {
    // Anything but an object counts as having no members, so reading from such a value changes
    // nothing and reports nothing.
    if (!json.is_object()) {
        return nullptr;
    }
    auto found = json.find(name);
    // The pointer refers into the caller's JSON, so it is valid only while that value lives
    // unchanged.
    return found == json.end() ? nullptr : &*found;
}

}  // namespace

// A missing key is not a problem: value and problems both stay as they were. Only a member that is
// present with the wrong type is reported.
void VehicleConfigJson::ReadFloat(const nlohmann::json& json, const char* name, float& value,
                                  std::vector<std::string>& problems) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    // Integers pass as well, so 5 is read as 5.0; a quoted "5" or an explicit null is reported.
    if (!member->is_number()) {
        problems.push_back(name);
        return;
    }
    value = member->get<float>();
}

void VehicleConfigJson::ReadBool(const nlohmann::json& json, const char* name, bool& value,
                                 std::vector<std::string>& problems) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    // There is no conversion from numbers or text: 1 or "true" is reported and the old flag stays.
    if (!member->is_boolean()) {
        problems.push_back(name);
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
    auto curve = engine::CurveFromJson(*member);
    // A member that cannot be turned into a curve is reported, and the curve already in place is
    // kept.
    if (!curve) {
        problems.push_back(name);
        return;
    }
    value = *curve;
}

void VehicleConfigJson::ReadFloats(const nlohmann::json& json, const char* name,
                                   std::vector<float>& value, std::vector<std::string>& problems) {
    const nlohmann::json* member = Member(json, name);
    if (member == nullptr) {
        return;
    }
    // Items are gathered in a separate list so that a faulty array cannot leave the config half
    // replaced.
    std::vector<float> read;
    if (member->is_array()) {
        for (const auto& item : *member) {
            if (!item.is_number()) {
                // Stopping here leaves the list shorter than the array, which is how the check
                // below notices the bad item: [3.5, "x", 1.0] gives one number against three
                // items.
                break;
            }
            read.push_back(item.get<float>());
        }
    }
    // The array test is needed besides the sizes, because a null member has size 0 and would
    // otherwise pass as an empty list. A real empty array does pass, and empties the value.
    if (!member->is_array() || read.size() != member->size()) {
        problems.push_back(name);
        return;
    }
    value = std::move(read);
}

// Calls can be layered: if a first source sets MaxRPM to 7000 and a second one lacks the key, 7000
// stays. The keys must match the data's spelling exactly, since a misspelt one looks the same as a
// missing one and is not reported.
void VehicleConfigJson::Read(const nlohmann::json& json, EngineConfig& config,
                             std::vector<std::string>& problems) {
    ReadFloat(json, "MaxMotorTorque", config.MaxMotorTorque, problems);
    ReadCurve(json, "MotorTorqueFromRpmCurve", config.MotorTorqueFromRpmCurve, problems);
    ReadFloat(json, "MaxRPM", config.MaxRPM, problems);
    ReadFloat(json, "MinRPM", config.MinRPM, problems);
    ReadFloat(json, "RPMEngineToRPMWheelsFast", config.RPMEngineToRPMWheelsFast, problems);
    ReadFloat(json, "RPMEngineToRPMWheelsSlow", config.RPMEngineToRPMWheelsSlow, problems);
    ReadFloat(json, "SpeedLimit", config.SpeedLimit, problems);
    ReadFloat(json, "CutOffRPM", config.CutOffRPM, problems);
    ReadFloat(json, "TargetCutOffRPM", config.TargetCutOffRPM, problems);
    ReadFloat(json, "CutOffTime", config.CutOffTime, problems);
    ReadBool(json, "EnableTurbo", config.EnableTurbo, problems);
    ReadFloat(json, "TurboIncreaseSpeed", config.TurboIncreaseSpeed, problems);
    ReadFloat(json, "TurboDecreaseSpeed", config.TurboDecreaseSpeed, problems);
    ReadFloat(json, "TurboAdditionalTorque", config.TurboAdditionalTorque, problems);
    ReadBool(json, "EnableBoost", config.EnableBoost, problems);
    ReadFloat(json, "BoostAmount", config.BoostAmount, problems);
    ReadFloat(json, "BoostAdditionalPower", config.BoostAdditionalPower, problems);
    ReadFloat(json, "ProbabilityBackfire", config.ProbabilityBackfire, problems);
    ReadFloat(json, "RPMToNextGear", config.RPMToNextGear, problems);
    ReadFloat(json, "RPMToPrevGearDiff", config.RPMToPrevGearDiff, problems);
}

// Problems carry the bare key without saying which config it belongs to, so a caller reading
// several configs into one list has to keep them apart itself.
void VehicleConfigJson::Read(const nlohmann::json& json, SteerConfig& config,
                             std::vector<std::string>& problems) {
    ReadFloat(json, "MaxSteerAngle", config.MaxSteerAngle, problems);
    ReadBool(json, "EnableSteerLimit", config.EnableSteerLimit, problems);
    ReadCurve(json, "SteerLimitCurve", config.SteerLimitCurve, problems);
    ReadCurve(json, "SteerChangeSpeedToVelocity", config.SteerChangeSpeedToVelocity, problems);
    ReadCurve(json, "SteerChangeSpeedFromVelocity", config.SteerChangeSpeedFromVelocity, problems);
    ReadFloat(json, "MaxVelocityAngleForHelp", config.MaxVelocityAngleForHelp, problems);
    ReadFloat(json, "MinSpeedForHelp", config.MinSpeedForHelp, problems);
    ReadFloat(json, "HelpDriftIntensity", config.HelpDriftIntensity, problems);
    ReadCurve(json, "HandBrakeAngularHelpCurve", config.HandBrakeAngularHelpCurve, problems);
    ReadCurve(json, "DriftResistanceCurve", config.DriftResistanceCurve, problems);
    ReadFloat(json, "MaxSpeedForMaxAngularHelp", config.MaxSpeedForMaxAngularHelp, problems);
    ReadFloat(json, "DriftLimitAngle", config.DriftLimitAngle, problems);
    // ABS and TCS are strengths rather than switches, so true or false in the data is reported as
    // a wrong type.
    ReadFloat(json, "ABS", config.ABS, problems);
    ReadFloat(json, "TCS", config.TCS, problems);
}

void VehicleConfigJson::Read(const nlohmann::json& json, GearboxConfig& config,
                             std::vector<std::string>& problems) {
    ReadFloat(json, "ChangeUpGearTime", config.ChangeUpGearTime, problems);
    ReadFloat(json, "ChangeDownGearTime", config.ChangeDownGearTime, problems);
    ReadBool(json, "AutomaticGearBox", config.AutomaticGearBox, problems);
    // The ratios are replaced as a whole list; single gears cannot be overridden, and the new list
    // may have a different length.
    ReadFloats(json, "GearsRatio", config.GearsRatio, problems);
    ReadFloat(json, "MainRatio", config.MainRatio, problems);
    ReadBool(json, "HasRGear", config.HasRGear, problems);
    ReadFloat(json, "ReversGearRatio", config.ReversGearRatio, problems);
}

}  // namespace game
