#pragma once

namespace engine {
class GameObject;
}

namespace content {

// --start-on-foot: the player's character stands beside `vehicle` and walks,
// with its camera and the mediator bound to it; the vehicle waits, engine off
// and its controls blocked, until the character can get on. With
// --telemetry the character's state is written. Does nothing without the option.
class TrackOnFoot {
public:
    // The character's place beside the vehicle, in the vehicle's axes.
    static constexpr float kBesideVehicle = 1.4f;

    static void Place(engine::GameObject* vehicle);
};

}  // namespace content
