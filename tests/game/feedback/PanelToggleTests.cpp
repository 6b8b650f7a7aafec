/*
 * Taps keys in a scene without cars and checks that a PanelToggle shows and hides its panel on its
 * own key and no other. Toggled builds the component and the panel as a pair, and IsShown has to
 * agree with the panel's active state.
 */
#include "game/feedback/PanelToggle.h"
#include "game/feedback/RideSceneRig.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace feedback_tests {
namespace {

using engine::KeyCode;

// A plain Toggled has no key or panel assigned to its component; OnKey does that wiring. The last
// test uses the plain form to get a toggle without a panel.
struct Toggled {
    game::PanelToggle* toggle = RideSceneRig::Element("Hud")->AddComponent<game::PanelToggle>();
    engine::GameObject* panel = RideSceneRig::Element("Panel");

    // A hidden panel that the key shows.
    static Toggled OnKey(KeyCode key) {
        Toggled toggled;
        toggled.toggle->Key = key;
        toggled.toggle->Panel = toggled.panel;
        // Hidden at the start, so the first tap shows the panel and the second hides it.
        toggled.panel->SetActive(false);
        return toggled;
    }
};

TEST(PanelToggle, ItsKeyShowsAndHidesThePanel) {
    RideSceneRig scene(0);
    Toggled help = Toggled::OnKey(KeyCode::F1);

    scene.Tap(KeyCode::F1);
    EXPECT_TRUE(help.panel->activeSelf());
    EXPECT_TRUE(help.toggle->IsShown());
    scene.Tap(KeyCode::F4);
    EXPECT_TRUE(help.panel->activeSelf()) << "another key leaves it";
    scene.Tap(KeyCode::F1);
    EXPECT_FALSE(help.panel->activeSelf());
    EXPECT_FALSE(help.toggle->IsShown());
}

TEST(PanelToggle, TwoPanelsOnTheirOwnKeys) {
    RideSceneRig scene(0);
    Toggled help = Toggled::OnKey(KeyCode::F1);
    Toggled graphs = Toggled::OnKey(KeyCode::F4);

    // Both toggles see every tap, so each must react to its own key alone; showing the second
    // panel must not close the first.
    scene.Tap(KeyCode::F4);
    EXPECT_FALSE(help.panel->activeSelf());
    EXPECT_TRUE(graphs.panel->activeSelf());
    scene.Tap(KeyCode::F1);
    EXPECT_TRUE(help.panel->activeSelf());
    EXPECT_TRUE(graphs.panel->activeSelf());
}

TEST(PanelToggle, WithoutAPanelWarnsAndDoesNothing) {
    RideSceneRig scene(0);
    // Has a key but no panel, so the tap reaches the toggle and has to end in a warning, with
    // IsShown still false.
    Toggled broken;
    broken.toggle->Key = KeyCode::F1;
    scene.Tap(KeyCode::F1);
    EXPECT_FALSE(broken.toggle->IsShown());
    EXPECT_TRUE(scene.rig().world().log().Contains(engine::LogLevel::Warning, "no panel"));
}

}  // namespace
}  // namespace feedback_tests
