#pragma once

#include "game/control/InitializePlayer.h"

#include "engine/core/Ref.h"

namespace game {

class CameraController;

// The camera rig's entry in the player's list of bound components: every
// vehicle the player takes is handed to the rig (through the vehicle's camera
// link), and leaving lets the rig go. It sits on a child of the rig, so its
// own switching on and off never overrides the rig's.
class VehicleCameraBinding : public InitializePlayer {
public:
    engine::Ref<CameraController> Rig;

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;
};

}  // namespace game
