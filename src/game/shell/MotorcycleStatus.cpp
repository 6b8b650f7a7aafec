/*
 * Restores a catalogue entry's owned state from the store on waking; a stored value other than 1
 * counts as not owned.
 */
#include "game/shell/MotorcycleStatus.h"

#include "game/shell/PrefsKeys.h"

#include "engine/store/Prefs.h"

namespace game {

std::string MotorcycleStatus::StateKey() const {
    return Car ? PrefsKeys::Car(ID) : PrefsKeys::Bike(ID);
}

void MotorcycleStatus::Awake() {
    engine::Behaviour::Awake();
    Status = engine::Prefs::Store().GetInt(StateKey(), 0) == 1 ? 1 : 0;
}

}  // namespace game
