/*
 * Checks that a character's input raises its get-on request once per press of a key or gamepad
 * button, and once per click of an on-screen button. No vehicle is needed, since the tests only
 * count the notifications.
 */
#include "game/control/CharacterInput.h"
#include "game/control/ControlTestRig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace control_tests {
namespace {

using engine::KeyCode;

struct GetOnCase {
    KeyCode key;
    int expectedRequests;
};

class CharacterGetOn : public testing::TestWithParam<GetOnCase> {};

TEST_P(CharacterGetOn, TheKeyAndTheGamepadButtonAskOncePerPress) {
    ControlTestRig rig;
    auto* input = engine::GameObject::Create("Character")->AddComponent<game::CharacterInput>();
    int requests = 0;
    input->OnEntrerInCar.Add([&requests] { ++requests; });
    ControlTestRig::Press(GetParam().key);
    rig.Steps(3);
    EXPECT_EQ(requests, GetParam().expectedRequests);
}

// G is the counterexample: an unrelated key must raise no request.
INSTANTIATE_TEST_SUITE_P(Keys, CharacterGetOn,
                         testing::Values(GetOnCase{KeyCode::F, 1},
                                         GetOnCase{KeyCode::JoystickButton3, 1},
                                         GetOnCase{KeyCode::G, 0}));

TEST(CharacterGetOn, TheOnScreenButtonAsksUntilTheInputIsGone) {
    ControlTestRig rig;
    auto* button = engine::GameObject::Create("GetOn")->AddComponent<engine::Button>();
    auto* input = engine::GameObject::Create("Character")->AddComponent<game::CharacterInput>();
    // Assigned before the first frame, so the input already has its button when it starts running.
    input->EntrerInCarBtn = button;
    int requests = 0;
    input->OnEntrerInCar.Add([&requests] { ++requests; });
    rig.Steps(1);
    button->onClick.Invoke();
    EXPECT_EQ(requests, 1);
    // The button outlives the input here, so the second click proves that the input's listener
    // went away with it; the count stays at 1.
    engine::Object::DestroyImmediate(input->gameObject());
    button->onClick.Invoke();
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace control_tests
