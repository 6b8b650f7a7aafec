/*
 * Checks how the dashboard turns a car's state into its speed and gear labels.
 * CarStateUI::ShownSpeed and CarStateUI::GearLetter are tested on their own, without a scene. The
 * other tests build a RideSceneRig, bind a Dashboard to its first car, then change the car and run
 * frames before they compare the labels. Where physics decides the value, the expected text is
 * worked out from the car itself, so no exact speed is assumed.
 */
#include "game/feedback/CarStateUI.h"
#include "game/feedback/RideSceneRig.h"
#include "game/vehicle/CarController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace feedback_tests {
namespace {

using game::CarStateUI;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct SpeedCase {
    float speedInHour;
    int shown;
};

class DashboardSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(DashboardSpeed, ShowsAWholeSpeed) {
    EXPECT_EQ(CarStateUI::ShownSpeed(GetParam().speedInHour), GetParam().shown);
}

// Besides plain rounding (36.4 gives 36), the table pins the edges: a negative speed shows its
// size, so -3 gives 3; NaN and infinity give 0; and 1e9 is held at 9999.
INSTANTIATE_TEST_SUITE_P(Table, DashboardSpeed,
                         testing::Values(SpeedCase{0.0f, 0}, SpeedCase{36.4f, 36},
                                         // Halves round to even.
                                         SpeedCase{12.5f, 12}, SpeedCase{13.5f, 14},
                                         SpeedCase{0.5f, 0}, SpeedCase{5.2f, 5},
                                         SpeedCase{251.0f, 251}, SpeedCase{-3.0f, 3},
                                         SpeedCase{kNaN, 0}, SpeedCase{kInfinity, 0},
                                         SpeedCase{1e9f, 9999}));

TEST(DashboardGear, NamesReverseNeutralAndTheForwardGears) {
    const std::pair<int, const char*> gears[] = {{-1, "R"}, {0, "N"}, {1, "1"}, {2, "2"},
                                                 {6, "6"}};
    for (const auto& [gear, letter] : gears) {
        EXPECT_EQ(CarStateUI::GearLetter(gear), letter) << gear;
    }
}

// A dashboard with its two labels, bound to a car as the player controller binds it.
struct Dashboard {
    explicit Dashboard(game::CarController& car) {
        ui = RideSceneRig::Element("Dashboard")->AddComponent<CarStateUI>();
        // The same pointer goes to the component and to this struct, so the tests read the very
        // label that the dashboard writes.
        ui->CurrentSpeedText = speed = RideSceneRig::Element("Speed")->AddComponent<engine::Text>();
        ui->GearText = gear = RideSceneRig::Element("Gear")->AddComponent<engine::Text>();
        ui->Initialize(&car);
    }
    CarStateUI* ui;
    engine::Text* speed;
    engine::Text* gear;
};

TEST(Dashboard, ShowsTheBoundCarsSpeedAndGear) {
    RideSceneRig scene;
    game::CarController& car = *scene.car(0);
    Dashboard dashboard(car);
    scene.Frames(1);
    EXPECT_EQ(dashboard.speed->text, "0") << "parked";
    EXPECT_EQ(dashboard.gear->text, "(N)");

    // 15 m/s is 54 km/h, so the check for more than 40 leaves room for the car to slow down during
    // the two frames.
    car.RB()->SetVelocity({0.0f, 0.0f, 15.0f});
    scene.Frames(2);
    ASSERT_GT(car.SpeedInHour(), 40.0f);
    EXPECT_EQ(dashboard.speed->text, std::to_string(CarStateUI::ShownSpeed(car.SpeedInHour())));
    EXPECT_EQ(dashboard.ui->Speed, CarStateUI::ShownSpeed(car.SpeedInHour()));
}

// R lifts a standing vehicle and lets it drop back onto its wheels: the dashboard must not
// read the fall as speed.
TEST(Dashboard, AStandingCarDroppedByAResetReadsNoSpeed) {
    RideSceneRig scene;
    game::CarController& car = *scene.car(0);
    Dashboard dashboard(car);
    scene.Frames(30);
    car.ResetVehicle();
    float fastestFall = 0.0f;
    int highestShown = 0;
    // Both values are sampled after every frame because they are brief: by the last frame the car
    // may stand on its wheels again and a wrong reading would be gone.
    for (int frame = 0; frame < 90; ++frame) {
        scene.Frames(1);
        fastestFall = std::max(fastestFall, -car.RB()->velocity().y);
        highestShown = std::max(highestShown, dashboard.ui->Speed);
    }
    // Without a real fall the last check would prove nothing. 10 km/h is about 2.8 m/s downwards,
    // which a dashboard that counted vertical motion would show.
    ASSERT_GT(fastestFall * 3.6f, 10.0f) << "the reset drops the car";
    EXPECT_LE(highestShown, 1);
}

// While the gearbox changes gear the dashboard reads neutral, then the new gear.
TEST(Dashboard, ReadsNeutralDuringAGearChange) {
    RideSceneRig scene;
    game::CarController& car = *scene.car(0);
    Dashboard dashboard(car);
    // With the automatic gearbox off, the change under test is the one that NextGear asks for.
    car.Gearbox.AutomaticGearBox = false;
    car.SetCurrentGear(1);
    scene.Frames(1);
    ASSERT_EQ(dashboard.gear->text, "(1)");
    car.NextGear();
    ASSERT_TRUE(car.InChangeGear());
    scene.Frames(1);
    EXPECT_EQ(dashboard.gear->text, "(N)");
    // The limit turns a change that does not end within 300 frames into a failure at the next
    // assertion instead of an endless loop.
    for (int frame = 0; frame < 300 && car.InChangeGear(); ++frame) {
        scene.Frames(1);
    }
    ASSERT_FALSE(car.InChangeGear());
    // The change may have ended late in the last frame, so the dashboard gets one more frame that
    // starts with the new gear in place.
    scene.Frames(1);
    EXPECT_EQ(dashboard.gear->text, "(" + CarStateUI::GearLetter(car.CurrentGear()) + ")");
    // The line above would also pass with neutral on both sides; this one makes sure that a real
    // gear is shown.
    EXPECT_NE(dashboard.gear->text, "(N)");
}

}  // namespace
}  // namespace feedback_tests
