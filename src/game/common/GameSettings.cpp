/*
 * Answers whether this is a mobile platform by asking engine input.
 */
#include "game/common/GameSettings.h"

#include "engine/input/Input.h"

namespace game {

bool GameSettings::IsMobilePlatform() {
    return engine::Input::IsMobilePlatform();
}

}  // namespace game
