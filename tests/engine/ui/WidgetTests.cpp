/*
 * Drives sliders, toggles, buttons, input fields and scroll views through a UiTestWorld and checks
 * their values, callbacks and look. Fixtures build each widget from plain elements; tests then
 * either call its setters or inject pointer, key and text input and step frames. Setter results
 * are mostly read at once, while injected input shows only after a step. Callbacks append to local
 * vectors, so both the values and the number of notifications are checked.
 */
#include "UiTestWorld.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiWorld.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_testing::UiTestWorld;

// Each test gets its own world, so widgets and pointer state start fresh. The default 1920 by 1080
// screen is used, and the tests give pointer positions in the same numbers as element positions.
class WidgetTest : public testing::Test {
protected:
    // A slider 200 units wide along x with a fill stretched inside it.
    Slider* MakeSlider(Vector2 position) {
        GameObject* object = ui.CreateElement("Slider", position, {200, 20});
        object->AddComponent<Image>();
        GameObject* fill = ui.CreateElement("Fill", {0, 0}, {0, 0}, object);
        // The fill lies over the slider, so it is taken out of raycasts to let a press reach the
        // slider's own object.
        fill->AddComponent<Image>()->raycastTarget = false;
        auto* slider = object->AddComponent<Slider>();
        slider->fillRect = &ui.RectOf(fill);
        // The fill has no size of its own. Whatever width it shows later comes from the slider
        // driving its rect, which is how the pointer test can expect 200 at full value.
        ui.RectOf(fill).SetSizeDelta({0, 0});
        return slider;
    }

    Toggle* MakeToggle(const std::string& name, Vector2 position, ToggleGroup* group) {
        GameObject* object = ui.CreateElement(name, position, {40, 40});
        object->AddComponent<Image>();
        auto* toggle = object->AddComponent<Toggle>();
        // A null group leaves the toggle independent.
        toggle->SetGroup(group);
        return toggle;
    }

    UiTestWorld ui;
};

TEST_F(WidgetTest, SliderSetFromCodeNotifiesAndWithoutNotifyStaysQuiet) {
    Slider* slider = MakeSlider({100, 100});
    std::vector<float> heard;
    slider->onValueChanged.Add([&heard](float value) { heard.push_back(value); });
    // Only real changes are heard: 0.25 is reported once although set twice, 0.75 is stored
    // silently, and 3.0 is clamped to 1.0 before it is reported.
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValueWithoutNotify(0.75f);
    slider->SetValue(3.0f);
    EXPECT_THAT(heard, ElementsAre(0.25f, 1.0f));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(WidgetTest, SliderWholeNumbersRoundAndRangeChangesClamp) {
    Slider* slider = MakeSlider({100, 100});
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // With a range of 0 to 10, 6.6 rounds to 7. Lowering the maximum to 5 then pulls the stored
    // value down without another SetValue, and 5 of 5 normalizes to 1.
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    slider->SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(WidgetTest, SliderFollowsThePointerFillsAndReportsTheRelease) {
    Slider* slider = MakeSlider({100, 100});
    std::vector<float> released;
    slider->onPointerRelease.Add([&released](float value) { released.push_back(value); });
    // The slider spans x from 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25 and a
    // move to 250 gives 0.75. The press alone sets the value; no drag is needed.
    ui.PressMouse({150, 110});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    ui.MoveMouse({250, 110});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_THAT(released, IsEmpty());
    // The release lies beyond the right end, so the value clamps to 1. The drag goes on outside
    // the slider, and the release is reported once with the final value.
    ui.ReleaseMouse({400, 110});
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    EXPECT_THAT(released, ElementsAre(1.0f));
    // Corners 0 and 2 are diagonally opposite, so their x difference is the width.
    const auto fill = slider->fillRect->GetWorldCorners();
    EXPECT_NEAR(fill[2].x - fill[0].x, 200.0f, 1e-3f);
}

TEST_F(WidgetTest, ToggleSetIsOnWithoutNotifyStaysQuiet) {
    Toggle* toggle = MakeToggle("T", {100, 100}, nullptr);
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&heard](bool on) { heard.push_back(on); });
    // The silent switch still changes the state. That is why the next SetIsOn(false) counts as a
    // change and is heard, while the repeated one is not.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    EXPECT_THAT(heard, ElementsAre(false));
    // A full click, press then release on the toggle, flips it and notifies just as a call from
    // code does.
    ui.PressMouse({120, 120});
    ui.ReleaseMouse({120, 120});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {100, 100}, group);
    Toggle* b = MakeToggle("B", {200, 100}, group);
    // The group picks its starting toggle during a frame, not when the toggles join it.
    ui.Step();
    // Starting with none on, the group turns its first toggle on.
    EXPECT_TRUE(a->isOn());
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    // B is the only one on, so the group refuses to let it go off. Once allowSwitchOff is set, the
    // same call succeeds and leaves none on.
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, ButtonTintsItsGraphicForItsState) {
    GameObject* object = ui.CreateElement("Button", {100, 100}, {100, 100});
    auto* image = object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    // Without a fade the tint reaches its target in the frame the state changes, so it can be
    // compared after a single step.
    button->colors.fadeDuration = 0.0f;
    ui.Step();
    EXPECT_EQ(image->tint().r, button->colors.normalColor.r);
    ui.PressMouse({150, 150});
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_FLOAT_EQ(image->tint().r, button->colors.pressedColor.r);
    // The mouse still rests on the button after the release, so the state falls back to
    // Highlighted rather than Normal.
    ui.ReleaseMouse({150, 150});
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    // This is a plain field write, so a frame is run before the disabled tint is checked.
    button->interactable = false;
    ui.Step();
    EXPECT_FLOAT_EQ(image->tint().a, button->colors.disabledColor.a);
}

TEST_F(WidgetTest, ButtonHeldByTwoFingersStaysPressedUntilBothLift) {
    GameObject* object = ui.CreateElement("Pedal", {100, 100}, {200, 200});
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    // Both fingers go down in the same frame at different points of the button, which makes it
    // track two pointers at once.
    ui.QueueTouch(1, {150, 150}, TouchAction::Down);
    ui.QueueTouch(2, {250, 250}, TouchAction::Down);
    ui.Step();
    // Finger 2 is still down, so lifting finger 1 must not end the press.
    ui.Touch(1, {150, 150}, TouchAction::Up);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    ui.Touch(2, {250, 250}, TouchAction::Up);
    // One more frame passes before the state is read. Lifted fingers leave no hover behind, unlike
    // the mouse, so the button ends at Normal.
    ui.Step();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

// Adds a field whose label is a separate child element, since the field writes its visible text
// into a Text component.
class InputFieldTest : public WidgetTest {
protected:
    InputField* MakeField(ContentType type, int limit) {
        GameObject* object = ui.CreateElement("Field", {100, 100}, {300, 40});
        object->AddComponent<Image>();
        GameObject* label = ui.CreateElement("Label", {0, 0}, {300, 40}, object);
        auto* text = label->AddComponent<Text>();
        // The label covers the whole field, so it must not catch the press meant to focus it.
        text->raycastTarget = false;
        auto* field = object->AddComponent<InputField>();
        field->textComponent = text;
        field->contentType = type;
        // The tests pass 0 for a field without a length limit.
        field->characterLimit = limit;
        return field;
    }
};

TEST_F(InputFieldTest, TypedTextBackspaceAndReturnEndTheEdit) {
    InputField* field = MakeField(ContentType::Standard, 5);
    std::vector<std::string> ended;
    field->onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
    ui.PressMouse({150, 120});
    ui.ReleaseMouse({150, 120});
    ASSERT_TRUE(field->isFocused());
    // Seven characters are typed and the limit keeps five. The limit counts characters, not bytes:
    // "ação!" takes seven bytes in UTF-8, because ç and ã use two each.
    UiWorld::Get().InjectText("ação!?x");
    ui.Step();
    EXPECT_EQ(field->text(), "ação!");
    // One press removes one character. The release gets its own frame, and the text must not
    // shrink further during it.
    ui.input().Inject(KeyEvent{KeyCode::Backspace, true});
    ui.Step();
    ui.input().Inject(KeyEvent{KeyCode::Backspace, false});
    ui.Step();
    EXPECT_EQ(field->text(), "ação");
    // Return drops the focus and reports the final text once, without adding a line break to it.
    ui.input().Inject(KeyEvent{KeyCode::Return, true});
    ui.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("ação"));
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditAndMasksPasswords) {
    InputField* field = MakeField(ContentType::Password, 0);
    std::vector<std::string> ended;
    field->onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
    ui.PressMouse({150, 120});
    ui.ReleaseMouse({150, 120});
    UiWorld::Get().InjectText("pão");
    ui.Step();
    // The mask has one star per character, so the four bytes of "pão" show as three. Only the
    // start of the label is compared; the stored text stays readable through text() and onEndEdit.
    EXPECT_EQ(field->textComponent->text.substr(0, 3), "***");
    // The field covers x 100 to 400 and y 100 to 140, so this press lands outside it.
    ui.PressMouse({900, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("pão"));
    // Typing without focus changes nothing.
    UiWorld::Get().InjectText("x");
    ui.Step();
    EXPECT_EQ(field->text(), "pão");
}

TEST_F(InputFieldTest, SdlTextInputEventsReachTheFocusedFieldNextFrame) {
    InputField* field = MakeField(ContentType::Standard, 0);
    // Focus is given from code here, so no click or frame is needed before text arrives.
    field->ActivateInputField();
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds a fixed-size character array; snprintf keeps within it and ends it with a
    // zero.
    std::snprintf(event.text.text, sizeof(event.text.text), "%s", "señor");
    // The event is only queued, so the field is still empty until the next frame hands the text
    // over.
    UiWorld::Get().HandleEvent(event);
    EXPECT_EQ(field->text(), "");
    ui.Step();
    EXPECT_EQ(field->text(), "señor");
}

// One row of the filter table: text set on a field of the given type, and what must remain of it.
struct FilterCase {
    ContentType type;
    const char* typed;
    const char* kept;
};

class ContentTypeTest : public testing::TestWithParam<FilterCase> {};

TEST_P(ContentTypeTest, KeepsOnlyWhatTheContentTypeAccepts) {
    // The parameterized fixture does not derive from WidgetTest, so the world is made here.
    // Filtering happens inside SetText, which needs neither focus, nor a label, nor a frame.
    UiTestWorld ui;
    GameObject* object = ui.CreateElement("Field", {0, 0}, {100, 20});
    auto* field = object->AddComponent<InputField>();
    field->contentType = GetParam().type;
    field->SetText(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().kept);
}

// Rejected characters are dropped one by one and the rest close up. An integer keeps a minus only
// in front, so "-12-3a4" becomes "-1234"; a decimal keeps its first point, a name joins double
// spaces into one, and an email address keeps its first @. Accented letters count as letters.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentTypeTest,
    testing::Values(FilterCase{ContentType::Standard, "Olá, señor!\n", "Olá, señor!"},
                    FilterCase{ContentType::IntegerNumber, "-12-3a4", "-1234"},
                    FilterCase{ContentType::DecimalNumber, "3.1.4x", "3.14"},
                    FilterCase{ContentType::Pin, "12-34", "1234"},
                    FilterCase{ContentType::Alphanumeric, "João_99 ñ", "João99ñ"},
                    FilterCase{ContentType::Name, "Ana  Sá3", "Ana Sá"},
                    FilterCase{ContentType::EmailAddress, "a@b@c.pt ", "a@bc.pt"}));

class ScrollRectTest : public WidgetTest {
protected:
    // A 200x200 viewport over a vertical list 600 units tall.
    ScrollRectTest() {
        GameObject* view = ui.CreateElement("View", {100, 100}, {200, 200});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = ui.CreateElement("Content", {0, 0}, {200, 600}, view);
        RectTransform& placed = ui.RectOf(content);
        // The content hangs from the viewport's top edge and takes its width from it. At y = 0 the
        // top of the list shows, and raising y moves the list up; the largest useful offset is 600
        // - 200 = 400.
        placed.SetAnchors({0, 1}, {1, 1});
        placed.SetPivot({0.5f, 1.0f});
        placed.SetSizeDelta({0, 600});
        placed.SetAnchoredPosition({0, 0});
        scroll->content = &placed;
        scroll->horizontal = false;
    }

    RectTransform& area() { return *scroll->content; }

    // Drags up by `step` units a frame, then lifts.
    void Flick(int frames, float step) {
        // The drag starts near the bottom of the view. Flick(4, 15) moves y from 120 to 180, and
        // the release repeats the last position so that it adds no movement.
        ui.PressMouse({200, 120});
        for (int i = 1; i <= frames; ++i) {
            ui.MoveMouse({200, 120 + step * i});
        }
        ui.ReleaseMouse({200, 120 + step * frames});
    }

    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, FlickedListGlidesOnAndSlowsDown) {
    Flick(4, 15.0f);
    const float released = area().anchoredPosition().y;
    // Two windows of equal length are compared: the list must still move in the second, but less
    // than in the first.
    ui.Step(5);
    const float early = area().anchoredPosition().y - released;
    ui.Step(5);
    const float late = area().anchoredPosition().y - released - early;
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(late, 0.0f);
    EXPECT_LT(late, early);
    // 600 frames are ample for the glide to run out, and it must not carry the list past its end
    // at 400.
    ui.Step(600);
    EXPECT_LE(area().anchoredPosition().y, 400.0f + 1e-3f);
}

TEST_F(ScrollRectTest, WithoutInertiaTheListStopsWhereItWasLeft) {
    scroll->inertia = false;
    Flick(4, 15.0f);
    const float released = area().anchoredPosition().y;
    // With inertia off, ten more frames must not move the list at all.
    ui.Step(10);
    EXPECT_FLOAT_EQ(area().anchoredPosition().y, released);
}

TEST_F(ScrollRectTest, DragsItsContentAndKeepsItInsideTheViewport) {
    RectTransform& area = this->area();

    ui.PressMouse({200, 150});
    ui.MoveMouse({230, 250});
    // Dragging up by 100 shows what lay below; sideways motion is ignored.
    EXPECT_NEAR(area.anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(area.anchoredPosition().x, 0.0f, 1e-3f);
    // The pointer is now 750 above the press, but the content stops at 400. A normalized position
    // of 0 means the bottom of the list.
    ui.MoveMouse({230, 900});
    EXPECT_NEAR(area.anchoredPosition().y, 400.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    ui.ReleaseMouse({230, 900});
    // The pointer was left at y = 900, outside the view, so it is brought back over the list
    // before scrolling. Scrolling up by 2 takes the offset down by twice the sensitivity.
    ui.input().InjectMousePosition({200, 200});
    ui.input().InjectScroll({0, 2});
    ui.Step();
    EXPECT_NEAR(area.anchoredPosition().y, 400.0f - 2 * scroll->scrollSensitivity, 1e-3f);
}

}  // namespace
