/*
 * Checks that a toggle switch and a toggle group take their first state from the preference store,
 * fall back to the state set in the scene when the key is absent, and write changes back. Both
 * read the store when the world first steps, so stored values and fields must be in place before
 * that step. After it the tests call the widgets directly and compare what is shown with what is
 * stored.
 */
#include "game/shell/PrefsKeys.h"
#include "game/shell/ShellWorld.h"
#include "game/shell/ToggleGroupManager.h"
#include "game/shell/ToggleSwitchController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_tests {
namespace {

using engine::GameObject;

class Switch : public testing::Test {
protected:
    // Anything a test wants in the store must be there before this call, because the step at its
    // end brings the control to its first state.
    game::ToggleSwitchController& Make(bool sceneState) {
        GameObject* root = GameObject::Create("Switch", std::make_unique<engine::RectTransform>());
        GameObject* knob = GameObject::Create("Knob", std::make_unique<engine::RectTransform>());
        knob->transform().SetParent(&root->transform(), false);
        auto* control = root->AddComponent<game::ToggleSwitchController>();
        control->isOn = sceneState;
        // The cast holds because the knob was created with a RectTransform as its transform.
        control->handle = static_cast<engine::RectTransform*>(&knob->transform());
        // The two positions differ in sign, so the knob's x alone tells on from off, and a value
        // between them means it is still moving.
        control->handleOnPosition = {40.0f, 0.0f};
        control->handleOffPosition = {-40.0f, 0.0f};
        control->backgroundImage = root->AddComponent<engine::Image>();
        shell_.world().Step(1);
        return *control;
    }

    float Knob(const game::ToggleSwitchController& control) const {
        return control.handle->anchoredPosition().x;
    }

    ShellWorld shell_;
};

TEST_F(Switch, WithoutItsKeyKeepsTheSceneStateAndStoresIt) {
    game::ToggleSwitchController& control = Make(false);
    EXPECT_EQ(control.Ison, game::PrefsKeys::Police);
    EXPECT_FALSE(control.isOn);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(shell_.store().GetInt(game::PrefsKeys::Police, -1), 0);
    EXPECT_FLOAT_EQ(Knob(control), -40.0f);
    EXPECT_EQ(control.backgroundImage->color, control.offColor);
}

TEST_F(Switch, AStoredStateWinsOverTheScene) {
    shell_.store().SetInt(game::PrefsKeys::Police, 1);
    game::ToggleSwitchController& control = Make(false);
    EXPECT_TRUE(control.isOn);
    EXPECT_FLOAT_EQ(Knob(control), 40.0f);
}

TEST_F(Switch, TwoQuickTogglesEndWhereTheyStarted) {
    game::ToggleSwitchController& control = Make(true);
    int told = 0;
    // The listener is added after the first step, so the count covers the two toggles and nothing
    // from start-up. It must end at 2, with no extra call when the animation finishes.
    control.onValueChanged.Add([&told](bool) { ++told; });
    control.Toggle();
    // Three frames leave the knob between its ends, so the second toggle interrupts a movement
    // that is still running.
    shell_.world().Step(3);
    EXPECT_LT(Knob(control), 40.0f) << "on its way";
    control.Toggle();
    shell_.world().StepSeconds(2.0);
    EXPECT_TRUE(control.isOn);
    EXPECT_FLOAT_EQ(Knob(control), 40.0f);
    EXPECT_EQ(control.backgroundImage->color, control.onColor);
    EXPECT_FALSE(control.isAnimating);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(shell_.store().GetInt(game::PrefsKeys::Police), 1);
}

struct GroupCase {
    const char* what;
    int stored;  // -1: absent
    int shown;   // -1: none
};

class Group : public testing::TestWithParam<GroupCase> {};

TEST_P(Group, ShowsTheStoredChoiceAndNothingForAnIndexBeyondTheList) {
    const GroupCase& c = GetParam();
    ShellWorld shell;
    const std::string key = game::PrefsKeys::Shadows;
    if (c.stored >= 0) {
        shell.store().SetInt(key, c.stored);
    }
    auto* group = GameObject::Create("Group")->AddComponent<game::ToggleGroupManager>();
    group->SelectedToggleKey = key;
    // This is the scene's choice; it counts when the key is absent and is then written to the
    // store as 1.
    group->SelectedIndex = 1;
    for (int i = 0; i < 3; ++i) {
        group->toggles.emplace_back(
            GameObject::Create("Toggle-" + std::to_string(i))->AddComponent<engine::Toggle>());
    }
    shell.world().Step(1);
    // A shown value of -1 equals no index, so the same comparison also checks that all three
    // toggles are off.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->toggles[static_cast<size_t>(i)]->isOn(), i == c.shown) << c.what;
    }
    // The stored 7 must stay as it is: an index beyond the list selects nothing but is not
    // overwritten.
    EXPECT_EQ(shell.store().GetInt(key), c.stored >= 0 ? c.stored : 1) << c.what;
    // Selecting has to work from each starting state, including the one where no toggle is on.
    group->SelectToggle(2);
    EXPECT_TRUE(group->toggles[2]->isOn());
    EXPECT_EQ(shell.store().GetInt(key), 2);
}

INSTANTIATE_TEST_SUITE_P(Stored, Group,
                         testing::Values(GroupCase{"absent: the scene's choice", -1, 1},
                                         GroupCase{"stored", 0, 0},
                                         GroupCase{"beyond the list", 7, -1}));

}  // namespace
}  // namespace shell_tests
