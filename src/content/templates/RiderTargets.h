#pragma once

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {
class Porta;
class TriggerVehicle;
}  // namespace game

namespace content {

// Where a rider goes on one vehicle, in the vehicle's axes: the character's
// root when seated, the left-hand grip and the left foot's peg or pedal with
// their elbow and knee goals (the right side mirrors them), the get-on
// volume and the exit place.
struct RiderSeat {
    const char* kind = "Bike";
    engine::Vector3 seat{0.0f};
    engine::Vector3 leftGrip{0.0f};
    engine::Vector3 leftElbow{0.0f};
    engine::Vector3 leftPeg{0.0f};
    engine::Vector3 leftKnee{0.0f};
    engine::Vector3 volumeCenter{0.0f};
    engine::Vector3 volumeSize{1.0f};
    float exitSide = 0.7f;
    // Offer the exit only with room to step off on the left (two-wheelers).
    bool stepOffCheck = false;
    // The seat and the targets ride the model the wheelie pitches (two-wheelers),
    // so the rider rises with the front instead of staying level above it.
    bool onPitchedModel = false;
    float exitBack = 0.7f;
};

// The rider's seat on a motorcycle or bicycle, and in the car (driver's side).
RiderSeat TwoWheelerSeat();
RiderSeat CarSeat();

// Adds the get-on trigger with the seat and the eight IK targets below `vehicle`.
game::TriggerVehicle& AddRiderTargets(engine::GameObject& vehicle, const RiderSeat& seat);
// Puts the rider's fingers on the motorcycle's clutch and brake levers (its
// art's "ClutchLever" and "BrakeLever"), when it has them.
void AddLeverHands(engine::GameObject& motorcycle);
// Adds the driver's door on the car's left flank and gives it to the trigger.
game::Porta& AddDriverDoor(engine::GameObject& car, game::TriggerVehicle& trigger);

}  // namespace content
