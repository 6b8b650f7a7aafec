#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The player's character on the test track, with its camera and the mediator
// bound to it: seated on `vehicle`, or with --start-on-foot standing beside
// it and walking while the vehicle waits, engine off and its controls
// blocked, until the character gets on. With --telemetry on foot the
// character's state is written.
class TrackOnFoot {
public:
    // The character's place beside the vehicle, in the vehicle's axes.
    static constexpr float kBesideVehicle = 1.4f;

    static void Place(engine::GameObject* vehicle);
    // The same with a character the scene has made already.
    static void Place(engine::GameObject* vehicle, engine::GameObject* character);
};

}  // namespace content
