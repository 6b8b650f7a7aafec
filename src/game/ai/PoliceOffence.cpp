/*
 * Picks one message by fixed precedence: a fall controller with PM set answers alone, otherwise
 * the motorcycle is asked, rev cut before raised front. Either argument may be null; without both
 * there is no offence.
 */
#include "game/ai/PoliceOffence.h"

#include "game/character/BzRagdoll.h"
#include "game/vehicle/VehicleController.h"

namespace game {

std::optional<int> PoliceOffence::Read(const BzRagdoll* fall, const VehicleController* motorcycle) {
    if (fall != nullptr && fall->PM) {
        if (fall->boolA) {
            return kRevCutMessage;
        }
        return fall->boolB ? kWheelieMessage : kNoHelmetMessage;
    }
    if (motorcycle == nullptr) {
        return std::nullopt;
    }
    if (motorcycle->Corte) {
        return kRevCutMessage;
    }
    if (motorcycle->Wheelie.Map > kFrontUp) {
        return kWheelieMessage;
    }
    return std::nullopt;
}

}  // namespace game
