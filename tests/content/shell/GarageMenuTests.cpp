/*
 * Drives the garage menu through UI clicks, from a cold launch to riding in the city, and checks
 * the outcome in the live progress object, the scene and the store. A test launches the shell into
 * scene 1 first, since the clicks need that menu and its event system. Selection is relative: it
 * begins at the first motorcycle, and each click on next moves one entry on.
 */
#include "content/scenes/SceneList.h"
#include "content/templates/VehicleCatalogue.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"
#include "game/vehicle/CarController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace content_tests {
namespace {

using game::Save;

int ActiveScene(shell_tests::ShellWorld& shell) {
    return shell.world().runtime().activeScene().buildIndex();
}

// Starts with empty options, because the current options are static and a vehicle name set by
// another test would otherwise carry over. Scenes are registered before scene 0 is loaded by
// index, and five frames are enough to pass from it to scene 1.
void Launch(shell_tests::ShellWorld& shell) {
    engine::Application::SetCurrentOptions({});
    content::RegisterScenes();
    engine::Services::UseDesktop();
    ASSERT_TRUE(shell.world().runtime().LoadFirstScene(0));
    shell.world().Step(5);
    ASSERT_EQ(ActiveScene(shell), 1);
}

// Fails with the control's path if nothing clickable is there, then runs two frames so the click's
// effects are in place for the next one.
void Click(shell_tests::ShellWorld& shell, const std::string& control) {
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->ClickObjectAtPath(control)) << control;
    shell.world().Step(2);
}

game::CarController* PlayerVehicle() {
    for (auto* candidate : engine::Object::FindObjectsOfType<game::CarController>()) {
        if (candidate->IsPlayerVehicle()) {
            return candidate;
        }
    }
    return nullptr;
}

// What a new player does first: buy the second motorcycle with the starting money, ride it
// into the city through the loading screen, and find it still theirs after a restart.
TEST(GarageMenu, TheSecondMotorcycleBoughtWithTheStartingMoneyIsRiddenInTheCityAndKept) {
    shell_tests::ShellWorld shell;
    Launch(shell);
    const content::CatalogueVehicle& second = content::VehicleCatalogue::Get().motorcycles[1];
    ASSERT_LE(second.price, Save::kStartingMoney);
    Click(shell, "menu.view.bikes");
    Click(shell, "menu.next");
    Click(shell, "menu.buy");
    EXPECT_FLOAT_EQ(Save::Instance()->Money, Save::kStartingMoney - second.price);
    EXPECT_EQ(Save::Instance()->Status[1], 1);
    Click(shell, "menu.play");
    // Coarse frames: the menu only waits here.
    shell.world().StepSeconds(4.8, 0.05);
    EXPECT_EQ(ActiveScene(shell), 1) << "the loading screen stays five seconds";
    EXPECT_NE(engine::GameObject::Find("Loading"), nullptr);
    // 4.8 s and then 0.4 s more makes 5.2 s, so the two scene checks bracket the five-second mark
    // from either side.
    shell.world().StepSeconds(0.4, 0.05);
    ASSERT_EQ(ActiveScene(shell), 2);
    shell.world().Step(3);
    game::CarController* ridden = PlayerVehicle();
    ASSERT_NE(ridden, nullptr);
    EXPECT_EQ(ridden->gameObject()->name(), second.name);

    shell.Restart();
    // Reads the store and not the Save object, so this proves the purchase was written out.
    EXPECT_EQ(shell.store().GetInt(Save::BikeKey(1)), 1);
    EXPECT_FLOAT_EQ(shell.store().GetFloat(Save::kMoneyKey), Save::kStartingMoney - second.price);
}

// Three clicks on next go from entry 0 to entry 3, the one whose Status must stay 0.
TEST(GarageMenu, BuyingWithTooLittleMoneyChangesNothing) {
    shell_tests::ShellWorld shell;
    Launch(shell);
    Click(shell, "menu.view.bikes");
    Click(shell, "menu.next");
    Click(shell, "menu.next");
    Click(shell, "menu.next");
    Click(shell, "menu.buy");
    EXPECT_FLOAT_EQ(Save::Instance()->Money, Save::kStartingMoney);
    EXPECT_EQ(Save::Instance()->Status[3], 0);
}

}  // namespace
}  // namespace content_tests
