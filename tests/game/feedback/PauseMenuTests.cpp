/*
 * Checks that pausing freezes the ride and that every way out of the pause gives back what was
 * there before. The tests pause through the keyboard, the gamepad button or a direct call, then
 * look at the global time scale and listener volume, the panel and the player's vehicle input.
 * Time scale and volume are global, so the menu has to remember their old values and restore them
 * on resuming or when it is destroyed itself. A RideSceneRig must exist before a Menu is built.
 */
#include "game/control/CarControllerInput.h"
#include "game/control/GameController.h"
#include "game/control/PlayerController.h"
#include "game/feedback/PauseMenu.h"
#include "game/feedback/RideSceneRig.h"
#include "game/vehicle/CarController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace feedback_tests {
namespace {

using engine::KeyCode;
using game::PauseMenu;

struct Menu {
    Menu() {
        // Both pointers are already set here, since member initializers run before the constructor
        // body. The panel starts hidden, so a visible panel later is the menu's doing.
        menu->Panel = panel;
        panel->SetActive(false);
    }
    PauseMenu* menu = RideSceneRig::Element("Hud")->AddComponent<PauseMenu>();
    engine::GameObject* panel = RideSceneRig::Element("PausePanel");
};

game::CarControllerInput* PlayerInput() {
    // Looks the input up anew on each call and dereferences the player controller, so it needs a
    // scene that has one.
    return control_tests::ControlTestRig::InputOf(*game::PlayerController::Instance());
}

TEST(PauseMenu, EscapeStopsTheClocksAndTheSoundAndShowsThePanel) {
    RideSceneRig scene;
    Menu pause;
    // Neither 0.5 nor 0.8 is the usual 1, so a menu that resumed with fixed values instead of the
    // remembered ones would fail.
    engine::Time::SetTimeScale(0.5f);
    engine::AudioListener::SetVolume(0.8f);

    scene.Tap(KeyCode::Escape);
    EXPECT_TRUE(pause.menu->IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(pause.panel->activeSelf());
    EXPECT_FALSE(PlayerInput()->enabled());

    scene.Tap(KeyCode::Escape);
    EXPECT_FALSE(pause.menu->IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "the time scale from before the pause";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
    EXPECT_FALSE(pause.panel->activeSelf());
    EXPECT_TRUE(PlayerInput()->enabled());
}

TEST(PauseMenu, ResumeAndTheGamepadStartButtonWorkLikeTheKey) {
    RideSceneRig scene;
    Menu pause;
    scene.Tap(KeyCode::JoystickButton7);
    ASSERT_TRUE(pause.menu->IsPaused());
    pause.menu->Resume();
    EXPECT_FALSE(pause.menu->IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause.panel->activeSelf());
    // A second Resume has no pause to end and must leave the running clock alone.
    pause.menu->Resume();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "resuming a running game changes nothing";
}

TEST(PauseMenu, NothingMovesAndNoKeyActsBehindThePanel) {
    RideSceneRig scene;
    Menu pause;
    game::CarController* car = scene.car(0);
    // The car is moving when the pause begins; a parked car would stay in place even if the pause
    // did nothing.
    car->RB()->SetVelocity({0.0f, 0.0f, 10.0f});
    scene.Frames(1);
    scene.Tap(KeyCode::Escape);
    const engine::Vector3 held = car->transform().position();

    scene.Tap(game::CarControllerInput::kNextCarKey);
    // Equals is the speed-up key; acting on it here would lift the time scale above 0 and let the
    // game run behind the panel.
    scene.Tap(KeyCode::Equals);
    scene.Frames(30);
    EXPECT_EQ(car->transform().position(), held);
    EXPECT_EQ(scene.controller()->PlayerCar1(), car) << "next car is not taken while paused";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the speed keys do not unpause";

    scene.Tap(KeyCode::Escape);
    scene.Frames(5);
    // The car goes on without a new push, so its velocity survived the pause.
    EXPECT_GT(car->transform().position().z, held.z + 0.1f) << "the car rolls on";
    // The same key that was ignored during the pause now changes cars, which shows that the
    // earlier tap failed because of the pause and not because of the key.
    scene.Tap(game::CarControllerInput::kNextCarKey);
    EXPECT_EQ(scene.controller()->PlayerCar1(), scene.car(1));
}

TEST(PauseMenu, AMenuThatGoesAwayWhilePausedGivesTheTimeBack) {
    RideSceneRig scene;
    Menu pause;
    engine::Time::SetTimeScale(1.5f);
    scene.Tap(KeyCode::Escape);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Destroyed at once and without Resume, so the clock can only come back through the menu's own
    // clean-up. Otherwise the time scale would stay at 0 with no menu left to change it.
    engine::Object::DestroyImmediate(pause.menu->gameObject());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(PlayerInput()->enabled());
}

TEST(PauseMenu, QuitAsksTheSceneOnce) {
    RideSceneRig scene(0);
    Menu pause;
    int quits = 0;
    // The counter is captured by reference, so the handler may run only while this test body is
    // active.
    pause.menu->OnQuit.Add([&quits] { ++quits; });
    pause.menu->Pause();
    pause.menu->Quit();
    EXPECT_EQ(quits, 1);
}

TEST(PauseMenu, WithoutAPanelStillPausesAndWarns) {
    RideSceneRig scene(0);
    auto* menu = RideSceneRig::Element("Hud")->AddComponent<PauseMenu>();
    // The menu has no Panel here, and the pause must still take full effect; the log tells that
    // nothing can be shown.
    scene.Tap(KeyCode::Escape);
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(scene.rig().world().log().Contains(engine::LogLevel::Warning, "no panel"));
}

}  // namespace
}  // namespace feedback_tests
