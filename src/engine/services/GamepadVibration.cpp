/*
 * Rumbles the opened game controllers at full strength for a capped time and counts those where
 * SDL reported success.
 */
#include "engine/services/GamepadVibration.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

void GamepadVibration::Vibrate(int milliseconds) {
    // Reset before the early return, so a call that does nothing reports 0 rather than the
    // previous count.
    lastRumbled_ = 0;
    if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    // 8000 becomes 5000; the check above leaves only positive values, so the unsigned cast cannot
    // wrap.
    const auto duration = static_cast<uint32_t>(std::min(milliseconds, kMaxMilliseconds));
    constexpr uint16_t kFullStrength = 0xFFFF;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device)) {
            continue;
        }
        // Only controllers the input system opened; this never opens one of its own.
        SDL_GameController* controller =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        if (controller != nullptr &&
            SDL_GameControllerRumble(controller, kFullStrength, kFullStrength, duration) == 0) {
            ++lastRumbled_;
        }
    }
}

}  // namespace engine
