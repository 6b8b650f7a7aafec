/*
 * Drives the pause menu's settings against a preference store and checks both the widgets and what
 * gets stored. A shared fixture owns the world and builds the menu on demand, so a test can fill
 * the store first, call Open, then operate a control and read the result back. Layout arrows and
 * panel buttons run from tables of cases, while the sliders, the gearbox switch and the long press
 * follow scripted calls. The long press is fed its time by hand instead of through world frames.
 */
#include "game/shell/GameMenu.h"

#include "game/camera/CameraController.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_tests {
namespace {

using engine::GameObject;
using game::GameMenu;
namespace Keys = game::PrefsKeys;

// The limits go in before the value, so the starting value meets the final range and not the
// slider's defaults.
engine::Slider* MakeSlider(const char* name, float min, float max, float value) {
    auto* slider = GameObject::Create(name, std::make_unique<engine::RectTransform>())
                       ->AddComponent<engine::Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
    return slider;
}

engine::Text* MakeText(const char* name) {
    return GameObject::Create(name)->AddComponent<engine::Text>();
}

// The pause panel's settings over five layout panels, a wheelie button and two toggled panels.
class PauseSettings : public testing::Test {
protected:
    // Wires the menu while its object is inactive, so it does not start with empty references,
    // then activates it and steps one frame to let it load its settings. Stored values that a test
    // wants picked up must be written before this call.
    void Open() {
        GameObject* panel = GameObject::Create("Settings");
        panel->SetActive(false);
        menu_ = panel->AddComponent<GameMenu>();
        for (int i = 0; i < GameMenu::kLayouts; ++i) {
            menu_->Controles.emplace_back(GameObject::Create("Layout-" + std::to_string(i)));
        }
        menu_->Wheelie = GameObject::Create("Wheelie");
        menu_->Manual = GameObject::Create("Manual");
        menu_->Objetos = {GameObject::Create("Panel-0"), GameObject::Create("Panel-1")};
        menu_->Visualização = MakeSlider("Reach", 2.0f, 12.0f, 6.0f);
        menu_->VisualizaçãoText = MakeText("ReachText");
        menu_->SliderAlpha = MakeSlider("Alpha", 0.1f, 1.0f, 1.0f);
        menu_->AlphaController = MakeText("AlphaText");
        menu_->CanvasGroup = GameObject::Create("Controls")->AddComponent<engine::CanvasGroup>();
        menu_->SliderSensibilidade = MakeSlider("Sensitivity", 1.0f, 10.0f, 5.0f);
        menu_->SensibilidadeText = MakeText("SensitivityText");
        panel->SetActive(true);
        shell_.world().Step(1);
    }

    // Scans the panels and keeps the highest active index, or -1 when none is active.
    int ShownLayout() const {
        int shown = -1;
        for (size_t i = 0; i < menu_->Controles.size(); ++i) {
            if (menu_->Controles[i]->activeSelf()) {
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    ShellWorld shell_;
    GameMenu* menu_ = nullptr;
};

// The stored layout is in the preferences before the menu opens; next gives the direction of the
// presses, and expected is the index after the last one.
struct ArrowCase {
    int stored;
    bool next;
    int presses;
    int expected;
};

// PauseSettings is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class LayoutArrows : public PauseSettings, public testing::WithParamInterface<ArrowCase> {};

TEST_P(LayoutArrows, StopAtTheFirstAndLastLayoutAndStoreTheChoice) {
    const ArrowCase& c = GetParam();
    shell_.store().SetInt(Keys::SetController, c.stored);
    Open();
    for (int i = 0; i < c.presses; ++i) {
        menu_->SetController(c.next);
    }
    EXPECT_EQ(menu_->SelectedIndex, c.expected);
    EXPECT_EQ(ShownLayout(), c.expected) << "exactly that layout's panel shows";
    EXPECT_EQ(shell_.store().GetInt(Keys::SetController), c.expected);
    EXPECT_EQ(menu_->Wheelie->activeSelf(), c.expected != GameMenu::kWheelieFreeLayout);
}

// Five presses forward from 3 stop at 4, and nine back from 2 stop at 0. A stored 77 lies past the
// end: it counts as the last layout, 4, so one press back gives 3.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutArrows,
                         testing::Values(ArrowCase{0, false, 1, 0}, ArrowCase{0, true, 1, 1},
                                         ArrowCase{3, true, 5, 4}, ArrowCase{4, false, 2, 2},
                                         ArrowCase{2, false, 9, 0}, ArrowCase{77, false, 1, 3}));

struct EnableCase {
    const char* text;
    int flipped;  // -1: none
};

class PanelButtons : public PauseSettings, public testing::WithParamInterface<EnableCase> {};

// The panel index arrives as text: only a whole number naming a panel flips it.
TEST_P(PanelButtons, FlipOnlyThePanelTheTextNames) {
    Open();
    menu_->Enable(GetParam().text);
    for (int i = 0; i < 2; ++i) {
        // Both panels start active, so the flipped one is the one that is now off; with -1 both
        // must still be on.
        EXPECT_EQ(menu_->Objetos[static_cast<size_t>(i)]->activeSelf(), i != GetParam().flipped)
            << "'" << GetParam().text << "'";
    }
    if (GetParam().flipped < 0) {
        EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, "names no panel"));
    }
}

// Parsing is strict: a trailing letter or a leading space rejects the whole text, and 99999999999
// does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, PanelButtons,
                         testing::Values(EnableCase{"0", 0}, EnableCase{"1", 1},
                                         EnableCase{"2", -1}, EnableCase{"-1", -1},
                                         EnableCase{"", -1}, EnableCase{"one", -1},
                                         EnableCase{"1a", -1}, EnableCase{" 1", -1},
                                         EnableCase{"99999999999", -1}));

// Labels and stored values round differently. Reach 7.8 is cut to 7 in both, sensitivity 6.7 is
// cut to 6 in both, but alpha 0.46 reads "0.5" while the group and the store keep 0.46.
TEST_F(PauseSettings, SlidersShowTheirValueAndStoreItWhenLetGo) {
    Open();
    menu_->Visualização->SetValue(7.8f);
    menu_->VisualizaçãoSlider();
    EXPECT_EQ(menu_->VisualizaçãoText->text, "7M");
    EXPECT_FALSE(shell_.store().HasKey(Keys::CameraReach)) << "stored on release only";
    menu_->UpSliderVisualização();
    EXPECT_EQ(shell_.store().GetInt(Keys::CameraReach), 7);

    menu_->SliderAlpha->SetValue(0.46f);
    menu_->SetValueSliderAlpha();
    EXPECT_EQ(menu_->AlphaController->text, "0.5");
    EXPECT_FLOAT_EQ(menu_->CanvasGroup->alpha, 0.46f);
    menu_->UpSliderAlpha();
    EXPECT_FLOAT_EQ(shell_.store().GetFloat(Keys::ControlsAlpha), 0.46f);

    menu_->SliderSensibilidade->SetValue(6.7f);
    menu_->SensibilidadeSlider();
    EXPECT_EQ(menu_->SensibilidadeText->text, "6");
    menu_->UpSliderSensibilidade();
    EXPECT_FLOAT_EQ(shell_.store().GetFloat(Keys::LookSensitivity), 6.0f);
}

// Reach 500 is limited to the slider's 12 and alpha -3 to its 0.1, and the label and the canvas
// group follow the limited value. Sensitivity 8 lies within 1 to 10 and comes back unchanged.
TEST_F(PauseSettings, StoredValuesComeBackWithinTheirSliders) {
    shell_.store().SetInt(Keys::CameraReach, 500);
    shell_.store().SetFloat(Keys::ControlsAlpha, -3.0f);
    shell_.store().SetFloat(Keys::LookSensitivity, 8.0f);
    shell_.store().SetInt(Keys::FixedCamera, 1);
    Open();
    EXPECT_FLOAT_EQ(menu_->Visualização->value(), 12.0f);
    EXPECT_EQ(menu_->VisualizaçãoText->text, "12M");
    EXPECT_FLOAT_EQ(menu_->SliderAlpha->value(), 0.1f);
    EXPECT_FLOAT_EQ(menu_->CanvasGroup->alpha, 0.1f);
    EXPECT_FLOAT_EQ(menu_->SliderSensibilidade->value(), 8.0f);
    EXPECT_TRUE(menu_->BoolController);
    EXPECT_FALSE(menu_->PrimeirapessoaV2);
}

// Nothing is stored at first, so opening the menu hides the buttons; the two calls then switch
// them on and off, storing 1 and 0.
TEST_F(PauseSettings, TheManualGearboxSwitchIsStoredAndShowsItsButtons) {
    Open();
    EXPECT_FALSE(menu_->Manual->activeSelf());
    menu_->EnableManual();
    EXPECT_TRUE(menu_->Manual->activeSelf());
    EXPECT_EQ(shell_.store().GetInt(Keys::Manual), 1);
    menu_->EnableManual();
    EXPECT_FALSE(menu_->Manual->activeSelf());
    EXPECT_EQ(shell_.store().GetInt(Keys::Manual), 0);
}

// Holding the camera button for 1.5 s flips the fixed camera; a second hold flips it back.
TEST_F(PauseSettings, ALongPressFlipsTheFixedCameraOncePerHold) {
    Open();
    menu_->CameraController = GameObject::Create("Rig")->AddComponent<game::CameraController>();
    // Feeds the press in ticks of 0.02 s, so the 1.5 s threshold takes about 75 of them. The timer
    // and the Pause flag are cleared at the end, or the next hold would inherit this one's
    // progress.
    const auto hold = [&](float seconds) {
        menu_->Click = true;
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            menu_->TickLongPress(0.02f);
        }
        // Letting go, as FixedCamera(0) does on a vehicle.
        menu_->Click = false;
        menu_->Pause = false;
        menu_->TimeController = 0.0f;
    };
    hold(1.4f);
    EXPECT_FALSE(menu_->NewCameraFixa) << "let go too early";
    // Twice the threshold: a menu that started counting again during the same hold would flip
    // twice and end up false.
    hold(3.0f);
    EXPECT_TRUE(menu_->NewCameraFixa) << "once, however long it is held";
    hold(1.6f);
    EXPECT_FALSE(menu_->NewCameraFixa);
}

}  // namespace
}  // namespace shell_tests
