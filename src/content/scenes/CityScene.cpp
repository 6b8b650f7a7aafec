/*
 * Assembles a playable city: a plan is generated from a seed, built into scene objects, then
 * filled with the player's vehicles, traffic, interface and police. BuildCityScene does this for
 * day and dusk alike; the public functions pick the look, and one of them also moves the police.
 * The StartGameNewScene component is the meeting point: PrepareStart fills its inputs and spawns
 * from them, later steps read what it created and hand back the traffic, mediator and police. The
 * order matters, since spawn points are looked up among the objects of the built city.
 */
#include "content/scenes/CityScene.h"

#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityParameters.h"
#include "content/scenes/CityGameSetup.h"
#include "content/scenes/CityPolice.h"
#include "content/scenes/CityTraffic.h"
#include "content/scenes/PlayerVehicleSetup.h"
#include "content/scenes/RideRig.h"
#include "content/scenes/TrackOnFoot.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/PlayerControllerTemplate.h"
#include "content/templates/CharacterTemplate.h"
#include "content/templates/PopUpTemplate.h"
#include "content/templates/VehicleCatalogue.h"
#include "content/templates/VehicleLamps.h"
#include "content/templates/VehicleTemplates.h"
#include "game/character/Intermediary.h"
#include "game/feedback/CarStateUI.h"
#include "game/shell/StartGameNewScene.h"
#include "game/vehicle/BikeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/traffic/TrafficSystem.h"

#include <memory>

namespace content {

namespace {

// Spawn points stand on the ground; the vehicles are set down from a little above it.
constexpr float kCarLift = 0.6f;
constexpr float kTwoWheelerLift = 0.45f;
// The bicycle leans on the parking row beside the motorcycle.
constexpr float kBicycleBeside = 2.5f;
// Metres behind the player the police wait in the police test scene.
constexpr float kPoliceTestDistance = 25.0f;

// Places a copy at the first marker of that name, ignoring duplicates, and returns null after
// logging when there is none. The shift is in world axes, not turned by the marker's yaw: a marker
// at (10, 0, 4) with shift (0, 0, -2.5) and lift 0.45 gives (10, 0.45, 1.5).
engine::GameObject* SpawnAt(const engine::Template& source, const CityLayout& layout,
                            const char* point, float lift, engine::Vector3 shift = {}) {
    const std::vector<const CityMarker*> found = layout.MarkersNamed(point);
    if (found.empty()) {
        engine::Log::Error("City: no spawn point named {}", point);
        return nullptr;
    }
    const CityMarker& marker = *found.front();
    return engine::Object::Instantiate(source,
                                       marker.position + shift + engine::Vector3(0, lift, 0),
                                       engine::Euler(0.0f, marker.yaw, 0.0f));
}

// Looks among the scene's objects rather than in the layout, so the city must be built first. A
// missing point is logged and comes back null, which PrepareStart still stores.
engine::Transform* Marker(const std::string& name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found == nullptr) {
        engine::Log::Error("City: no spawn point named {}", name);
        return nullptr;
    }
    return &found->transform();
}

// The run's choices from the garage: which car, character and motorcycle, and the city extras.
game::StartGameNewScene& PrepareStart(int cityBikeSpawns) {
    auto* start = engine::GameObject::Create("StartGameNewScene")
                      ->AddComponent<game::StartGameNewScene>();
    const VehicleCatalogue& catalogue = VehicleCatalogue::Get();
    start->Cars = catalogue.CarTemplates();
    start->Bikes = catalogue.MotorcycleTemplates();
    start->SelectPlayer = {CharacterTemplate(), SecondCharacterTemplate()};
    start->LocalCar = Marker("LocalCar");
    start->LocalPlayer = Marker("LocalPlayer");
    start->LocalBike = Marker("LocalBike");
    // Names count from 1 but the list from 0: with three spawns, "LocalCityBike-3" lands at index
    // 2. A missing marker still takes its slot, so the later ones keep their index.
    for (int i = 1; i <= cityBikeSpawns; ++i) {
        start->LocalCityBike.emplace_back(Marker("LocalCityBike-" + std::to_string(i)));
    }
    start->CarLift = kCarLift;
    start->BikeLift = kTwoWheelerLift;
    start->Destino = engine::GameObject::Create("Destino");
    // Spawning comes last because it needs the templates, markers and lifts set above; the Created
    // fields are read only after it.
    start->Spawn();
    return *start;
}

// Links the two objects in both directions. It needs a finished spawn, since it passes on the
// chosen motorcycle; without a mediator in the scene it changes nothing.
void BindMediator(game::StartGameNewScene& start) {
    auto* mediator = engine::Object::FindObjectOfType<game::Intermediary>();
    if (mediator == nullptr) {
        return;
    }
    start.Intermediary = mediator;
    mediator->BikeInt = start.ChosenMotorcycle();
    mediator->Destino = start.Destino;
}

void BuildCityScene(bool dusk) {
    const CityParameters parameters = CityParameters::Load();
    auto layout = std::make_shared<const CityLayout>(
        CityGenerator(parameters, dusk ? parameters.duskSeed : parameters.daySeed).Generate());
    CityBuilder::Build(layout, dusk ? CityLook::Dusk() : CityLook::Day());

    RegisterVehicleTemplates();
    VehicleCatalogue::Get().Register();
    engine::Object::Instantiate(GroundDetectionTemplate());
    game::StartGameNewScene& start = PrepareStart(parameters.cityBikeSpawns);
    engine::GameObject* car = start.CreatedCar.get();
    engine::GameObject* motorcycle = start.CreatedBike.get();
    // The motorcycle was given this same marker, so without the shift the two would stand in one
    // spot.
    engine::GameObject* bicycle = SpawnAt(BicycleTemplate(), *layout, "LocalBike",
                                          kTwoWheelerLift, {0.0f, 0.0f, -kBicycleBeside});
    // A vehicle that could not be made gives an empty name here instead of a null dereference.
    const auto nameOf = [](const engine::GameObject* made) {
        return made != nullptr ? made->name() : std::string();
    };
    engine::GameObject* player = PlayerVehicleSetup::Choose(
        {{nameOf(car), car}, {nameOf(motorcycle), motorcycle}, {BicycleTemplate().name(), bicycle}},
        nameOf(motorcycle));
    CreateGameController(player);
    if (dusk) {
        // The parked vehicles stay dark: each beam costs the picture a light.
        VehicleLamps::SwitchOnHeadlights(player);
    }
    // Traffic follows the choice of vehicle because it observes the one picked there; with no
    // player it gets a null observer.
    engine::TrafficSystem* traffic =
        CityTraffic::Build(*layout, player != nullptr ? &player->transform() : nullptr);
    start.VehicleTraffic = traffic != nullptr ? traffic->gameObject() : nullptr;
    engine::GameObject* hud = RideRig::Build();
    AddPopUpLayer(hud);
    TrackOnFoot::Place(motorcycle, start.CreatedPlayer.get());
    // Has to precede CityGameSetup::Build, which is passed start.Intermediary.
    BindMediator(start);
    auto* dashboard = engine::Object::FindObjectOfType<game::CarStateUI>(true);
    CityGameSetup::Build(*hud, dashboard != nullptr ? dashboard->gameObject() : nullptr,
                         start.Intermediary.get());
    start.Object = CityPolice::Build(
        {hud, motorcycle != nullptr ? motorcycle->GetComponent<game::BikeController>() : nullptr,
         start.CreatedPlayer.get()});
}

}  // namespace

void BuildDayCityScene(engine::Scene&) {
    BuildCityScene(false);
}

void BuildDuskCityScene(engine::Scene&) {
    BuildCityScene(true);
}

void BuildPoliceTestScene(engine::Scene&) {
    // The police motorcycle exists only once the city is built, so it can be moved only
    // afterwards.
    BuildCityScene(true);
    CityPolice::WaitBehindThePlayer(kPoliceTestDistance);
}

}  // namespace content
