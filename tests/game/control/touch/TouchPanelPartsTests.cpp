/*
 * Exercises three parts of the touch interface through touches, mouse events and keys: the quality
 * button, a picture that can be dragged and pinched, and a drawer that slides open and shut.
 * Components are built on a TouchRig, then input is fed in and time is run, and the result is read
 * from the element or the engine's settings. What a component loads at its start, such as the
 * stored quality level, has to be in place before its first frame.
 */
#include "game/control/touch/MobileButtonsPanel.h"
#include "game/control/touch/QualitySwitch.h"
#include "game/control/touch/TouchControl.h"
#include "game/control/touch/TouchRig.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace touch_tests {
namespace {

using engine::TouchAction;
using engine::Vector2;

engine::QualitySettings& Quality() {
    return engine::RenderWorld::Get().quality();
}

TEST(QualitySwitch, TheLastLevelWrapsToTheFirst) {
    TouchRig rig;
    // With a single level the last and the first would be the same, and the wrap would prove
    // nothing.
    ASSERT_GT(Quality().count(), 1);
    engine::Prefs::Store().SetInt("Quality", Quality().count() - 1);
    engine::GameObject* button = rig.Element("Quality", {300, 300}, {300, 100});
    button->AddComponent<engine::Button>();
    engine::GameObject* label =
        engine::GameObject::Create("Label", std::make_unique<engine::RectTransform>());
    label->transform().SetParent(&button->transform(), false);
    auto* text = label->AddComponent<engine::Text>();
    // Takes the label out of hit testing, so the touch lands on the button beneath it.
    text->raycastTarget = false;
    auto* quality = button->AddComponent<game::QualitySwitch>();
    quality->CurrentFpsText = text;
    rig.Step();
    EXPECT_EQ(Quality().currentLevel(), Quality().count() - 1);
    rig.Touch(0, {300, 300}, TouchAction::Down);
    rig.Touch(0, {300, 300}, TouchAction::Up);
    EXPECT_EQ(Quality().currentLevel(), 0);
    EXPECT_EQ(engine::Prefs::Store().GetInt("Quality", -1), 0);
    EXPECT_EQ(text->text, "Quality: " + Quality().level(0).name);
}

TEST(QualitySwitch, AStoredLevelThatIsNoLevelKeepsTheCurrentOne) {
    TouchRig rig;
    Quality().SetQualityLevel(1);
    for (int stored : {99, -3}) {
        engine::Prefs::Store().SetInt("Quality", stored);
        // A new switch for each value, because the stored level is read when the component starts.
        auto* quality =
            rig.Element("Quality", {300, 300}, {300, 100})->AddComponent<game::QualitySwitch>();
        rig.Step();
        EXPECT_EQ(quality->QualityIndex(), 1) << stored;
        EXPECT_EQ(Quality().currentLevel(), 1) << stored;
    }
    EXPECT_TRUE(rig.log().Contains("is no level"));
}

// The held mouse drags the image by its movement, not by the distance from
// where the drag began again every frame.
TEST(TouchControl, TheHeldMouseDragsByItsMovement) {
    TouchRig rig;
    engine::Input::System().SetMobile(false);
    auto* image =
        rig.Element("Picture", {500, 500}, {200, 200})->AddComponent<game::TouchControl>();
    const Vector2 start = image->rectTransform->anchoredPosition();
    // Puts the pointer in place before the button goes down, so the jump to 600, 600 is not part
    // of the drag.
    engine::Input::System().Inject(engine::MouseEvent{{600, 600}, std::nullopt});
    rig.Step();
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::Mouse0, true});
    rig.Step();
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 20 add up to 100. Adding the distance from the start in every frame would
        // give 20 + 40 + 60 + 80 + 100 = 300 instead.
        engine::Input::System().Inject(engine::MouseEvent{{600.0f + 20.0f * i, 600}, std::nullopt});
        rig.Step();
    }
    // Idle frames with the button still held must add nothing.
    rig.Step(30);
    EXPECT_EQ(image->rectTransform->anchoredPosition(), start + Vector2(100, 0))
        << "moved with the mouse, then stayed";
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::Mouse0, false});
    rig.Step();
}

TEST(TouchControl, APinchShrinksAndASpreadEnlargesWithinTheLimits) {
    TouchRig rig;
    auto* image =
        rig.Element("Picture", {960, 540}, {200, 200})->AddComponent<game::TouchControl>();
    image->rectTransform->SetLocalScale({4, 4, 1});
    rig.Touch(0, {860, 540}, TouchAction::Down);
    rig.Touch(1, {1060, 540}, TouchAction::Down);
    // From 200 apart the fingers close to 100, one after the other, so the scale of 4 halves to 2.
    rig.Touch(0, {910, 540}, TouchAction::Move);
    rig.Touch(1, {1010, 540}, TouchAction::Move);
    EXPECT_NEAR(image->rectTransform->localScale().x, 2.0f, 1e-3f) << "half the distance";
    // 800 apart is eight times 100, which would make a scale of 16; the limit holds it at 10.
    rig.Touch(0, {960 - 400, 540}, TouchAction::Move);
    rig.Touch(1, {960 + 400, 540}, TouchAction::Move);
    EXPECT_EQ(image->rectTransform->localScale().x, 10.0f) << "no bigger than maxScale";
    // Going from 800 to 20 apart asks for far less than 1.6, so the lower limit decides.
    rig.Touch(0, {950, 540}, TouchAction::Move);
    rig.Touch(1, {970, 540}, TouchAction::Move);
    EXPECT_EQ(image->rectTransform->localScale().x, 1.6f) << "no smaller than minScale";
    rig.Touch(0, {950, 540}, TouchAction::Up);
    rig.Touch(1, {970, 540}, TouchAction::Up);
}

}  // namespace
}  // namespace touch_tests

namespace touch_tests {
namespace {

TEST(MobileButtonsPanel, SlidesOpenAndClosedAtItsSpeedShowingTheButtonThatApplies) {
    TouchRig rig;
    engine::GameObject* drawer = rig.Element("Drawer", {960, 100}, {600, 400});
    auto* open = rig.Element("Open", {1500, 100}, {150, 100})->AddComponent<engine::Button>();
    auto* close = rig.Element("Close", {1700, 100}, {150, 100})->AddComponent<engine::Button>();
    auto* panel = drawer->AddComponent<game::MobileButtonsPanel>();
    panel->CloseY = -200.0f;
    panel->OpenY = 300.0f;
    panel->OpenButton = open;
    panel->CloseButton = close;
    // The first frame puts the drawer at CloseY, although it was created at 100. Panel is not
    // assigned in this test, so the component has to fill it in itself.
    rig.Step();
    auto y = [&] { return panel->Panel->anchoredPosition().y; };
    EXPECT_EQ(y(), -200.0f);
    EXPECT_TRUE(open->gameObject()->activeSelf());
    EXPECT_FALSE(close->gameObject()->activeSelf());
    rig.Touch(0, {1500, 100}, TouchAction::Down);
    rig.Touch(0, {1500, 100}, TouchAction::Up);
    // State and buttons switch with the tap itself, before the slide is over.
    EXPECT_TRUE(panel->ButtonsPanelIsOpen());
    EXPECT_FALSE(open->gameObject()->activeSelf());
    EXPECT_TRUE(close->gameObject()->activeSelf());
    rig.Seconds(0.25);
    EXPECT_GT(y(), -200.0f);
    EXPECT_LT(y(), 300.0f) << "500 units at 1000 per second take half a second";
    // 0.25 and 0.3 s make 0.55, just over the half second the slide takes, so the drawer must have
    // stopped exactly at OpenY.
    rig.Seconds(0.3);
    EXPECT_EQ(y(), 300.0f);
    rig.Touch(0, {1700, 100}, TouchAction::Down);
    rig.Touch(0, {1700, 100}, TouchAction::Up);
    EXPECT_FALSE(panel->ButtonsPanelIsOpen());
    rig.Seconds(0.6);
    EXPECT_EQ(y(), -200.0f);
    EXPECT_TRUE(open->gameObject()->activeSelf());
}

}  // namespace
}  // namespace touch_tests
