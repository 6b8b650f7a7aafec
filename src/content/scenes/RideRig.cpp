/*
 * Builds the camera rig, the rider's head and the ride's on-screen display, and registers the
 * parts that follow the player's vehicle in the player controller's InitializeObjects. Without a
 * player controller the camera and head are left out, but the display and touch controls are still
 * made.
 */
#include "content/scenes/RideRig.h"

#include "content/scenes/TrackRiderHead.h"
#include "content/templates/DashboardPanel.h"
#include "content/templates/MobileControlsTemplate.h"
#include "content/templates/RideHudTemplate.h"
#include "content/templates/VehicleCameraRigTemplate.h"
#include "game/camera/CameraController.h"
#include "game/camera/VehicleCameraBinding.h"
#include "game/control/PlayerController.h"
#include "game/feedback/CarStateUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace content {

engine::GameObject* RideRig::Build() {
    game::PlayerController* player = game::PlayerController::GetOrCreatePlayerController();
    if (player != nullptr) {
        // The rig makes the main camera.
        TrackRiderHead* rider = TrackRiderHead::Create();
        engine::GameObject* rig = engine::Object::Instantiate(VehicleCameraRigTemplate());
        // The camera follows the rider's head point, so the head has to be created before this
        // line.
        rig->GetComponent<game::CameraController>()->CarRoot = rider->HeadPoint();
        player->InitializeObjects.emplace_back(rider);
        player->InitializeObjects.emplace_back(
            rig->GetComponentInChildren<game::VehicleCameraBinding>(true));
    }
    engine::GameObject* hud = engine::Object::Instantiate(RideHudTemplate());
    game::CarStateUI* dashboard = DashboardPanel::Build(*hud);
    MakeRoomForTouchControls(*hud);
    engine::Object::Instantiate(MobileControlsTemplate());
    // The dashboard is built either way, but it can be registered only when there is a player.
    if (player != nullptr) {
        player->InitializeObjects.emplace_back(dashboard);
    }
    return hud;
}

}  // namespace content
