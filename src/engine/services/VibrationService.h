#pragma once

namespace engine {

// A short buzz of the device in the player's hands.
class VibrationService {
public:
    virtual ~VibrationService() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine
