/*
 * Checks the riding HUD and the dashboard together, as the player sees them. The Hud helper builds
 * the labels, registers the dashboard with the player controller and binds it to the present
 * vehicle; RideHud receives no vehicle and has to follow the player by itself. Each test then
 * changes a car or the player, runs frames and reads the label texts. The cases cover changing
 * cars, being on foot, having no car, missing labels and labels that need no rewriting.
 */
#include "game/control/GameController.h"
#include "game/control/PlayerController.h"
#include "game/feedback/CarStateUI.h"
#include "game/feedback/ControlsTable.h"
#include "game/feedback/RideHud.h"
#include "game/feedback/RideSceneRig.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace feedback_tests {
namespace {

using game::RideHud;

// The HUD's labels, each on its own element, and the dashboard beside it,
// which the player controller binds to whatever the player drives.
struct Hud {
    // The default argument is evaluated at each call, so a Hud has to be built after the rig that
    // creates the player controller.
    explicit Hud(game::PlayerController* player = game::PlayerController::Instance()) {
        hud = RideSceneRig::Element("RideHud")->AddComponent<RideHud>();
        hud->MapText = map = RideSceneRig::Element("Map")->AddComponent<engine::Text>();
        hud->MapGauge = gauge = RideSceneRig::Element("Gauge")->AddComponent<engine::Image>();
        hud->HintText = hint = RideSceneRig::Element("Hint")->AddComponent<engine::Text>();
        dashboard = RideSceneRig::Element("Dashboard")->AddComponent<game::CarStateUI>();
        dashboard->CurrentSpeedText = speed =
            RideSceneRig::Element("Speed")->AddComponent<engine::Text>();
        dashboard->GearText = gear = RideSceneRig::Element("Gear")->AddComponent<engine::Text>();
        if (player != nullptr) {
            // Being in this list lets the dashboard follow the player into later vehicles. The
            // vehicle the player already drives was bound before the dashboard joined, so it is
            // handed over separately below.
            player->InitializeObjects.emplace_back(dashboard);
            if (game::VehicleController* vehicle = player->Vehicle()) {
                dashboard->Initialize(vehicle);
            }
        }
    }
    RideHud* hud;
    game::CarStateUI* dashboard;
    engine::Text* speed;
    engine::Text* gear;
    engine::Text* map;
    engine::Image* gauge;
    engine::Text* hint;
};

std::string KmhText(const game::CarController& car) {
    // Rounds the speed here rather than through CarStateUI::ShownSpeed, so the dashboard is not
    // compared with its own function: 53.6 gives "54".
    return std::to_string(std::lround(car.SpeedInHour()));
}

TEST(RideHud, ShowsThePlayersSpeedGearAndMap) {
    RideSceneRig scene;
    game::CarController* car = scene.car(0);
    ASSERT_TRUE(car->IsPlayerVehicle());
    Hud hud;
    car->RB()->SetVelocity({0.0f, 0.0f, 15.0f});
    // One value feeds two displays: the label shows it as whole percent, 37, and the gauge takes
    // the fraction 0.37 as it is.
    car->Wheelie.Map = 0.37f;
    scene.Frames(2);
    // 15 m/s is 54 km/h. The check makes sure the car still moves, so that a label stuck at "0"
    // could not pass.
    ASSERT_GT(car->SpeedInHour(), 40.0f);
    EXPECT_EQ(hud.speed->text, KmhText(*car));
    EXPECT_EQ(hud.gear->text,
              "(" + (car->CurrentGear() == 0 ? std::string("N") : std::to_string(car->CurrentGear())) + ")");
    EXPECT_EQ(hud.map->text, "Wheelie 37%");
    EXPECT_FLOAT_EQ(hud.gauge->fillAmount(), 0.37f);
    EXPECT_EQ(hud.hint->text, game::ControlsTable::HintLine());
}

TEST(RideHud, FollowsThePlayerIntoTheNextCar) {
    RideSceneRig scene;
    Hud hud;
    scene.car(0)->RB()->SetVelocity({0.0f, 0.0f, 15.0f});
    // Set on the second car while the player drives the first, so the HUD must go on showing 0%
    // until the change of car.
    scene.car(1)->Wheelie.Map = 0.8f;
    scene.Frames(2);
    // Proves that the label did show the first car's speed; the "0" after the change is then a new
    // reading and not an untouched label.
    ASSERT_NE(hud.speed->text, "0");
    ASSERT_EQ(hud.map->text, "Wheelie 0%");

    scene.controller()->SetNextCar();
    scene.Frames(1);
    ASSERT_TRUE(scene.car(1)->IsPlayerVehicle());
    // With the first car still fast, a speed of "0" can come only from the car the player now
    // drives.
    EXPECT_GT(scene.car(0)->SpeedInHour(), 40.0f) << "the first car still rolls";
    EXPECT_EQ(hud.speed->text, "0");
    EXPECT_EQ(hud.map->text, "Wheelie 80%");
    EXPECT_FLOAT_EQ(hud.gauge->fillAmount(), 0.8f);
}

TEST(RideHud, LeavesUnchangedLabelsAlone) {
    RideSceneRig scene;
    Hud hud;
    scene.car(0)->Wheelie.Map = 0.5f;
    scene.Frames(2);
    ASSERT_EQ(hud.map->text, "Wheelie 50%");
    // A label the HUD rewrote every frame would lose this mark.
    hud.map->text = "map mark";
    scene.Frames(3);
    EXPECT_EQ(hud.map->text, "map mark");
    // Going from 50 to 60 percent changes what the label shows, so the HUD has to write it and the
    // mark disappears.
    scene.car(0)->Wheelie.Map = 0.6f;
    scene.Frames(1);
    EXPECT_EQ(hud.map->text, "Wheelie 60%") << "the label is written when what it shows changes";
}

TEST(RideHud, WithoutAPlayerCarKeepsItsLabels) {
    RideSceneRig scene(0);
    Hud hud;
    // Marks both labels before the first frame, so that any write by the HUD or the dashboard
    // would show.
    hud.map->text = "--";
    hud.speed->text = "--";
    scene.Frames(3);
    // No value here means that the HUD has not shown a vehicle's state.
    EXPECT_FALSE(hud.hud->shown().has_value());
    EXPECT_EQ(hud.map->text, "--");
    EXPECT_EQ(hud.speed->text, "--") << "the dashboard is bound to nothing";
}

TEST(RideHud, HintNamesTheWalkingKeysOnFootAndTheRidingKeysInTheSaddle) {
    RideSceneRig scene;
    Hud hud;
    game::PlayerController* player = game::PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    game::CarController* car = scene.car(0);
    scene.Frames(1);
    EXPECT_EQ(hud.hint->text, game::ControlsTable::HintLine(game::HintScope::Riding));
    // Takes the player out of the car. The frame after it lets the HUD notice, since the hint is
    // compared after an update.
    player->Uninitialize();
    scene.Frames(1);
    ASSERT_EQ(player->Car(), nullptr);
    EXPECT_EQ(hud.hint->text, game::ControlsTable::HintLine(game::HintScope::OnFoot));
    // Going back checks the other direction: the hint must return to the riding keys and not stay
    // on the walking ones.
    player->EnterInCar(car);
    scene.Frames(1);
    EXPECT_EQ(hud.hint->text, game::ControlsTable::HintLine(game::HintScope::Riding));
}

TEST(RideHud, MissingLabelsAreSkipped) {
    RideSceneRig scene;
    auto* hud = RideSceneRig::Element("RideHud")->AddComponent<RideHud>();
    auto* map = RideSceneRig::Element("Map")->AddComponent<engine::Text>();
    // Just this label is set; the gauge and the hint stay unassigned, and updating the map must
    // not depend on them.
    hud->MapText = map;
    scene.car(0)->Wheelie.Map = 0.25f;
    scene.Frames(2);
    EXPECT_EQ(map->text, "Wheelie 25%");
    ASSERT_TRUE(hud->shown().has_value());
    // The state is kept in whole hundredths, so 0.25 becomes 25, the same number the label shows.
    EXPECT_EQ(hud->shown()->mapHundredths, 25);
}

}  // namespace
}  // namespace feedback_tests
