#pragma once

#include "game/control/InitializePlayer.h"

namespace engine {
class Transform;
}

namespace content {

// Stands in for the rider on the test track, which has no character: the
// head point the camera rig's first-person view looks from, carried by
// whichever vehicle the player rides. Its children are the head point (0) and
// where the head sits on a motorcycle (1) and in a car (2), as the rig reads them.
class TrackRiderHead : public game::InitializePlayer {
public:
    static TrackRiderHead* Create();

    engine::Transform* HeadPoint() const;

    bool Initialize(game::VehicleController* vehicle) override;
};

}  // namespace content
