/*
 * Drives the touch widgets with simulated fingers and checks the state and callbacks they produce.
 * A test creates a TouchRig first, then places a widget on its canvas, directly or through a small
 * fixture that also records what the widget reports. Each finger call runs a frame, so the checks
 * after it see the result of that event. Pure calculations, such as the stick axis and the tilt
 * curve, are called directly with tables of cases. Waits in seconds cover what changes without
 * input: a look pad going quiet, a stick fading, a steering wheel winding back.
 */
#include "game/control/touch/ButtonCustom.h"
#include "game/control/touch/MobileStickUI.h"
#include "game/control/touch/MyTouchPad.h"
#include "game/control/touch/RectTransformClickHandler.h"
#include "game/control/touch/SteerWheelUI.h"
#include "game/control/touch/TiltSteering.h"
#include "game/control/touch/TouchRig.h"
#include "game/control/touch/UIVirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace touch_tests {
namespace {

using engine::GameObject;
using engine::TouchAction;
using engine::Vector2;

// The button spans 200 to 400 on both axes, so kOutside at x = 900 is well clear of it. A second
// button of the same size centred on kOutside spans 800 to 1000 and does not overlap the first.
const Vector2 kButtonCentre{300, 300};
const Vector2 kButtonSize{200, 200};
const Vector2 kOutside{900, 300};

// A hold button whose four actions write what happened into `events`.
struct RecordedButton {
    explicit RecordedButton(TouchRig& rig) {
        button =
            rig.Element("Button", kButtonCentre, kButtonSize)->AddComponent<game::ButtonCustom>();
        // The callbacks capture this, so the recorder has to stay where it was built for as long
        // as the button can fire. That is why tests declare it as a local after the rig and don't
        // copy it.
        button->OnPointerEnterAction.Add([this] { events.emplace_back("enter"); });
        button->OnPointerExitAction.Add([this] { events.emplace_back("exit"); });
        button->OnPointerDownAction.Add([this] { events.emplace_back("down"); });
        button->OnPointerUpAction.Add([this] { events.emplace_back("up"); });
    }
    game::ButtonCustom* button = nullptr;
    std::vector<std::string> events;
};

TEST(ButtonCustom, AFingerThatSlidesOffReleasesTheButton) {
    TouchRig rig;
    RecordedButton pedal(rig);
    rig.Touch(0, kButtonCentre, TouchAction::Down);
    EXPECT_TRUE(pedal.button->Pressed);
    // The four moves land at x = 450, 600, 750 and 900. The first is already past the edge at 400,
    // so the press must end while the finger is still down, and the later Up must add no second
    // release.
    rig.Slide(0, kButtonCentre, kOutside, 4);
    EXPECT_FALSE(pedal.button->Pressed);
    EXPECT_FALSE(pedal.button->PointerEnter);
    rig.Touch(0, kOutside, TouchAction::Up);
    EXPECT_EQ(pedal.events, (std::vector<std::string>{"enter", "down", "up", "exit"}));
}

TEST(ButtonCustom, AButtonHiddenWhileHeldIsReleasedThenLeft) {
    TouchRig rig;
    RecordedButton pedal(rig);
    rig.Touch(0, kButtonCentre, TouchAction::Down);
    // The finger is still down when the object goes inactive, so no touch event ends the press.
    // The button has to notice by itself, and the Up that follows must not repeat the release.
    pedal.button->gameObject()->SetActive(false);
    rig.Step(2);
    EXPECT_FALSE(pedal.button->Pressed);
    EXPECT_FALSE(pedal.button->PointerEnter);
    rig.Touch(0, kButtonCentre, TouchAction::Up);
    EXPECT_EQ(pedal.events, (std::vector<std::string>{"enter", "down", "up", "exit"}))
        << "released once, left once, nothing after";
}

TEST(ButtonCustom, TwoFingersHoldItUntilTheLastLifts) {
    TouchRig rig;
    RecordedButton pedal(rig);
    rig.Touch(0, kButtonCentre, TouchAction::Down);
    // 40 px right of the centre is x = 340, still inside the button. Enter and down are expected
    // once for both fingers, and up and exit wait for the second finger.
    rig.Touch(1, kButtonCentre + Vector2(40, 0), TouchAction::Down);
    rig.Touch(0, kButtonCentre, TouchAction::Up);
    EXPECT_TRUE(pedal.button->Pressed) << "the second finger still holds it";
    rig.Touch(1, kButtonCentre + Vector2(40, 0), TouchAction::Up);
    EXPECT_FALSE(pedal.button->Pressed);
    EXPECT_EQ(pedal.events, (std::vector<std::string>{"enter", "down", "up", "exit"}));
}

TEST(ButtonCustom, TwoFingersOnTwoButtonsHoldBoth) {
    TouchRig rig;
    RecordedButton left(rig);
    auto* right = rig.Element("Other", kOutside, kButtonSize)->AddComponent<game::ButtonCustom>();
    rig.Touch(0, kButtonCentre, TouchAction::Down);
    rig.Touch(1, kOutside, TouchAction::Down);
    EXPECT_TRUE(left.button->Pressed);
    EXPECT_TRUE(right->Pressed);
    // Lifting the finger with id 1 must release its own button and leave the one held by id 0
    // pressed, so holds are kept apart by finger.
    rig.Touch(1, kOutside, TouchAction::Up);
    EXPECT_TRUE(left.button->Pressed);
    EXPECT_FALSE(right->Pressed);
    rig.Touch(0, kButtonCentre, TouchAction::Up);
}

struct AxisCase {
    float maxRadius;
    float deadZone;
    float component;
    float expected;
};

class MobileStickAxis : public testing::TestWithParam<AxisCase> {};

// Full travel reads 1: the stick divides by the travel beyond the dead zone.
TEST_P(MobileStickAxis, RisesFromTheDeadZoneToOneAtFullTravel) {
    TouchRig rig;
    auto* stick = rig.Element("Stick", {500, 500}, {400, 400})->AddComponent<game::MobileStickUI>();
    // Radius and dead zone are set by hand and AxisValue is called directly, so the result depends
    // on the case and not on a touch or a frame.
    stick->MaxRadius = GetParam().maxRadius;
    stick->DeadZone = GetParam().deadZone;
    EXPECT_NEAR(stick->AxisValue(GetParam().component), GetParam().expected, 1e-5f);
}

// With radius 200 and dead zone 30, a component of 115 gives (115 - 30) / (200 - 30) = 0.5, and
// 250 is held at 1. In the last three cases the radius is no larger than the dead zone, which
// leaves no travel to divide by, so the answer must be 0.
INSTANTIATE_TEST_SUITE_P(Cases, MobileStickAxis,
                         testing::Values(AxisCase{200, 30, 0, 0}, AxisCase{200, 30, 30, 0},
                                         AxisCase{200, 30, -30, 0}, AxisCase{200, 30, 115, 0.5f},
                                         AxisCase{200, 30, 200, 1}, AxisCase{200, 30, -200, -1},
                                         AxisCase{200, 30, 250, 1}, AxisCase{30, 30, 200, 0},
                                         AxisCase{0, 0, 10, 0}, AxisCase{10, 30, 50, 0}));

TEST(MobileStickUI, DragsTheKnobUpToItsRadiusAndCentresOnRelease) {
    TouchRig rig;
    GameObject* area = rig.Element("Stick", {500, 500}, {400, 400});
    GameObject* icon = rig.Element("Icon", {0, 0}, {80, 80}, area);
    auto* stick = area->AddComponent<game::MobileStickUI>();
    stick->StickIcon = &TouchRig::RectOf(icon);
    rig.Touch(0, {500, 500}, TouchAction::Down);
    // The finger moves 400 px in steps of 50, twice the knob's reach of 200, and ends at x = 900,
    // outside the area that stops at 700. The drag must go on after the finger leaves the area,
    // with the knob held at its limit.
    rig.Slide(0, {500, 500}, {900, 500}, 8);
    EXPECT_TRUE(stick->IsPressed);
    EXPECT_NEAR(stick->StickPos.x, 200.0f, 1e-3f) << "stopped at MaxRadius";
    EXPECT_NEAR(stick->InputValue.x, 1.0f, 1e-5f);
    EXPECT_EQ(stick->InputValue.y, 0.0f);
    EXPECT_NEAR(TouchRig::RectOf(icon).anchoredPosition().x, 200.0f, 1e-3f);
    rig.Touch(0, {900, 500}, TouchAction::Up);
    EXPECT_FALSE(stick->IsPressed);
    EXPECT_EQ(stick->InputValue, Vector2(0.0f));
    EXPECT_EQ(TouchRig::RectOf(icon).anchoredPosition(), Vector2(0.0f));
}

struct TiltCase {
    float degrees;
    float steering;
};

class TiltSteeringCases : public testing::TestWithParam<TiltCase> {};

TEST_P(TiltSteeringCases, DeadZoneThenFullLockAtFiftyDegrees) {
    const game::TiltSteering tilt;
    EXPECT_NEAR(tilt.FromTilt(GetParam().degrees), GetParam().steering, 1e-5f);
}

// The curve is (degrees - 5) / (50 - 5) with the sign kept: 27.5 gives 22.5 / 45 = 0.5. The edge
// of the dead zone, 5, still reads 0, and 90 is held at full lock.
INSTANTIATE_TEST_SUITE_P(Cases, TiltSteeringCases,
                         testing::Values(TiltCase{0, 0}, TiltCase{3, 0}, TiltCase{-5, 0},
                                         TiltCase{50, 1}, TiltCase{-50, -1},
                                         TiltCase{-27.5f, -0.5f}, TiltCase{27.5f, 0.5f},
                                         TiltCase{90, 1}));

TEST(TiltSteering, SmoothsTowardsTheDeviceTilt) {
    TouchRig rig;
    const game::TiltSteering tilt{5.0f, 45.0f, 6.0f};
    rig.Tilt({50.0f / 90.0f, 0.0f, -0.8f});
    // Tilt injects without running a frame, so one is run here before the steering is read.
    rig.Step();
    const float once = tilt.Step(0.0f, nullptr, 0.1f);
    EXPECT_NEAR(once, 0.6f, 1e-4f) << "a 6/s rate covers 60% in 0.1 s";
    // A rate of 6 over a full second would cover 600% of the way. The step has to be limited so
    // that it lands on the target and does not overshoot.
    EXPECT_NEAR(tilt.Step(once, nullptr, 1.0f), 1.0f, 1e-5f);
}

// A look pad reporting into `reported`.
struct LookPadRig {
    explicit LookPadRig(TouchRig& rig) {
        pad = rig.Element("LookPad", {1400, 500}, {800, 800})->AddComponent<game::MyTouchPad>();
        pad->joystickOutputEvent.Add([this](Vector2 value) { reported = value; });
        // Runs a frame with the pad in place before a finger touches it. The sensitivity tests
        // rely on this frame too, because they read the pad's value straight after the fixture is
        // built.
        rig.Step();
    }
    game::MyTouchPad* pad = nullptr;
    Vector2 reported{0.0f};
};

TEST(MyTouchPad, ARestingFingerStopsTurningAfterATenthOfASecond) {
    TouchRig rig;
    LookPadRig look(rig);
    rig.Touch(0, {1400, 500}, TouchAction::Down);
    // 60 px in 6 frames is 10 px a frame, so the pad reports 10 times its sensitivity.
    rig.Slide(0, {1400, 500}, {1460, 500}, 6);
    EXPECT_NEAR(look.reported.x, 10.0f * look.pad->sensibilidade, 1e-3f);
    // The finger rests: the last movement holds for under 0.1 s, then stops.
    rig.Seconds(0.05);
    EXPECT_GT(look.reported.x, 0.0f);
    // Together with the 0.05 s before it, this makes 0.15 s of rest, past the tenth of a second
    // after which the output must drop to zero.
    rig.Seconds(0.1);
    EXPECT_EQ(look.reported, Vector2(0.0f));
    EXPECT_TRUE(look.pad->isStable);
    rig.Slide(0, {1460, 500}, {1460, 560}, 3);
    EXPECT_LT(look.reported.y, 0.0f) << "moving again turns again (up the screen looks up)";
    rig.Touch(0, {1460, 560}, TouchAction::Up);
    EXPECT_EQ(look.reported, Vector2(0.0f));
    EXPECT_EQ(look.pad->id, -1);
}

// A steady swipe keeps the same delta every frame: it must keep turning.
TEST(MyTouchPad, ASteadySwipeKeepsTurning) {
    TouchRig rig;
    LookPadRig look(rig);
    rig.Touch(0, {1100, 500}, TouchAction::Down);
    // 600 px in 60 frames is again 10 px a frame, and x from 1100 to 1700 stays inside the pad,
    // which spans 1000 to 1800. A pad that took an unchanged delta for a resting finger would
    // report zero here.
    rig.Slide(0, {1100, 500}, {1700, 500}, 60);
    EXPECT_NEAR(look.reported.x, 10.0f * look.pad->sensibilidade, 1e-3f)
        << "after a second of swiping the pad still turns";
    rig.Touch(0, {1700, 500}, TouchAction::Up);
}

TEST(MyTouchPad, ADamagedStoredSensitivityIsNotUsed) {
    TouchRig rig;
    // Stored before the pad exists, since the fixture's frame is when the pad is expected to pick
    // the value up.
    engine::Prefs::Store().SetFloat("SensibilidadeSlider", 1.0e9f);
    LookPadRig look(rig);
    EXPECT_EQ(look.pad->sensibilidade, game::MyTouchPad::kDefaultSensitivity);
    EXPECT_TRUE(rig.log().Contains("out of range"));
}

TEST(MyTouchPad, TheFirstStartStoresTwelve) {
    TouchRig rig;
    LookPadRig look(rig);
    // The fallback passed here is 0, so reading 12 shows that the value was really written to the
    // store and is not just the pad's own default.
    EXPECT_EQ(engine::Prefs::Store().GetFloat("SensibilidadeSlider", 0.0f), 12.0f);
    EXPECT_EQ(look.pad->sensibilidade, 12.0f);
}

// The floating zone over the lower-left corner with its stick.
struct FloatingStickRig {
    explicit FloatingStickRig(TouchRig& rig) {
        zone = rig.Element("Zone", {400, 300}, {800, 600});
        GameObject* base = rig.Element("Stick", {0, 0}, {300, 300}, zone);
        // The images of the base and the knob don't take touches, so a finger on the stick reaches
        // the zone behind it, where the click handler sits.
        base->GetComponent<engine::Image>()->raycastTarget = false;
        group = base->AddComponent<engine::CanvasGroup>();
        // Starts invisible, so that a touch has a fade-in to show.
        group->alpha = 0.0f;
        GameObject* knob = rig.Element("Knob", {0, 0}, {100, 100}, base);
        knob->GetComponent<engine::Image>()->raycastTarget = false;
        stick = base->AddComponent<game::UIVirtualJoystick>();
        stick->containerRect = &TouchRig::RectOf(base);
        stick->handleRect = &TouchRig::RectOf(knob);
        stick->joystickOutputEvent.Add([this](Vector2 value) { reported = value; });
        handler = zone->AddComponent<game::RectTransformClickHandler>();
        handler->targetRect = stick->containerRect;
        handler->clickableRect = &TouchRig::RectOf(zone);
        handler->UIVirtualJoystick = stick;
        rig.Step();
    }
    GameObject* zone = nullptr;
    engine::CanvasGroup* group = nullptr;
    game::UIVirtualJoystick* stick = nullptr;
    game::RectTransformClickHandler* handler = nullptr;
    // A value the stick does not report, which lets a test tell "nothing was reported" from "zero
    // was reported".
    Vector2 reported{-9.0f};
};

TEST(RectTransformClickHandler, TheStickAppearsUnderTheThumbAndFadesOut) {
    TouchRig rig;
    FloatingStickRig floating(rig);
    const Vector2 thumb{200, 150};
    rig.Touch(0, thumb, TouchAction::Down);
    // Corners 0 and 2 are opposite, so their average is the middle of the stick whatever its pivot
    // is.
    const auto corners = floating.stick->containerRect->GetWorldCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, thumb.x, 0.5f);
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, thumb.y, 0.5f);
    EXPECT_TRUE(floating.stick->Analogico);
    rig.Seconds(0.25);
    EXPECT_GT(floating.group->alpha, 0.3f);
    EXPECT_LT(floating.group->alpha, 0.7f) << "a linear fade, half way";
    // 0.55 s have now passed. The fade was about half done at 0.25 s, so it takes about half a
    // second and must have stopped at exactly 1; the 0.6 s after release is likewise enough to
    // reach exactly 0.
    rig.Seconds(0.3);
    EXPECT_EQ(floating.group->alpha, 1.0f);
    rig.Touch(0, thumb, TouchAction::Up);
    EXPECT_FALSE(floating.stick->Analogico);
    EXPECT_EQ(floating.reported, Vector2(0.0f));
    rig.Seconds(0.6);
    EXPECT_EQ(floating.group->alpha, 0.0f);
}

TEST(RectTransformClickHandler, AHiddenStickTakesNothing) {
    TouchRig rig;
    FloatingStickRig floating(rig);
    // Just the stick is hidden; the zone and its handler stay active and still get the touch, so
    // the handler itself has to refuse it.
    floating.stick->gameObject()->SetActive(false);
    rig.Touch(0, {200, 150}, TouchAction::Down);
    EXPECT_FALSE(floating.handler->On);
    EXPECT_FALSE(floating.stick->Analogico);
    EXPECT_EQ(floating.reported, Vector2(-9.0f)) << "nothing was reported";
    rig.Touch(0, {200, 150}, TouchAction::Up);
}

struct DirectionCase {
    Vector2 push;  // thumb offset from where it went down, pixels
    Vector2 step;
};

class OnFootStick : public testing::TestWithParam<DirectionCase> {};

// The stick area is 300 wide, so a push of p pixels reads p / 300 * 2.5.
TEST_P(OnFootStick, WalksInEightDirections) {
    TouchRig rig;
    FloatingStickRig floating(rig);
    const Vector2 thumb{300, 300};
    rig.Touch(0, thumb, TouchAction::Down);
    // 100 px reads 100 / 300 * 2.5 = 0.83, above the 0.3 threshold, so that axis becomes a full
    // step of 1 or -1. Each axis is judged alone, so a diagonal push gives {1, 1} and is not
    // shortened to length 1.
    rig.Slide(0, thumb, thumb + GetParam().push, 4);
    EXPECT_EQ(Vector2(floating.stick->inputX, floating.stick->inputY), GetParam().step);
    EXPECT_EQ(floating.reported, GetParam().step);
    rig.Touch(0, thumb + GetParam().push, TouchAction::Up);
    EXPECT_EQ(floating.reported, Vector2(0.0f));
    EXPECT_EQ(floating.stick->inputX, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnFootStick,
    testing::Values(DirectionCase{{0, 100}, {0, 1}}, DirectionCase{{100, 100}, {1, 1}},
                    DirectionCase{{100, 0}, {1, 0}}, DirectionCase{{100, -100}, {1, -1}},
                    DirectionCase{{0, -100}, {0, -1}}, DirectionCase{{-100, -100}, {-1, -1}},
                    DirectionCase{{-100, 0}, {-1, 0}}, DirectionCase{{-100, 100}, {-1, 1}},
                    // 30 px reads 0.25, at most the 0.3 that still counts as centred.
                    DirectionCase{{30, -30}, {0, 0}}, DirectionCase{{100, 30}, {1, 0}}));

TEST(UIVirtualJoystick, AnAreaOfNoSizeReadsZero) {
    TouchRig rig;
    FloatingStickRig floating(rig);
    // With no width or height the push would be divided by zero; the stick must report zero and
    // log instead.
    floating.stick->containerRect->SetSizeDelta({0, 0});
    rig.Touch(0, {300, 300}, TouchAction::Down);
    rig.Slide(0, {300, 300}, {500, 500}, 4);
    EXPECT_EQ(floating.reported, Vector2(0.0f));
    EXPECT_TRUE(rig.log().Contains("has no size"));
    rig.Touch(0, {500, 500}, TouchAction::Up);
}

TEST(SteerWheelUI, AQuarterTurnLeftSteersHalfLeftAndWindsBack) {
    TouchRig rig;
    const Vector2 centre{400, 400};
    auto* wheel = rig.Element("Wheel", centre, {400, 400})->AddComponent<game::SteerWheelUI>();
    // The grab point counts as zero turn, so what follows is measured from the right of the
    // centre.
    rig.Touch(0, centre + Vector2(150, 0), TouchAction::Down);
    // A quarter circle anticlockwise, from the right of the centre to its top.
    for (int i = 1; i <= 9; ++i) {
        const float angle = static_cast<float>(i) * 10.0f * engine::Mathf::Deg2Rad;
        rig.Touch(0, centre + 150.0f * Vector2(std::cos(angle), std::sin(angle)),
                  TouchAction::Move);
    }
    EXPECT_NEAR(wheel->CurrentSteerAngle, 90.0f, 0.5f);
    // 90 of the 180 degrees of lock is half. The angle grows anticlockwise while the control is
    // negative to the left, hence the opposite signs.
    EXPECT_NEAR(wheel->HorizontalControl, -0.5f, 0.01f);
    rig.Touch(0, centre + Vector2(0, 150), TouchAction::Up);
    EXPECT_FALSE(wheel->WheelIsPressed);
    // Winding back 90 degrees at 360 a second takes 0.25 s, so 0.3 s is enough to reach exactly
    // zero.
    rig.Seconds(0.3);
    EXPECT_EQ(wheel->CurrentSteerAngle, 0.0f) << "winds back at 360 degrees per second";
    EXPECT_EQ(wheel->HorizontalControl, 0.0f);
}

TEST(SteerWheelUI, TurnsNoFurtherThanItsLock) {
    TouchRig rig;
    const Vector2 centre{400, 400};
    auto* wheel = rig.Element("Wheel", centre, {400, 400})->AddComponent<game::SteerWheelUI>();
    rig.Touch(0, centre + Vector2(150, 0), TouchAction::Down);
    // One and a half turns clockwise.
    for (int i = 1; i <= 54; ++i) {
        const float angle = -static_cast<float>(i) * 10.0f * engine::Mathf::Deg2Rad;
        rig.Touch(0, centre + 150.0f * Vector2(std::cos(angle), std::sin(angle)),
                  TouchAction::Move);
    }
    EXPECT_EQ(wheel->CurrentSteerAngle, -180.0f);
    EXPECT_EQ(wheel->HorizontalControl, 1.0f);
    rig.Touch(0, centre, TouchAction::Up);
}

}  // namespace
}  // namespace touch_tests
