#pragma once

namespace engine {
class GameObject;
}

namespace game {
class BikeController;
}

namespace content {

// What the police need of the city scene: the HUD canvas their meter, notice and black screen
// go on, the player's motorcycle and character.
struct CityPoliceParts {
    engine::GameObject* hud = nullptr;
    game::BikeController* motorcycle = nullptr;
    engine::GameObject* character = nullptr;
};

// The city's police: a motorcycle with its rider and light bar at "LocalPolice", patrolling the
// crossings ("PathPoints") towards "TrafficDestino" and chasing the player, who wakes at
// "HospitalPosition-0..2" after a fall. The group it returns is what the police switch shows.
class CityPolice {
public:
    static constexpr const char* kGroupName = "Police";
    static constexpr const char* kMotorcycleName = "PoliceMotorcycle";

    // Null (logged) when the city lacks the police station, the patrol goal or the crossings.
    static engine::GameObject* Build(const CityPoliceParts& parts);
    // Moves the police motorcycle to stand `metres` behind the player's motorcycle, facing
    // the same way, as if it had been following (for a quick look at a chase).
    static void WaitBehindThePlayer(float metres);
};

}  // namespace content
