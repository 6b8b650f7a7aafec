#pragma once

#include <optional>

namespace game {

class BzRagdoll;
class VehicleController;

// What the police saw the rider do: the pop-up each offence is announced with.
class PoliceOffence {
public:
    static constexpr int kRevCutMessage = 6;
    static constexpr int kWheelieMessage = 7;
    static constexpr int kNoHelmetMessage = 8;
    // The front counts as up above this share of the wheelie's range.
    static constexpr float kFrontUp = 0.1f;

    // The message of the offence being committed, if any. The fall controller's infraction
    // flag decides where the rider feeds it (its reason: rev cut, wheelie, else no helmet);
    // the motorcycle itself still tells a raised front or a rev cut when the flag is down.
    static std::optional<int> Read(const BzRagdoll* fall, const VehicleController* motorcycle);
};

}  // namespace game
