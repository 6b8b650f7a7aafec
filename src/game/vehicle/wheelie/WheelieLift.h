#pragma once

#include "game/vehicle/wheelie/WheelieComFactors.h"

namespace game {

struct ExhaustShot;
struct WheelieSetup;
struct WheelieStepInputs;
struct WheelieWork;

// Raising the front: the forced-return timer, the button latch, the lift while
// the press is accepted, the hold force and base force otherwise, and the pull
// near the top.
class WheelieLift {
public:
    static void Step(WheelieSetup& wheelie, WheelieWork& work, ExhaustShot& exhaust,
                     const WheelieStepInputs& in, const WheelieComFactors& com);

    static void UpdateForcedReturn(WheelieSetup& wheelie, float dt);
    // Near the limit the front keeps rising on its own unless a return outweighs it.
    static void TopPull(WheelieSetup& wheelie, float dt);

private:
    static void Lift(WheelieSetup& wheelie, const WheelieStepInputs& in,
                     const WheelieComFactors& com);
    static void NoLift(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in,
                       const WheelieComFactors& com);
    static void Hold(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in,
                     const WheelieComFactors& com);
    // Adds lift force and raises Wheeli by it; the growth of ForceButtonPressed is the caller's.
    static void PushUp(WheelieSetup& wheelie, const WheelieStepInputs& in,
                       const WheelieComFactors& com, float forceByMap);
    static void GrowWithHold(WheelieSetup& wheelie, float forceByMap);
    static void FireExhaust(const WheelieSetup& wheelie, ExhaustShot& exhaust, float dt);
    static void FadeExhaust(ExhaustShot& exhaust, float dt);
    static float IdleStabilizationDelay(bool manobras);
};

}  // namespace game
