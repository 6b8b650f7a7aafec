/*
 * Checks how touches, simulated touches and the accelerometer reading change from one frame to the
 * next. Events are queued through Inject or, in SDL form, through HandleEvent, and a world step
 * makes them readable through Input. Mobile mode decides whether the mouse counts as a finger and
 * whether keys tilt the device.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/HeadlessWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

TEST(Touches, GoThroughTheirPhasesFrameByFrame) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    input.Inject(TouchEvent{3, Vector2(10.0f, 20.0f), TouchAction::Down});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // Moving from (10, 20) to (15, 18) gives a delta of (5, -2). The step after that brings no
    // event, so the touch turns stationary and its delta drops to zero.
    input.Inject(TouchEvent{3, Vector2(15.0f, 18.0f), TouchAction::Move});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.0f, -2.0f));

    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f));

    // An ended touch stays readable for one frame, and the following step removes it.
    input.Inject(TouchEvent{3, Vector2(15.0f, 18.0f), TouchAction::Up});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Touches, ATapWithinOneFrameBeginsThenEndsAndOthersKeepTheirIds) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    // Finger 2 goes down and up before the step. Its end is held back one frame so that the game
    // sees it begin first.
    input.Inject(TouchEvent{1, Vector2(1.0f), TouchAction::Down});
    input.Inject(TouchEvent{2, Vector2(2.0f), TouchAction::Down});
    input.Inject(TouchEvent{2, Vector2(2.0f), TouchAction::Up});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1) << "an index out of range is reported";
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, while mouse positions are in
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(MobileSimulation, MouseAndFingersBecomeTouches) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    input.SetScreenSize(1000, 500);
    EXPECT_FALSE(Input::IsMobilePlatform());
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0) << "a desktop mouse is no touch";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 100));

    input.SetMobile(true);
    EXPECT_TRUE(Input::IsMobilePlatform());
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    // Both y values are flipped to count from the bottom of the screen: the mouse gives 500 - 100
    // = 400 and the finger 500 - 0.25 * 500 = 375. The touches get the ids 0 and 1, so SDL's own
    // finger id 77 does not reach the game.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.0f, 400.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(500.0f, 375.0f));

    input.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    // The first step shows the touches as ended and the second drops them.
    world.Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(MobileSimulation, KeysTiltTheAccelerometerOnlyOnAPhone) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    input.Inject(KeyEvent{KeyCode::L, true});
    world.Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0.0f, 0.0f, -1.0f));

    // L is still held from the desktop part, so switching to mobile is enough to tilt x to 0.5.
    input.SetMobile(true);
    world.Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.5f);
    input.Inject(KeyEvent{KeyCode::L, false});
    input.Inject(KeyEvent{KeyCode::K, true});
    world.Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0f);
    EXPECT_FLOAT_EQ(Input::acceleration().y, -0.5f);
    EXPECT_NEAR(glm::length(Input::acceleration()), 1.0f, 1e-5f);

    input.Inject(KeyEvent{KeyCode::K, false});
    // K is released in the same frame, so no key tilt competes with this reading. It arrives
    // unchanged with a length of about 0.93, unlike the key tilt above, which has length 1.
    input.Inject(TiltEvent{Vector3(0.1f, 0.2f, -0.9f)});
    world.Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0.1f, 0.2f, -0.9f));
}

}  // namespace
