#include "game/feedback/PanelToggle.h"
#include "game/feedback/RideSceneRig.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace feedback_tests {
namespace {

using engine::KeyCode;

struct Toggled {
    game::PanelToggle* toggle = RideSceneRig::Element("Hud")->AddComponent<game::PanelToggle>();
    engine::GameObject* panel = RideSceneRig::Element("Panel");
};

TEST(PanelToggle, ItsKeyShowsAndHidesThePanel) {
    RideSceneRig scene(0);
    Toggled help;
    help.toggle->Key = KeyCode::F1;
    help.toggle->Panel = help.panel;
    help.panel->SetActive(false);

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
    Toggled help;
    Toggled graphs;
    help.toggle->Key = KeyCode::F1;
    help.toggle->Panel = help.panel;
    graphs.toggle->Key = KeyCode::F4;
    graphs.toggle->Panel = graphs.panel;
    help.panel->SetActive(false);
    graphs.panel->SetActive(false);

    scene.Tap(KeyCode::F4);
    EXPECT_FALSE(help.panel->activeSelf());
    EXPECT_TRUE(graphs.panel->activeSelf());
    scene.Tap(KeyCode::F1);
    EXPECT_TRUE(help.panel->activeSelf());
    EXPECT_TRUE(graphs.panel->activeSelf());
}

TEST(PanelToggle, WithoutAPanelWarnsAndDoesNothing) {
    RideSceneRig scene(0);
    Toggled broken;
    broken.toggle->Key = KeyCode::F1;
    scene.Tap(KeyCode::F1);
    EXPECT_FALSE(broken.toggle->IsShown());
    EXPECT_TRUE(scene.rig().world().log().Contains(engine::LogLevel::Warning, "no panel"));
}

}  // namespace
}  // namespace feedback_tests
