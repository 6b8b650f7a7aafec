#pragma once

#include "game/vehicle/wheelie/WheelieComFactors.h"
#include "game/vehicle/wheelie/WheelieStepInputs.h"

namespace game {

struct ExhaustShot;
struct WheelieSetup;
struct WheelieWork;

// The wheelie's share of the motorcycle's physics step, on numbers only; the
// motorcycle casts the ray under the front between the two halves and poses
// the models after them.
class WheelieStep {
public:
    // Copies, brake scaling, the front kick timer, the ray length and the hold
    // timing. Returns the steering lock to move towards.
    static float Begin(WheelieSetup& wheelie, WheelieWork& work, const WheelieStepInputs& in);
    // Return, lift, limits and the shown pitch, from the ground under the front.
    static void Finish(WheelieSetup& wheelie, WheelieWork& work, ExhaustShot& exhaust,
                       const WheelieStepInputs& in, const WheelieComFactors& com,
                       FrontGroundRay ray);

private:
    static void UpdateFrontKick(WheelieSetup& wheelie, float dt);
};

}  // namespace game
