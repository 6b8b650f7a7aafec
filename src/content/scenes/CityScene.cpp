#include "content/scenes/CityScene.h"

#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityParameters.h"
#include "content/scenes/CityTraffic.h"
#include "content/scenes/PlayerVehicleSetup.h"
#include "content/scenes/RideRig.h"
#include "content/scenes/TrackOnFoot.h"
#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/PlayerControllerTemplate.h"
#include "content/templates/VehicleLamps.h"
#include "content/templates/VehicleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <memory>

namespace content {

namespace {

// Spawn points stand on the ground; the vehicles are set down from a little above it.
constexpr float kCarLift = 0.6f;
constexpr float kTwoWheelerLift = 0.45f;
// The bicycle leans on the parking row beside the motorcycle.
constexpr float kBicycleBeside = 2.5f;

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

void BuildCityScene(bool dusk) {
    const CityParameters parameters = CityParameters::Load();
    auto layout = std::make_shared<const CityLayout>(
        CityGenerator(parameters, dusk ? parameters.duskSeed : parameters.daySeed).Generate());
    CityBuilder::Build(layout, dusk ? CityLook::Dusk() : CityLook::Day());

    RegisterVehicleTemplates();
    engine::Object::Instantiate(GroundDetectionTemplate());
    engine::GameObject* car = SpawnAt(CarTemplate(), *layout, "LocalCar", kCarLift);
    engine::GameObject* motorcycle =
        SpawnAt(MotorcycleTemplate(), *layout, "LocalBike", kTwoWheelerLift);
    engine::GameObject* bicycle = SpawnAt(BicycleTemplate(), *layout, "LocalBike",
                                          kTwoWheelerLift, {0.0f, 0.0f, -kBicycleBeside});
    engine::GameObject* player = PlayerVehicleSetup::Choose(
        {{CarTemplate().name(), car},
         {MotorcycleTemplate().name(), motorcycle},
         {BicycleTemplate().name(), bicycle}},
        MotorcycleTemplate().name());
    CreateGameController(player);
    if (dusk) {
        for (engine::GameObject* vehicle : {car, motorcycle, bicycle}) {
            VehicleLamps::SwitchOnHeadlights(vehicle);
        }
    }
    CityTraffic::Build(*layout, player != nullptr ? &player->transform() : nullptr);
    RideRig::Build();
    TrackOnFoot::Place(motorcycle);
}

}  // namespace

void BuildDayCityScene(engine::Scene&) {
    BuildCityScene(false);
}

void BuildDuskCityScene(engine::Scene&) {
    BuildCityScene(true);
}

}  // namespace content
