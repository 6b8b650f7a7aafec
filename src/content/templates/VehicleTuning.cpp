/*
 * Reads a vehicle's JSON file once, in the constructor, and answers every later lookup from that
 * copy. Readers start from a default and let VehicleConfigJson overwrite it, passing along
 * problems_ to collect rejected fields; the list is mutable because the readers are const.
 * TuneWheel and TuneDrivetrain push the results into the components. ReportProblems belongs after
 * all reads, since it logs only what has been collected by then.
 */
#include "content/templates/VehicleTuning.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleConfigJson.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/JsonFile.h"

#include <set>

namespace content {

using game::VehicleConfigJson;

namespace {

// Returns a reference into `json`, or to a static empty object that outlives the call, so callers
// can read fields without checking for the section. A member of another type, such as "Wheels": 5,
// counts as absent and is not recorded as a problem.
const nlohmann::json& Member(const nlohmann::json& json, const char* name) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    auto found = json.is_object() ? json.find(name) : json.end();
    return (json.is_object() && found != json.end() && found->is_object()) ? *found : kEmpty;
}

}  // namespace

// Starting from an empty object means a failed read leaves every section empty, so lookups still
// work. A file whose top level is an array, say, is treated as a failed read too.
VehicleTuning::VehicleTuning(const char* file, const char* kind)
    : file_(file), kind_(kind), json_(nlohmann::json::object()) {
    auto read = engine::JsonFile::Read(engine::AssetFolder::Resolve(file));
    if (!read.Ok() || !read.value.is_object()) {
        engine::Log::Error("{}: cannot read {}; it keeps its built-in tuning", kind_, file_);
        return;
    }
    json_ = std::move(read.value);
}

const nlohmann::json& VehicleTuning::Section(const char* name) const {
    return Member(json_, name);
}

// `fallback` is a local copy that the reader overwrites only with a valid value. With a default
// radius of 0.3 and the range 0.05 to 3, a 5 in the file returns 0.3.
float VehicleTuning::Number(const char* section, const char* name, float fallback,
                            game::TuningRange range) const {
    VehicleConfigJson::ReadFloat(Section(section), name, fallback, problems_, range);
    return fallback;
}

engine::Vector3 VehicleTuning::Vector(const char* section, const char* name,
                                      engine::Vector3 fallback, game::TuningRange range) const {
    std::vector<float> values;
    VehicleConfigJson::ReadFloats(Section(section), name, values, problems_, range, 3);
    // All three numbers or none: a missing field leaves the list empty, and the fallback is never
    // mixed with values from the file.
    return values.size() == 3 ? engine::Vector3(values[0], values[1], values[2]) : fallback;
}

// Needs exactly four numbers from 0 to 1, alpha included; otherwise the whole fallback colour is
// kept.
engine::Color VehicleTuning::Colour(const char* section, const char* name,
                                    engine::Color fallback) const {
    std::vector<float> values;
    VehicleConfigJson::ReadFloats(Section(section), name, values, problems_, {0.0f, 1.0f}, 4);
    return values.size() == 4 ? engine::Color{values[0], values[1], values[2], values[3]}
                              : fallback;
}

// The curve is an object nested inside "Wheels". It starts as the caller's current curve, so a
// file may change one field, such as stiffness, and leave the other four alone.
engine::WheelFrictionCurve VehicleTuning::Friction(const char* name,
                                                   engine::WheelFrictionCurve curve) const {
    const nlohmann::json& section = Member(Section("Wheels"), name);
    // Slip has a lower bound above zero while grip may be 0, so a slip of 0 is refused but a wheel
    // without grip is allowed.
    constexpr game::TuningRange kSlip{0.001f, 10.0f};
    constexpr game::TuningRange kGrip{0.0f, 10.0f};
    VehicleConfigJson::ReadFloat(section, "extremumSlip", curve.extremumSlip, problems_, kSlip);
    VehicleConfigJson::ReadFloat(section, "extremumValue", curve.extremumValue, problems_, kGrip);
    VehicleConfigJson::ReadFloat(section, "asymptoteSlip", curve.asymptoteSlip, problems_, kSlip);
    VehicleConfigJson::ReadFloat(section, "asymptoteValue", curve.asymptoteValue, problems_, kGrip);
    VehicleConfigJson::ReadFloat(section, "stiffness", curve.stiffness, problems_, kGrip);
    return curve;
}

void VehicleTuning::TuneWheel(engine::WheelCollider& collider,
                              const WheelDefaults& defaults) const {
    collider.SetRadius(Number("Wheels", "Radius", defaults.radius, kWheelRadius));
    collider.SetMass(Number("Wheels", "Mass", defaults.mass, kWheelMass));
    collider.SetSuspensionDistance(
        Number("Wheels", "SuspensionDistance", defaults.suspensionDistance, {0.0f, 3.0f}));
    // The target position has no entry in WheelDefaults; its default is the middle of its 0 to 1
    // range.
    collider.SetSuspensionSpring({Number("Wheels", "Spring", defaults.spring, {0.0f, 1e7f}),
                                  Number("Wheels", "Damper", defaults.damper, {0.0f, 1e6f}),
                                  Number("Wheels", "TargetPosition", 0.5f, {0.0f, 1.0f})});
    collider.SetForwardFriction(Friction("ForwardFriction", collider.forwardFriction()));
    collider.SetSidewaysFriction(Friction("SidewaysFriction", collider.sidewaysFriction()));
}

// The car's present values act as the defaults, because the readers write straight into its
// fields; set template values before this call. A VehicleName that is not a string is skipped
// without being recorded.
void VehicleTuning::TuneDrivetrain(game::CarController& car) const {
    if (auto name = json_.find("VehicleName"); name != json_.end() && name->is_string()) {
        car.VehicleName = name->get<std::string>();
    }
    const nlohmann::json& camera = Section("Camera");
    VehicleConfigJson::ReadFloat(camera, "Cam01", car.Cam01, problems_);
    VehicleConfigJson::ReadFloat(camera, "Cam002", car.Cam002, problems_);
    VehicleConfigJson::Read(Section("Engine"), car.Engine, problems_);
    VehicleConfigJson::Read(Section("Steer"), car.Steer, problems_);
    VehicleConfigJson::Read(Section("Gearbox"), car.Gearbox, problems_);
}

void VehicleTuning::ReportProblems() const {
    // Templates read some fields more than once (every wheel reads its section).
    std::set<std::string> reported;
    for (const std::string& field : problems_) {
        // insert reports true only for a new name, so four wheels that each recorded the same bad
        // field give one log line.
        if (reported.insert(field).second) {
            engine::Log::Error("{}: {}: {} is not valid and keeps its default", kind_, file_,
                               field);
        }
    }
}

}  // namespace content
