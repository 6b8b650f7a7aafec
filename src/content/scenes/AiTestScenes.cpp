/*
 * Stages three daylight drives in a generated city, each with an AI driver at the wheel of the car
 * the camera follows. A scene builds the city, lays an AIPath from its layout, puts a car on that
 * path and attaches a driver component, which is given the path or, in the pursuit, another car's
 * transform. Traffic is then built around the watched car, which goes to the camera rig last. The
 * order matters: the path needs the layout, and the car's starting pose needs the path.
 */
#include "content/scenes/AiTestScenes.h"

#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityParameters.h"
#include "content/scenes/CityTraffic.h"
#include "content/scenes/PlayerVehicleSetup.h"
#include "content/scenes/RideRig.h"
#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/PlayerControllerTemplate.h"
#include "content/templates/VehicleTemplates.h"
#include "game/ai/AIPath.h"
#include "game/ai/DriftAIConfigAsset.h"
#include "game/ai/DriftAIControl.h"
#include "game/ai/PursuitAIControl.h"
#include "game/ai/RaceAIConfigAsset.h"
#include "game/ai/RaceAIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace content {

namespace {

using engine::Vector3;

constexpr float kCarLift = 0.6f;
constexpr float kRaceWaypointSpacing = 10.0f;
// The pursuit driver's speed bounds (m/s), as the police would set them.
constexpr float kPursuitMinSpeed = 5.0f;
constexpr float kPursuitMaxSpeed = 30.0f;

// Registers the vehicle templates and makes the ground detection object as well as the city, so a
// scene calls this before it puts a car on the road.
std::shared_ptr<const CityLayout> BuildCity() {
    const CityParameters parameters = CityParameters::Load();
    auto layout = std::make_shared<const CityLayout>(CityGenerator(parameters, parameters.daySeed).Generate());
    CityBuilder::Build(layout, CityLook::Day());
    RegisterVehicleTemplates();
    engine::Object::Instantiate(GroundDetectionTemplate());
    return layout;
}

// Makes one child object for each point and hands the path pointers to their transforms, so those
// children must live as long as the path uses them. The last limit serves all points beyond the
// end of the limits: 16 points with the single limit 16.0 read index 0 each time. If there are
// points, limits must hold at least one value.
game::AIPath* PathThrough(const std::vector<Vector3>& points, const std::vector<float>& limits,
                          std::shared_ptr<game::BaseAIConfigAsset> config) {
    engine::GameObject* object = engine::GameObject::Create("AIPath");
    auto* path = object->AddComponent<game::AIPath>();
    path->AIConfigAsset = std::move(config);
    std::vector<game::WaypointData> waypoints;
    for (size_t i = 0; i < points.size(); ++i) {
        engine::GameObject* point = engine::GameObject::Create("Waypoint");
        point->transform().SetParent(&object->transform());
        point->transform().SetPosition(points[i]);
        waypoints.push_back({&point->transform(), 1.0f, 1.0f, limits[std::min(i, limits.size() - 1)]});
    }
    path->SetWaypoints(std::move(waypoints));
    return path;
}

game::AIPath* RacePath(const CityLayout& layout) {
    std::vector<Vector3> points;
    std::vector<float> limits;
    for (const CityWaypoint& waypoint : CityTraffic::EvenWaypoints(layout.raceRoute, kRaceWaypointSpacing)) {
        points.push_back(waypoint.position);
        limits.push_back(waypoint.speedLimit);
    }
    // A missing route is logged but does not stop the build; the result is a path without
    // waypoints.
    if (points.empty()) {
        engine::Log::Error("City: the layout has no race route");
    }
    // Looks far enough ahead to brake from the ring road's straight speed for its corners.
    auto config = std::make_shared<game::RaceAIConfigAsset>();
    config->AIConfig.MaxSpeed = 32.0f;
    config->AIConfig.OffsetTurnPrediction = 16.0f;
    config->AIConfig.SpeedFactorToTurnPrediction = 1.6f;
    // Both lists grow in the same loop, so limits is empty only when points is, and the 0.0 is
    // then never read.
    return PathThrough(points, limits.empty() ? std::vector<float>{0.0f} : limits, config);
}

// An oval on the stunt park's sand, clear of the kickers further north.
game::AIPath* DriftPath(const CityLayout& layout) {
    const auto park = std::find_if(layout.blocks.begin(), layout.blocks.end(),
                                   [](const CityBlock& block) { return block.use == BlockUse::StuntPark; });
    if (park == layout.blocks.end()) {
        engine::Log::Error("City: the layout has no stunt park");
        return PathThrough({}, {0.0f}, std::make_shared<game::DriftAIConfigAsset>());
    }
    const CityRect& lot = park->lot;
    const engine::Vector2 size = lot.Size();
    // The centre lies 12% into the lot's depth and the half depth is 8%, so the oval spans 4% to
    // 20% from the low edge. On a 100 by 200 lot the radii are 42 and 16, and the oval runs from 8
    // to 40 above that edge.
    const engine::Vector2 centre(lot.Center().x, lot.min.y + size.y * 0.12f);
    const engine::Vector2 radius(size.x * 0.5f - 8.0f, size.y * 0.08f);
    std::vector<Vector3> points;
    constexpr int kPoints = 16;
    // The points stand 22.5 degrees apart, starting at the oval's high z end; the loop stops
    // before it would repeat the first.
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kPoints;
        points.emplace_back(centre.x + radius.x * std::sin(angle), layout.kerbHeight,
                            centre.y + radius.y * std::cos(angle));
    }
    auto config = std::make_shared<game::DriftAIConfigAsset>();
    config->AIConfig.MaxSpeed = 16.0f;
    return PathThrough(points, {16.0f}, config);
}

// Takes position and heading from the same route point, so the car starts on the path and already
// faces along it.
engine::GameObject* CarOnPath(const game::AIPath& path, float along) {
    const game::RoutePoint start = path.GetRoutePoint(along);
    return engine::Object::Instantiate(CarTemplate(), start.Position + Vector3(0, kCarLift, 0),
                                       engine::LookRotation(start.Direction));
}

// The watched car is the player's vehicle, so the camera rig follows it; its
// AI driver keeps the wheel.
void Watch(engine::GameObject* car) {
    PlayerVehicleSetup::Choose({{CarTemplate().name(), car}}, CarTemplate().name());
    CreateGameController(car);
    RideRig::Build();
}

}  // namespace

void BuildAiRaceScene(engine::Scene&) {
    const std::shared_ptr<const CityLayout> layout = BuildCity();
    game::AIPath* path = RacePath(*layout);
    engine::GameObject* car = CarOnPath(*path, 0.0f);
    car->AddComponent<game::RaceAIControl>()->AIPath = path;
    CityTraffic::Build(*layout, &car->transform());
    Watch(car);
}

void BuildAiDriftScene(engine::Scene&) {
    const std::shared_ptr<const CityLayout> layout = BuildCity();
    game::AIPath* path = DriftPath(*layout);
    engine::GameObject* car = CarOnPath(*path, 0.0f);
    car->AddComponent<game::DriftAIControl>()->AIPath = path;
    CityTraffic::Build(*layout, &car->transform());
    Watch(car);
}

void BuildAiPursuitScene(engine::Scene&) {
    const std::shared_ptr<const CityLayout> layout = BuildCity();
    game::AIPath* path = RacePath(*layout);
    // The target starts at 40 on the path and the chaser at 0, so the chase opens with a gap. Only
    // the target is given the path; the chaser gets the target's transform.
    engine::GameObject* target = CarOnPath(*path, 40.0f);
    target->AddComponent<game::RaceAIControl>()->AIPath = path;
    engine::GameObject* chaser = CarOnPath(*path, 0.0f);
    auto* pursuit = chaser->AddComponent<game::PursuitAIControl>();
    pursuit->AIConfigAsset = std::make_shared<game::PursuitAIConfigAsset>();
    pursuit->TargetRB = &target->transform();
    pursuit->RealMinSpeed = kPursuitMinSpeed;
    pursuit->RealMaxSpeed = kPursuitMaxSpeed;
    pursuit->InPursuit = true;
    CityTraffic::Build(*layout, &chaser->transform());
    Watch(chaser);
}

}  // namespace content
