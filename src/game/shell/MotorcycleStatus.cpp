#include "game/shell/MotorcycleStatus.h"

#include "engine/store/Prefs.h"

namespace game {

std::string MotorcycleStatus::StateKey() const {
    return std::to_string(ID) + (Car ? "-Car" : "-Bike");
}

void MotorcycleStatus::Awake() {
    engine::Behaviour::Awake();
    Status = engine::Prefs::Store().GetInt(StateKey(), 0) == 1 ? 1 : 0;
}

}  // namespace game
