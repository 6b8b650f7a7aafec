/*
 * Rides the player's motorcycle with injected keys and checks the wheelie: how it starts, how it
 * survives a pause, and how the throttle and the brake change it. Ride brings the bike to speed
 * with W held, and each test then presses or releases keys and runs physics steps so that the
 * input reaches the bike. Wheelie.Map serves as the measure of how far the front is up.
 */
#include "game/control/CarControllerInput.h"
#include "game/control/ControlTestRig.h"
#include "game/feedback/PauseMenu.h"
#include "game/vehicle/BikeTestRig.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace control_tests {
namespace {

using engine::KeyCode;
using vehicle_tests::BikeTestRig;

// The player's motorcycle at 10 m/s with the throttle key held.
struct Ride {
    // The bike gets half a second before the launch and another half with the throttle open, so
    // the tests begin from a moving bike with W down. A test that needs a closed throttle has to
    // release W itself.
    Ride() {
        input->Initialize(bike);
        rig.Seconds(0.5f);
        BikeTestRig::Launch(*bike, 10.0f);
        ControlTestRig::Press(KeyCode::W);
        rig.Seconds(0.5f);
    }
    // Holds the wheelie key until the front is up to `map`, then lets it go.
    bool LiftTo(float map) {
        ControlTestRig::Press(KeyCode::X);
        // The limit of 100 steps ends the loop when the front never gets high enough. The key is
        // released in that case too, and the result tells the caller that the lift failed.
        for (int step = 0; step < 100 && bike->Wheelie.Map < map; ++step) {
            rig.Steps(1);
        }
        ControlTestRig::Release(KeyCode::X);
        return bike->Wheelie.Map >= map;
    }

    // Members are initialised in the order of declaration: the rig has to come first because
    // AddBike is called on it and the input object is created after it.
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike({.player = true});
    game::CarControllerInput* input =
        engine::GameObject::Create("Input")->AddComponent<game::CarControllerInput>();
};

// What the wheelie key does around a pause, and whether the wheelie is held
// once the game runs again.
struct PauseCase {
    const char* name;
    bool heldBefore;
    bool heldAfter;
};

class WheelieAcrossAPause : public testing::TestWithParam<PauseCase> {};

TEST_P(WheelieAcrossAPause, FollowsTheKeyAsItIsOnResume) {
    const PauseCase& c = GetParam();
    Ride ride;
    auto* pause = engine::GameObject::Create("Hud")->AddComponent<game::PauseMenu>();
    if (c.heldBefore) {
        ControlTestRig::Press(KeyCode::X);
        ride.rig.Steps(1);
        // Proves that the wheelie was on before the pause; without it, an input that ignored the
        // key would pass the case that ends with the key up.
        ASSERT_TRUE(ride.bike->Wheelie.BoolTimeWheeli);
    }
    ControlTestRig::Press(KeyCode::Escape);
    ride.rig.Steps(1);
    ControlTestRig::Release(KeyCode::Escape);
    ASSERT_TRUE(pause->IsPaused());
    // Behind the menu the key changes (or the window loses and finds it again).
    ControlTestRig::Release(KeyCode::X);
    // In the HeldThrough case the key goes up here and down again below, so the bike cannot rely
    // on the state it had when the pause began.
    ride.rig.Steps(2);
    if (c.heldAfter) {
        ControlTestRig::Press(KeyCode::X);
        ride.rig.Steps(2);
    }
    pause->Resume();
    ride.rig.Steps(2);
    // The key state at the moment of resuming decides, whatever it was before: a press made behind
    // the menu starts the wheelie and a release ends it.
    EXPECT_EQ(ride.bike->Wheelie.BoolTimeWheeli, c.heldAfter);
    EXPECT_FLOAT_EQ(ride.input->Acceleration(), 1.0f) << "W is still held";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WheelieAcrossAPause,
    testing::Values(PauseCase{"HeldThrough", true, true}, PauseCase{"LetGoBehindTheMenu", true, false},
                    PauseCase{"PressedBehindTheMenu", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct WheelieButtonCase {
    const char* name;
    // Chooses which of the two binding paths the vehicle input reads.
    bool useInputManager;
    KeyCode key;
};

class WheelieButton : public testing::TestWithParam<WheelieButtonCase> {};

TEST_P(WheelieButton, LiftsTheFrontWithTheThrottleOpen) {
    const WheelieButtonCase& c = GetParam();
    Ride ride;
    ride.input->UseBindingsFromInputManager = c.useInputManager;
    // Ride leaves W held. It has to go up first, so that full acceleration below can come from the
    // wheelie button alone.
    ControlTestRig::Release(KeyCode::W);
    ride.rig.Steps(1);
    ControlTestRig::Press(c.key);
    ride.rig.Steps(1);
    EXPECT_TRUE(ride.bike->Wheelie.BoolTimeWheeli);
    EXPECT_FLOAT_EQ(ride.input->Acceleration(), 1.0f) << "the button opens the throttle by itself";
    ride.rig.Seconds(0.8f);
    // BoolTimeWheeli is expected after one step, while ButtonWheeli and the lifted front are
    // checked once the key has been held for longer.
    EXPECT_TRUE(ride.bike->Wheelie.ButtonWheeli);
    EXPECT_GT(ride.bike->Wheelie.Map, 0.3f);
    ControlTestRig::Release(c.key);
    ride.rig.Steps(1);
    EXPECT_FALSE(ride.bike->Wheelie.BoolTimeWheeli);
    EXPECT_FLOAT_EQ(ride.input->Acceleration(), 0.0f);
}

// The keyboard key and the gamepad button are each tried on both binding paths, so neither device
// depends on the setting.
INSTANTIATE_TEST_SUITE_P(
    Devices, WheelieButton,
    testing::Values(WheelieButtonCase{"KeyboardX", false, KeyCode::X},
                    WheelieButtonCase{"GamepadEastOnKeyboardPath", false, KeyCode::JoystickButton1},
                    WheelieButtonCase{"GamepadEast", true, KeyCode::JoystickButton1},
                    WheelieButtonCase{"KeyboardXOnInputMapPath", true, KeyCode::X}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BikeRide, PressingTheAcceleratorAgainHoldsTheWheelieThatLettingGoDrops) {
    for (bool stabilise : {false, true}) {
        Ride ride;
        ASSERT_TRUE(ride.LiftTo(0.4f));
        const float released = ride.bike->Wheelie.Map;
        ControlTestRig::Release(KeyCode::W);
        // This step lets the input see W released. Without it the release and the new press would
        // fall into one step.
        ride.rig.Steps(1);
        if (stabilise) {
            ControlTestRig::Press(KeyCode::W);
        }
        ride.rig.Steps(1);
        EXPECT_EQ(ride.bike->Wheelie.Stabilization, stabilise);
        ride.rig.Seconds(0.5f);
        if (stabilise) {
            // After half a second a held wheelie may sink by 0.02 at most, while a dropped one
            // must lose more than 0.1. The gap between the limits keeps the two outcomes apart.
            EXPECT_GE(ride.bike->Wheelie.Map, released - 0.02f);
        } else {
            EXPECT_LT(ride.bike->Wheelie.Map, released - 0.1f);
        }
    }
}

TEST(BikeRide, TheBrakeBringsTheFrontDown) {
    Ride ride;
    ASSERT_TRUE(ride.LiftTo(0.4f));
    // Throttle off and brake on reach the bike in the same step, so no step passes with both keys
    // up.
    ControlTestRig::Release(KeyCode::W);
    ControlTestRig::Press(KeyCode::S);
    ride.rig.Steps(1);
    EXPECT_TRUE(ride.bike->Wheelie.BrakeWheeli);
    EXPECT_TRUE(ride.bike->Wheelie.OnBrake);
    ride.rig.Seconds(1.5f);
    EXPECT_LT(ride.bike->Wheelie.Map, 0.05f);
    // The front has to come down under control and not end in a crash.
    EXPECT_FALSE(ride.bike->Wheelie.InCrash);
}

}  // namespace
}  // namespace control_tests
