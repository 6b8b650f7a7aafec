/*
 * Passes the player's vehicle on to the camera rig once the base class has accepted it, and on
 * leaving releases the rig before the base class lets go.
 */
#include "game/camera/VehicleCameraBinding.h"

#include "game/camera/CameraController.h"
#include "game/camera/VehicleCameraLink.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/Log.h"

namespace game {

bool VehicleCameraBinding::Initialize(VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        return false;
    }
    CameraController* rig = Rig.get();
    if (rig == nullptr) {
        engine::Log::Error("VehicleCameraBinding '{}' has no camera rig to hand the vehicle to",
                           name());
        // The player's own binding has succeeded by now, so a missing rig is logged but does not
        // fail it.
        return true;
    }
    rig->Initialize(VehicleCameraLink::For(*vehicle));
    return true;
}

void VehicleCameraBinding::Uninitialize() {
    if (CameraController* rig = Rig.get(); rig != nullptr && rig->IsInitialized()) {
        rig->Uninitialize();
    }
    InitializePlayer::Uninitialize();
}

}  // namespace game
