// Tuning files edited by hand, or missing: every bad value is named in the log with its file,
// and the vehicle still rides with sane, finite numbers.
#include "content/scenes/SceneList.h"
#include "game/vehicle/CarController.h"

#include "engine/app/Application.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace content_tests {
namespace {

// A copy of the game's data folder that a test may change.
class DataCopy {
public:
    // Copies from whatever folder is in force at this moment, so the copy has to be made before
    // any override points elsewhere. The game's own files are never written to.
    DataCopy() {
        std::filesystem::copy(engine::AssetFolder::Path(), folder_.Path(),
                              std::filesystem::copy_options::recursive);
    }
    // A destructor's body runs before its members are destroyed, so the override is cleared while
    // the temporary folder still exists.
    ~DataCopy() { engine::AssetFolder::Override({}); }

    // Remove and Set only touch the copy on disk; the game sees it once this is called. Tests make
    // their edits first, then call this, then load the scene.
    void Use() { engine::AssetFolder::Override(folder_.Path()); }
    void Remove(const std::string& file) { std::filesystem::remove(folder_ / file); }
    // Replaces the value at `pointer` (as in "/Body/Mass") with the JSON text `value`.
    void Set(const std::string& file, const std::string& pointer, const std::string& value) {
        // The input stream is a temporary that closes at the end of this statement, which frees
        // the file for the rewrite below. `value` is parsed as JSON, so text needs its own quotes,
        // as in "\"grippy\"", and malformed text throws. A pointer to a key that does not exist
        // adds that key instead of failing, so a misspelt one leaves the real value untouched.
        nlohmann::json json = nlohmann::json::parse(std::ifstream(folder_ / file));
        json[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(value);
        std::ofstream(folder_ / file) << json.dump(2);
    }

private:
    testing_support::TempFolder folder_;
};

// The defaults suit accumulation: `finite` can only drop to false and `topSpeed` can only rise. A
// ride that never starts keeps a top speed of 0, which ExpectRidesSanely rejects.
struct RideResult {
    bool finite = true;
    float topSpeed = 0.0f;
};

// Six seconds of full throttle on the test track with the named vehicle.
RideResult RideFlatOut(const std::string& vehicle) {
    // The vehicle's name has to be in the options before the scene loads, and the options are put
    // back at the end so that the next test does not inherit the choice.
    engine::ApplicationOptions options;
    options.vehicle = vehicle;
    engine::Application::SetCurrentOptions(options);
    content::RegisterScenes();
    RideResult result;
    {
        // The world lives only inside this block, so after a full ride it is torn down before the
        // options are reset.
        testing_support::HeadlessWorld world;
        world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        game::CarController* car = nullptr;
        // The scene may hold several vehicles, so the one to watch is picked by who drives it, not
        // by its place in the list.
        for (game::CarController* candidate :
             engine::Object::FindObjectsOfType<game::CarController>()) {
            if (candidate->IsPlayerVehicle()) {
                car = candidate;
            }
        }
        if (car == nullptr) {
            // An ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded by hand before returning.
            ADD_FAILURE() << "no player vehicle";
            engine::Application::SetCurrentOptions({});
            return result;
        }
        // One key-down event is enough: the key counts as held until the matching key-up event
        // after the loop.
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, true});
        for (int step = 0; step < 300; ++step) {
            world.Step(1, 0.02);
            const engine::Vector3 position = car->transform().position();
            // ANDed with its own earlier value, so one bad step fails the whole ride even if the
            // numbers turn finite again later.
            result.finite = result.finite && std::isfinite(car->CurrentSpeed()) &&
                            std::isfinite(car->EngineRPM()) && std::isfinite(position.x) &&
                            std::isfinite(position.y) && std::isfinite(position.z);
            // With this argument order std::max keeps the old top speed when the current one is
            // NaN, so `finite` has to report that case.
            result.topSpeed = std::max(result.topSpeed, car->CurrentSpeed());
        }
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, false});
    }
    engine::Application::SetCurrentOptions({});
    return result;
}

// The lower bound is small enough for the bicycle as well. The upper one, 80 m/s or 288 km/h,
// catches values that stay finite but are absurd.
void ExpectRidesSanely(const RideResult& ride) {
    EXPECT_TRUE(ride.finite) << "a value went NaN or infinite";
    EXPECT_GT(ride.topSpeed, 2.0f) << "the vehicle must get going";
    EXPECT_LT(ride.topSpeed, 80.0f) << "and not fly off";
}

// Relative to the data folder. The same string finds the file to spoil and is searched for in the
// log, so an error must name the file by this path.
constexpr const char* kBike = "vehicles/bike-street.json";
constexpr const char* kCar = "vehicles/car-hatch.json";
constexpr const char* kBicycle = "vehicles/bicycle-city.json";
constexpr const char* kGround = "ground/ground-types.json";

struct MissingTuning {
    const char* vehicle;
    const char* file;

    // Found by GoogleTest through argument-dependent lookup; a failing case then prints its
    // vehicle's name instead of the bytes of the struct.
    friend void PrintTo(const MissingTuning& c, std::ostream* out) { *out << c.vehicle; }
};

class FallbackTuning : public testing::TestWithParam<MissingTuning> {};

// The built-in tuning a vehicle falls back on drives.
TEST_P(FallbackTuning, AVehicleWithoutItsTuningFileStillRides) {
    DataCopy data;
    data.Remove(GetParam().file);
    data.Use();
    // Created before the ride, since the error is expected while the scene loads its tuning.
    engine::LogCapture log;
    const RideResult ride = RideFlatOut(GetParam().vehicle);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().file));
    ExpectRidesSanely(ride);
}

// Cases are named after their vehicle, and GoogleTest needs those names to be unique, so a second
// row for the same vehicle would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Vehicles, FallbackTuning,
                         testing::Values(MissingTuning{"motorcycle", kBike},
                                         MissingTuning{"car", kCar},
                                         MissingTuning{"bicycle", kBicycle}),
                         [](const auto& info) { return std::string(info.param.vehicle); });

struct BadValue {
    const char* name;
    const char* vehicle;
    const char* file;
    const char* pointer;
    const char* value;
    // What the log line names besides the file: the field and the value as read.
    const char* field;
    // Spelled as the log prints it, not as the case wrote it: 1e30 comes back as 1e+30 and [3.4,
    // 0, 1.45] loses its spaces. "= 0" is matched with its sign because a bare 0 could turn up
    // anywhere in the line.
    const char* shown;

    friend void PrintTo(const BadValue& c, std::ostream* out) { *out << c.name; }
};

class BadTuningValue : public testing::TestWithParam<BadValue> {};

TEST_P(BadTuningValue, IsLoggedWithItsFileFieldAndValueAndTheVehicleRidesSanely) {
    const BadValue& bad = GetParam();
    DataCopy data;
    data.Set(bad.file, bad.pointer, bad.value);
    data.Use();
    engine::LogCapture log;
    const RideResult ride = RideFlatOut(bad.vehicle);
    // File, field and value must all stand in one line of level Error. The same words spread over
    // several lines, or given as a warning, do not count.
    const bool named = std::any_of(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
        return line.level == engine::LogLevel::Error &&
               line.message.find(bad.file) != std::string::npos &&
               line.message.find(bad.field) != std::string::npos &&
               line.message.find(bad.shown) != std::string::npos;
    });
    EXPECT_TRUE(named) << "no error names " << bad.file << ", " << bad.field << " and "
                       << bad.shown;
    ExpectRidesSanely(ride);
}

// The huge values come in two sizes. 1e30 still fits a float, whose limit is about 3.4e38, but its
// square does not; 1e300 fits only a double and overflows as soon as it is narrowed to float. An
// empty curve has no value worth quoting, so that row expects the rule it breaks instead. In
// "/Configs/1" the index counts from zero and means the second entry.
INSTANTIATE_TEST_SUITE_P(
    Values, BadTuningValue,
    testing::Values(
        BadValue{"HugeMass", "motorcycle", kBike, "/Body/Mass", "1e30", "Mass", "1e+30"},
        BadValue{"ZeroMass", "motorcycle", kBike, "/Body/Mass", "0", "Mass", "= 0"},
        BadValue{"NegativeMass", "car", kCar, "/Body/Mass", "-1200", "Mass", "-1200"},
        BadValue{"ZeroWheelRadius", "motorcycle", kBike, "/Wheels/Radius", "0", "Radius", "= 0"},
        BadValue{"HugeSteerAngle", "car", kCar, "/Steer/MaxSteerAngle", "1e30", "MaxSteerAngle",
                 "1e+30"},
        BadValue{"NoGears", "motorcycle", kBike, "/Gearbox/GearsRatio", "[]", "GearsRatio", "[]"},
        BadValue{"ZeroGear", "car", kCar, "/Gearbox/GearsRatio", "[3.4, 0, 1.45]", "GearsRatio",
                 "[3.4,0,1.45]"},
        BadValue{"HugeTorque", "motorcycle", kBike, "/Engine/MaxMotorTorque", "1e30",
                 "MaxMotorTorque", "1e+30"},
        BadValue{"IdleAboveRedLine", "car", kCar, "/Engine/MinRPM", "9000", "MinRPM", "9000"},
        BadValue{"EmptyTorqueCurve", "car", kCar, "/Engine/MotorTorqueFromRpmCurve", "[]",
                 "MotorTorqueFromRpmCurve", "at least one key"},
        BadValue{"HugeCurveKey", "bicycle", kBicycle, "/Engine/MotorTorqueFromRpmCurve",
                 "[[0, 1e30]]", "MotorTorqueFromRpmCurve", "1e+30"},
        BadValue{"HugeTyreStiffness", "motorcycle", kBike, "/Wheels/ForwardFriction/stiffness",
                 "1e300", "stiffness", "1e+300"},
        BadValue{"HugeGroundStiffness", "motorcycle", kGround, "/Configs/1/WheelStiffness", "1e300",
                 "WheelStiffness", "1e+300"},
        BadValue{"TextGroundStiffness", "car", kGround, "/Configs/1/WheelStiffness", "\"grippy\"",
                 "WheelStiffness", "grippy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_tests
