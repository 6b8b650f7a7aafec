#pragma once

#include "game/vehicle/wheelie/WheelieComFactors.h"
#include "game/vehicle/wheelie/WheelieStepInputs.h"

namespace game {

struct WheelieSetup;
struct WheelieWork;

// Bringing the front down: on its own when the button is up (faster the closer
// the ground), and on the brakes or a forced return.
class WheelieReturn {
public:
    // How soon the return ramps up while the hold is on.
    static void UpdateHoldTiming(WheelieSetup& wheelie, WheelieWork& work);
    // The natural return, from the ground measured under the front.
    static void Natural(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in,
                        const WheelieComFactors& com, FrontGroundRay ray);
    // The braking and forced return, and the ground ray's length easing back.
    static void Braking(WheelieSetup& wheelie, const WheelieStepInputs& in,
                        const WheelieComFactors& com);
    // The rider brakes (pedal or key): the lift and the hold give way to it.
    static bool IsBraking(const WheelieSetup& wheelie, const WheelieStepInputs& in);

private:
    static void UpdateReturnRamp(const WheelieSetup& wheelie, WheelieWork& work, float dt);
    static bool ShouldReturnNaturally(const WheelieSetup& wheelie, const WheelieWork& work);
    static float ReturnSpeed(const WheelieSetup& wheelie, const WheelieComFactors& com, float q);
    static bool ShouldBrakeDown(const WheelieSetup& wheelie, const WheelieStepInputs& in);
};

}  // namespace game
