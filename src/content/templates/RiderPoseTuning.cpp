#include "content/templates/RiderPoseTuning.h"

#include "content/templates/VehicleTuning.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleConfigJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace content {

namespace {

using game::VehicleConfigJson;

constexpr game::TuningRange kOffset{-1.0f, 1.0f};
constexpr game::TuningRange kDegrees{-90.0f, 90.0f};
constexpr game::TuningRange kShare{0.0f, 1.0f};
// Visor hand places: positions within a metre, angles within a turn.
constexpr game::TuningRange kVisorPlace{-360.0f, 360.0f};
constexpr size_t kVisorEntries = 4;
constexpr size_t kSwayEntries = 2;

}  // namespace

void TuneRiderPose(game::CarController& bike, const VehicleTuning& tuning) {
    const nlohmann::json& pose = tuning.Section("RiderPose");
    game::WheelieSetup& wheelie = bike.Wheelie;
    std::vector<std::string>& problems = tuning.problems();
    VehicleConfigJson::ReadPoints(pose, "PositionArray", wheelie.PositionArray, problems, kOffset,
                                  1);
    VehicleConfigJson::ReadPoints(pose, "RotationArray", wheelie.RotationArray, problems, kDegrees,
                                  1);
    VehicleConfigJson::ReadPoints(pose, "CamPosition", wheelie.CamPosition, problems, kOffset);
    VehicleConfigJson::ReadPoints(pose, "Array", wheelie.Array, problems, kShare);
    std::vector<engine::Vector3> visor;
    VehicleConfigJson::ReadPoints(pose, "Capacete", visor, problems, kVisorPlace);
    // The visor places come as four (two positions, two angles) or not at all.
    if (visor.size() == kVisorEntries) {
        wheelie.Capacete = visor;
    } else if (!visor.empty()) {
        problems.push_back(
            fmt::format("Capacete has {} entries (expected {})", visor.size(), kVisorEntries));
    }
    std::vector<engine::Vector3> sway;
    // A position (m) and a rotation (degrees): one range wide enough for both.
    VehicleConfigJson::ReadPoints(pose, "UpPerson", sway, problems, kDegrees, kSwayEntries);
    if (!sway.empty()) {
        bike.UpPerson = sway;
    }
    wheelie.LeftRight = tuning.Vector("RiderPose", "LeftRight", wheelie.LeftRight, kOffset);
    VehicleConfigJson::ReadFloat(pose, "Reach", wheelie.Reach, problems, kShare);
    VehicleConfigJson::ReadFloat(pose, "Hips", wheelie.Hips, problems, kOffset);
    // The default of the player's sway setting: the body's bob with the lean.
    VehicleConfigJson::ReadFloat(pose, "Molejo", wheelie.Molejo, problems, {0.0f, 3.0f});
    VehicleConfigJson::ReadFloat(pose, "HipsForceMultiplier", bike.HipsForceMultiplier, problems,
                                 {0.0f, 10.0f});
}

}  // namespace content
