/*
 * Checks the helpers that read touches, tilt and the escape key, and how on-screen controls share
 * a phone with a keyboard. SetMobile decides which device the helpers listen to, so the tests
 * switch it on before injecting and off again at the end. The checks in between are EXPECTs, which
 * carry on after a failure, so that last step is still reached.
 */
#include "game/control/CarControllerInput.h"
#include "game/control/ControlTestRig.h"
#include "game/control/InputHelper.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>
#include <vector>

namespace control_tests {
namespace {

using engine::Vector2;
using game::InputHelper;

void Touch(int id, Vector2 position) {
    engine::Input::System().Inject(engine::TouchEvent{id, position, engine::TouchAction::Down});
}

struct NearestCase {
    const char* name;
    std::vector<Vector2> touches;
    Vector2 asked;
    Vector2 expected;
};

class NearestTouch : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestTouch, OnAPhoneIsTheClosestTouchAndTheFirstOfEquals) {
    const NearestCase& c = GetParam();
    ControlTestRig rig;
    engine::Input::System().SetMobile(true);
    // The list index doubles as the touch id, so the order of the touches is the order in the
    // table.
    for (size_t i = 0; i < c.touches.size(); ++i) {
        Touch(static_cast<int>(i), c.touches[i]);
    }
    rig.Steps(1);
    const Vector2 got = InputHelper::GetNearestTouchPosition(c.asked);
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
    engine::Input::System().SetMobile(false);
}

// With no touches the answer is (0, 0), not the position asked for. In Closest, (12, 9) is about
// 2.2 away from (10, 10) and (50, 50) about 56.6. In the tie both touches are 10 away, so the
// earlier one wins.
INSTANTIATE_TEST_SUITE_P(
    Touches, NearestTouch,
    testing::Values(NearestCase{"None", {}, {5, 5}, {0, 0}},
                    NearestCase{"One", {{30, 40}}, {0, 0}, {30, 40}},
                    NearestCase{"Closest", {{100, 100}, {12, 9}, {50, 50}}, {10, 10}, {12, 9}},
                    NearestCase{"TieGoesToTheFirst", {{20, 10}, {0, 10}}, {10, 10}, {20, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NearestTouch, OffAPhoneIsTheMousePosition) {
    ControlTestRig rig;
    engine::Input::System().InjectMousePosition({321, 123});
    rig.Steps(1);
    const Vector2 got = InputHelper::GetNearestTouchPosition({0, 0});
    EXPECT_FLOAT_EQ(got.x, 321.0f);
    EXPECT_FLOAT_EQ(got.y, 123.0f);
}

TEST(Accelerometer, ReadsTheTiltOnlyOnAPhone) {
    for (bool mobile : {false, true}) {
        ControlTestRig rig;
        engine::Input::System().SetMobile(mobile);
        // The tilt is injected in both passes, so the zeros off a phone show that it is ignored
        // there, not that it is absent.
        engine::Input::System().Inject(engine::TiltEvent{{0.5f, -0.25f, -0.8f}});
        rig.Steps(1);
        const engine::Vector3 got = InputHelper::GetAccelerometerData();
        EXPECT_FLOAT_EQ(got.x, mobile ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(got.z, mobile ? -0.8f : 0.0f);
        engine::Input::System().SetMobile(false);
    }
}

TEST(EscapeKey, CountsOnlyInTheFrameItWentDown) {
    ControlTestRig rig;
    ControlTestRig::Press(engine::KeyCode::Escape);
    rig.Steps(1);
    EXPECT_TRUE(InputHelper::EscapeWasPresed());
    // Escape is still held in this frame, yet no longer counts as pressed.
    rig.Steps(1);
    EXPECT_FALSE(InputHelper::EscapeWasPresed());
}

TEST(OnScreenControls, OwnThePhonesInputWhileAFingerIsDown) {
    for (bool finger : {false, true}) {
        ControlTestRig rig;
        game::CarController* car = rig.AddParkedCar("car", 0.0f);
        game::CarControllerInput* input = rig.AddBoundInput(*car);
        engine::Input::System().SetMobile(true);
        // Half throttle stands for an on-screen pedal and differs from the 1.0 that W gives, so
        // the result tells which source won. With a finger down W is ignored and 0.5 stays;
        // without one the key overwrites it.
        input->SetAcceleration(0.5f);
        if (finger) {
            Touch(0, {200, 200});
        }
        ControlTestRig::Press(engine::KeyCode::W);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(input->Acceleration(), finger ? 0.5f : 1.0f);
        engine::Input::System().SetMobile(false);
    }
}

}  // namespace
}  // namespace control_tests
