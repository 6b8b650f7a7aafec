/*
 * Drives a PlayerInput component with injected key and gamepad state and checks what its move,
 * jump and look actions report. Injected input takes effect at the next world step, after which
 * the tests read the collected callback values or the actions themselves. The current control
 * scheme decides which device the actions follow.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

TEST(PlayerInputActions, KeyboardMoveAndJumpReachTheCallbacks) {
    // Declared before the world: disabling the player at the end releases every action.
    std::vector<Vector2> moves;
    std::vector<float> jumps;
    HeadlessWorld world;
    auto* player = GameObject::Create("Player")->AddComponent<PlayerInput>();
    player->move.changed.Add([&](Vector2 value) { moves.push_back(value); });
    player->jump.changed.Add([&](Vector2 value) { jumps.push_back(value.x); });

    InputSystem& input = Input::System();
    // Three keys go down before one step, yet the move callback runs once, with the combined
    // direction (1, 1) scaled to length 1: 1 / sqrt(2) = 0.7071 on both axes.
    input.Inject(KeyEvent{KeyCode::W, true});
    input.Inject(KeyEvent{KeyCode::D, true});
    input.Inject(KeyEvent{KeyCode::Space, true});
    world.Step();
    EXPECT_TRUE(player->jump.WasPressedThisFrame());
    input.Inject(KeyEvent{KeyCode::Space, false});
    input.Inject(KeyEvent{KeyCode::D, false});
    world.Step();
    EXPECT_TRUE(player->jump.WasReleasedThisFrame());

    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[0].x, 0.70710678f, 1e-5f) << "diagonals are normalised";
    EXPECT_NEAR(moves[0].y, 0.70710678f, 1e-5f);
    EXPECT_EQ(moves[1], Vector2(0.0f, 1.0f));
    EXPECT_THAT(jumps, testing::ElementsAre(1.0f, 0.0f));
    EXPECT_EQ(player->currentScheme(), ControlScheme::KeyboardMouse);
}

TEST(PlayerInputActions, TheSchemeFollowsTheLastDeviceUnlessSwitchingIsOff) {
    HeadlessWorld world;
    auto* player = GameObject::Create("Player")->AddComponent<PlayerInput>();
    InputSystem& input = Input::System();
    GamepadState pad;
    pad.SetAxis(GamepadAxis::LeftX, 1.0f);
    pad.SetAxis(GamepadAxis::RightY, 1.0f);
    input.InjectGamepad(pad);
    world.Step();
    EXPECT_EQ(player->currentScheme(), ControlScheme::Gamepad);
    EXPECT_EQ(player->move.ReadValue(), Vector2(1.0f, 0.0f));
    EXPECT_EQ(player->look.ReadValue(), Vector2(0.0f, PlayerInput::kStickLookScale));

    // The pad returns to neutral in the same frame as the key press, so only the keyboard has
    // active input to claim the scheme.
    input.InjectGamepad(GamepadState{});
    input.Inject(KeyEvent{KeyCode::S, true});
    world.Step();
    EXPECT_EQ(player->currentScheme(), ControlScheme::KeyboardMouse);
    EXPECT_EQ(player->move.ReadValue(), Vector2(0.0f, -1.0f));

    // S is released as well, so the zero move below means that the full stick was ignored.
    player->SetAutoSwitch(false);
    input.Inject(KeyEvent{KeyCode::S, false});
    input.InjectGamepad(pad);
    world.Step();
    EXPECT_EQ(player->currentScheme(), ControlScheme::KeyboardMouse);
    EXPECT_EQ(player->move.ReadValue(), Vector2(0.0f)) << "the gamepad is not read";
}

}  // namespace
