#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class HUD;
class Intermediary;
class Save;

// Builds the game scene from the run's choices: the chosen car, character and motorcycle at
// their spawn points, the motorcycles marked as city extras in the parking row, then (before
// the first frame) the welcome pop-up, the on-screen layout and the police and traffic groups.
// Every stored choice is checked against the lists it indexes: one out of range logs and
// falls back to the first entry, so a damaged store never leaves the player without a vehicle.
class StartGameNewScene : public engine::Behaviour {
public:
    static constexpr int kWelcomeMessage = 4;
    static constexpr int kWelcomeIcon = 0;

    engine::Ref<game::Save> Save;
    std::vector<engine::Template> Cars;
    std::vector<engine::Template> Bikes;
    std::vector<engine::Template> SelectPlayer;
    engine::Ref<engine::Transform> LocalCar;
    engine::Ref<engine::Transform> LocalPlayer;
    engine::Ref<engine::Transform> LocalBike;
    std::vector<engine::Ref<engine::Transform>> LocalCityBike;
    // The next free city spawn point.
    int Add = 0;
    engine::Ref<engine::GameObject> Destino;
    engine::Ref<game::Intermediary> Intermediary;
    engine::Ref<game::HUD> HUD;
    // The police group and the road traffic group.
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::GameObject> VehicleTraffic;
    // Spawn points stand on the ground; vehicles are set down from this far above it (metres).
    float CarLift = 0.6f;
    float BikeLift = 0.45f;

    // What Spawn made (null when its list was empty).
    engine::Ref<engine::GameObject> CreatedCar;
    engine::Ref<engine::GameObject> CreatedPlayer;
    engine::Ref<engine::GameObject> CreatedBike;
    std::vector<engine::Ref<engine::GameObject>> CreatedCityBikes;

    // The indices the scene is built with, each checked against its list.
    int ChosenCar() const;
    int ChosenPlayer() const;
    int ChosenMotorcycle() const;

    // Creates the car, the character, the motorcycle and the city extras and hangs Destino
    // on the motorcycle. The scene builder calls it once, so that what it binds next exists.
    void Spawn();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::GameObject* Create(const std::vector<engine::Template>& list, int index,
                               const engine::Transform* at, float lift) const;
    void SpawnCityExtras(int selected);
    void RestoreLayout();
    void ShowGroups();
    bool spawned_ = false;
};

}  // namespace game
