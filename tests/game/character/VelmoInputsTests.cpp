/*
 * Feeds keyboard and mouse events into a headless world and checks what the walking input makes of
 * them. An injected event is followed by a step before the result is read. The cursor lock and the
 * time scale are reached through static calls, so the first test takes them through playing,
 * paused and playing again before it disables the component.
 */
#include "game/character/VelmoInputs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace character_tests {
namespace {

struct Walker {
    Walker() {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->AddComponent<engine::PlayerInput>();
        inputs = object->AddComponent<game::VelmoInputs>();
    }
    game::VelmoInputs* inputs;
};

TEST(VelmoInputs, TheCursorIsLockedWhilePlayingAndFreedWhenPausedOrGone) {
    testing_support::HeadlessWorld world;
    Walker walker;
    world.Step();
    EXPECT_TRUE(engine::Input::cursorLocked());
    engine::Time::SetTimeScale(0.0f);
    world.Step();
    EXPECT_FALSE(engine::Input::cursorLocked()) << "the pause menu needs the cursor";
    engine::Time::SetTimeScale(1.0f);
    world.Step();
    EXPECT_TRUE(engine::Input::cursorLocked());
    walker.inputs->SetEnabled(false);
    // No step runs after the component is disabled, so disabling itself has to free the cursor.
    EXPECT_FALSE(engine::Input::cursorLocked());
}

TEST(VelmoInputs, AJumpTapIsKeptUntilUsedAndMouseMovementTurnsIntoDegrees) {
    testing_support::HeadlessWorld world;
    Walker walker;
    world.Step();
    engine::InputSystem& input = engine::Input::System();
    input.Inject(engine::KeyEvent{engine::KeyCode::Space, true});
    world.Step();
    // Press and release fall in different frames. The flag has to outlast the release, or a short
    // tap would be lost before the walker uses it.
    input.Inject(engine::KeyEvent{engine::KeyCode::Space, false});
    world.Step();
    EXPECT_TRUE(walker.inputs->jump);
    input.Inject(
        engine::MouseEvent{engine::Vector2(640.0f, 360.0f), engine::Vector2(100.0f, 20.0f)});
    world.Step();
    const float frame = static_cast<float>(testing_support::HeadlessWorld::kFrameTime);
    // The look value is a rate per second, so multiplying it by the frame time gives the degrees
    // turned in this frame: 100 pixels times the degrees per pixel.
    EXPECT_NEAR(walker.inputs->look.x * frame, 100.0f * game::VelmoInputs::kDegreesPerPixel, 1e-3f);
    // Mouse up looks up: the pitch goes down.
    EXPECT_NEAR(walker.inputs->look.y * frame, -20.0f * game::VelmoInputs::kDegreesPerPixel, 1e-3f);
}

}  // namespace
}  // namespace character_tests
