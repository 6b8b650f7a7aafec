// Feeds arbitrary text to the vehicle tuning readers, section by section as the templates
// read a tuning file. Besides not crashing or throwing, whatever they leave in the engine,
// steering and gearbox is finite, in range and drivable.
#include "FuzzCheck.h"

#include "game/vehicle/VehicleConfigJson.h"

#include "engine/store/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzz_check::Require;
using fuzz_check::RequireFinite;

namespace {

// Returns a reference into json, or to a static empty object that outlives the call when json is
// no object or lacks the name. The caller must keep json alive while using the result.
const engine::Json& Section(const engine::Json& json, const char* name) {
    static const engine::Json kEmpty = engine::Json::object();
    if (!json.is_object()) {
        return kEmpty;
    }
    auto found = json.find(name);
    // The value found can be of any type: {"Engine": 3} hands the number 3 to the reader, which
    // has to cope with it.
    return found == json.end() ? kEmpty : *found;
}

// A NaN fails both comparisons, so it is caught here without a separate test.
void RequireTuning(float value) {
    Require(value >= game::kAnyTuning.low && value <= game::kAnyTuning.high);
}

void CheckCurve(const engine::AnimationCurve& curve) {
    Require(!curve.keys().empty());
    // Samples far outside on both sides as well as near the start, so that evaluation beyond the
    // first and last key is covered too.
    for (float at : {-1e6f, 0.0f, 1.5f, 1e6f}) {
        RequireFinite({curve.Evaluate(at)});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) {
        return 0;
    }
    // The three sections add to one list, which is checked at the end.
    std::vector<std::string> problems;
    game::EngineConfig engineConfig;
    game::SteerConfig steer;
    game::GearboxConfig gearbox;
    game::VehicleConfigJson::Read(Section(*json, "Engine"), engineConfig, problems);
    game::VehicleConfigJson::Read(Section(*json, "Steer"), steer, problems);
    game::VehicleConfigJson::Read(Section(*json, "Gearbox"), gearbox, problems);
    for (float value : {engineConfig.MaxMotorTorque, engineConfig.CutOffTime, steer.ABS,
                        steer.MaxSpeedForMaxAngularHelp, gearbox.ChangeUpGearTime}) {
        RequireTuning(value);
    }
    Require(engineConfig.MinRPM < engineConfig.MaxRPM);
    Require(steer.MaxSteerAngle >= 0.0f && steer.MaxSteerAngle <= 80.0f);
    Require(!gearbox.GearsRatio.empty() && gearbox.MainRatio > 0.0f);
    for (float ratio : gearbox.GearsRatio) {
        Require(ratio > 0.0f && ratio <= 100.0f);
    }
    CheckCurve(engineConfig.MotorTorqueFromRpmCurve);
    CheckCurve(steer.SteerLimitCurve);
    CheckCurve(steer.SteerChangeSpeedToVelocity);
    for (const std::string& problem : problems) {
        // The bound keeps a message short however long the input text is.
        Require(!problem.empty() && problem.size() < 400);
    }
    return 0;
}
