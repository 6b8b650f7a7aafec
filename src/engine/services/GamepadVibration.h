#pragma once

#include "engine/services/VibrationService.h"

namespace engine {

// Rumbles every connected gamepad that can; with none, a vibration does nothing.
class GamepadVibration : public VibrationService {
public:
    static constexpr int kMaxMilliseconds = 5000;

    void Vibrate(int milliseconds) override;
    // How many gamepads the last Vibrate reached.
    int lastRumbled() const { return lastRumbled_; }

private:
    int lastRumbled_ = 0;
};

}  // namespace engine
