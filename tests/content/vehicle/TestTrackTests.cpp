/*
 * Checks the test track's physics and the program run as a whole. The first tests use TestTrack,
 * which loads the scene with the car as the player's vehicle and puts a held control in place of
 * the keys, then step the world and read the car's state. The later ones go through RunGame, which
 * passes command-line arguments to a full Application run, and check its exit status, error output
 * and telemetry file.
 */
#include "content/scenes/SceneList.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/GroundDetection.h"
#include "game/vehicle/ICarControl.h"
#include "game/vehicle/Wheel.h"

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace content_tests {
namespace {

using engine::Vector3;

constexpr double kStep = 0.02;

// Holds throttle and steering at the values a test writes until it writes others; brake, hand
// brake and boost stay off.
class HeldControl : public engine::Behaviour, public game::ICarControl {
public:
    float acceleration = 0.0f;
    float horizontal = 0.0f;
    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return 0.0f; }
    float Horizontal() const override { return horizontal; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

// The test track loaded into a fresh world, its car driven by a held control.
class TestTrack {
public:
    TestTrack() {
        engine::ApplicationOptions options;
        options.vehicle = "car";
        // The options have to be in place before the scene loads, since they decide which vehicle
        // the player gets.
        engine::Application::SetCurrentOptions(options);
        content::RegisterScenes();
        world_.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        car = engine::Object::FindObjectOfType<game::CarController>();
        // The scene's own control source binds in its first frame; the test's takes over after.
        world_.Step(1, kStep);
        // ASSERT macros cannot be used in a constructor, so a missing car leaves both pointers
        // null and each test asserts on `car` before using `control`.
        if (car != nullptr) {
            EXPECT_NE(car->CarControl(), nullptr) << "the scene gives the player's car a control";
            control = car->gameObject()->AddComponent<HeldControl>();
            car->SetCarControl(control);
        }
    }

    // The options are global to the process; putting back the defaults keeps the choice of car
    // from reaching later tests.
    ~TestTrack() { engine::Application::SetCurrentOptions({}); }

    void Seconds(double seconds) { world_.StepSeconds(seconds, kStep); }

    testing_support::HeadlessWorld world_;
    game::CarController* car = nullptr;
    HeldControl* control = nullptr;
};

TEST(VehicleTestTrack, CarStandsOnAsphaltWithItsKeysAsControl) {
    TestTrack track;
    ASSERT_NE(track.car, nullptr);
    EXPECT_TRUE(track.car->IsPlayerVehicle());
    EXPECT_NE(game::GroundDetection::Instance(), nullptr);
    // One second for the car to come down on its wheels before their ground contact is read.
    track.Seconds(1.0);
    EXPECT_TRUE(track.car->VehicleIsGrounded());
    EXPECT_TRUE(track.car->EngineIsOn());
    ASSERT_EQ(track.car->Wheels.size(), 4u);
    for (const auto& wheel : track.car->Wheels) {
        EXPECT_EQ(wheel->CurrentGroundConfig()->GroundType, game::GroundType::Asphalt);
    }
    EXPECT_FALSE(track.world_.log().Contains(engine::LogLevel::Error, "Car:"))
        << "the tuning file reads cleanly";
}

TEST(VehicleTestTrack, FullThrottlePassesOneHundredOnTheStraight) {
    TestTrack track;
    ASSERT_NE(track.car, nullptr);
    track.Seconds(0.5);
    track.control->acceleration = 1.0f;
    int highestGear = 0;
    // Gives the car at most 1000 steps, which is 20 s, and stops as soon as it reaches 100. The
    // highest gear is tracked along the way, so a downshift at the end would not hide it.
    for (int step = 0; step < 1000 && track.car->SpeedInHour() < 100.0f; ++step) {
        track.Seconds(kStep);
        highestGear = std::max(highestGear, track.car->CurrentGear());
    }
    EXPECT_GE(track.car->SpeedInHour(), 100.0f);
    EXPECT_GE(highestGear, 3);
    EXPECT_NEAR(track.car->transform().position().x, 0.0f, 1.5f) << "still on the straight";
}

TEST(VehicleTestTrack, SandPatchReadsAsSand) {
    TestTrack track;
    ASSERT_NE(track.car, nullptr);
    // Placed a little above the patch; the second that follows lets the car drop and each wheel
    // find its ground.
    track.car->RB()->SetPosition({40.0f, 0.8f, 150.0f});
    track.Seconds(1.0);
    for (const auto& wheel : track.car->Wheels) {
        EXPECT_EQ(wheel->CurrentGroundConfig()->GroundType, game::GroundType::Sand);
    }
}

// Driven at the edge of the ground at full throttle, the car meets the
// barrier instead of falling off the world.
TEST(VehicleTestTrack, TheBarrierKeepsTheCarOnTheGround) {
    TestTrack track;
    ASSERT_NE(track.car, nullptr);
    track.car->RB()->SetPosition({125.0f, 0.8f, 300.0f});
    // A yaw of 90 degrees points the car along +x, so from x = 125 it heads straight for the edge.
    track.car->RB()->SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    track.Seconds(0.5);
    track.control->acceleration = 1.0f;
    track.Seconds(8.0);
    const Vector3 position = track.car->transform().position();
    // The lower bound shows that the car got as far as the barrier; without it, a car that never
    // moved would pass the other two checks.
    EXPECT_GT(position.x, 140.0f) << "the car reached the edge";
    EXPECT_LT(position.x, 150.0f);
    EXPECT_GT(position.y, -0.5f);
}

struct RunResult {
    int status;
    std::string errors;
};

// Runs the game in this process and returns its exit status with what it wrote to stderr. Capture
// must be started and collected in pairs, as googletest allows one stderr capture at a time.
RunResult RunGame(std::vector<std::string> arguments) {
    content::RegisterScenes();
    std::vector<const char*> argv{"empina"};
    for (const auto& argument : arguments) {
        // Only pointers are stored, so `arguments` must stay alive and unchanged until Run has
        // returned.
        argv.push_back(argument.c_str());
    }
    testing::internal::CaptureStderr();
    engine::Application application;
    const int status = application.Run(static_cast<int>(argv.size()), argv.data());
    return {status, testing::internal::GetCapturedStderr()};
}

TEST(VehicleTestTrack, UnknownVehicleListsTheKnownOnesAndFails) {
    const RunResult run =
        RunGame({"--headless", "--scene", "test-track", "--frames", "5", "--vehicle", "tank"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("unknown vehicle 'tank'"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("car"), std::string::npos);
}

TEST(VehicleTestTrack, TelemetryWritesOneRowPerFixedStep) {
    testing_support::TempFolder folder;
    const std::string file = (folder / "run.csv").string();
    const RunResult run = RunGame({"--headless", "--scene", "test-track", "--frames", "30",
                                   "--vehicle", "car", "--telemetry", file});
    ASSERT_EQ(run.status, 0) << run.errors;
    std::ifstream csv(file);
    std::string header;
    std::getline(csv, header);
    // Later columns are appended after these.
    EXPECT_EQ(header.rfind("t,speed,gear,rpm,throttle,brake,steer,grounded,velocity_angle,pos_x,"
                           "pos_y,pos_z,yaw,pitch,roll",
                           0),
              0u)
        << header;
    // The header's comma count is the reference for each row, so columns added later need no
    // change here, but a row with a missing or extra cell fails.
    const auto columns = std::count(header.begin(), header.end(), ',');
    int rows = 0;
    std::string row;
    while (std::getline(csv, row)) {
        ++rows;
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), columns) << row;
    }
    // 30 / 60 = 0.5 s of game time, and 0.5 / 0.02 = 25 steps.
    EXPECT_EQ(rows, 25) << "30 frames of 1/60 s hold 25 fixed steps";
}

// The x position of every row, in order.
std::vector<double> PositionsAlongX(const std::string& file) {
    std::ifstream csv(file);
    std::string line;
    // Reads the header and drops it, so that only data rows reach the number conversion.
    std::getline(csv, line);
    std::vector<double> positions;
    while (std::getline(csv, line)) {
        std::stringstream row(line);
        std::string cell;
        // The work is done in the loop condition: each pass overwrites `cell`, and after ten reads
        // (columns 0 to 9) it holds pos_x, the tenth name in the header.
        for (int column = 0; column <= 9 && std::getline(row, cell, ','); ++column) {
        }
        positions.push_back(std::stod(cell));
    }
    return positions;
}

TEST(VehicleTestTrack, TelemetryFollowsThePlayerToTheNextCar) {
    testing_support::TempFolder folder;
    const std::string file = (folder / "run.csv").string();
    const std::string script = (folder / "next-car.script").string();
    // The temporary stream is closed at the end of this statement, so the script is fully on disk
    // before the run opens it. Tab goes down at 0.3 s and up at 0.4 s, well inside the one-second
    // run.
    std::ofstream(script) << "0.3 key Tab down\n0.4 key Tab up\n";
    const RunResult run =
        RunGame({"--headless", "--scene", "test-track", "--seconds", "1", "--vehicle", "motorcycle",
                 "--input-script", script, "--telemetry", file});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<double> x = PositionsAlongX(file);
    // One second at 0.02 s a step gives 50 rows, so switching vehicles neither drops nor repeats
    // one.
    ASSERT_EQ(x.size(), 50u);
    EXPECT_GT(std::abs(x.back() - x.front()), 1.0)
        << "after the next-car key the rows are the car's, which stands apart from the bike";
}

}  // namespace
}  // namespace content_tests
