/*
 * Looks the car up on each call and caches nothing, so a change of car shows immediately.
 */
#include "game/feedback/PlayerCar.h"

#include "game/control/PlayerController.h"

namespace game {

CarController* PlayerCar::Current() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->Car() : nullptr;
}

}  // namespace game
