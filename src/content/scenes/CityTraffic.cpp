/*
 * Turns the traffic routes of the city plan into running traffic. Each route becomes a scene path
 * of evenly spaced waypoints, and its lane is read back from that path, so the lane and the
 * drivers work from the same points. Build then adds junctions and the observer, and lets the
 * traffic system fill its pool through TrafficCarSource, which makes dressed, inactive cars. The
 * cars share one path list and one tuning asset, so the list is completed before the pool is made.
 */
#include "content/scenes/CityTraffic.h"

#include "content/templates/CarTemplate.h"
#include "game/ai/AIPath.h"
#include "game/ai/RaceAIConfigAsset.h"
#include "game/ai/TrafficAIControl.h"
#include "game/ai/TrafficCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficSystem.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace content {

namespace {

using engine::Vector3;

// Metres between the waypoints of a traffic path at most.
constexpr float kWaypointSpacing = 6.0f;

// Out of the way below the city until a car is woken.
const Vector3 kPoolPosition{0.0f, -50.0f, 0.0f};

const std::array<engine::Color, 8> kPaints = {
    engine::Color(0.85f, 0.85f, 0.82f, 1), engine::Color(0.12f, 0.13f, 0.15f, 1),
    engine::Color(0.16f, 0.3f, 0.62f, 1),  engine::Color(0.55f, 0.57f, 0.6f, 1),
    engine::Color(0.86f, 0.7f, 0.18f, 1),  engine::Color(0.2f, 0.45f, 0.3f, 1),
    engine::Color(0.62f, 0.1f, 0.12f, 1),  engine::Color(0.9f, 0.5f, 0.2f, 1)};

// Hatch, saloon and van: the visible body stretched over the same chassis.
const std::array<Vector3, 3> kBodyShapes = {Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 0.9f, 1.12f),
                                            Vector3(1.05f, 1.45f, 1.08f)};

// Build calls this once and hands the one asset to every path and driver, so a change to its
// values at run time reaches them all.
std::shared_ptr<game::BaseAIConfigAsset> TrafficTuning() {
    auto asset = std::make_shared<game::RaceAIConfigAsset>();
    asset->AIConfig.MinSpeed = 3.0f;
    asset->AIConfig.MaxSpeed = 14.0f;
    asset->AIConfig.OffsetToTargetPoint = 4.0f;
    asset->AIConfig.SpeedFactorToTargetPoint = 0.4f;
    return asset;
}

// Varies a car by its pool index, touching only the "Model" child and leaving the root's scale
// alone. A car without that child, or without a rendered "Body", keeps the template's look for the
// missing part.
void Dress(engine::GameObject& car, int index) {
    engine::Transform* model = car.transform().Find("Model");
    if (model == nullptr) {
        return;
    }
    model->SetLocalScale(kBodyShapes[static_cast<size_t>(index) % kBodyShapes.size()]);
    if (engine::Transform* body = model->Find("Body")) {
        if (auto* renderer = body->gameObject()->GetComponent<engine::MeshRenderer>()) {
            // Steps of 3 through 8 paints visit all of them before repeating: 0, 3, 6, 1, 4, 7, 2,
            // 5. Together with the three shapes a combination returns only after 24 cars; car 4,
            // for example, gets shape 1 and paint 4.
            renderer->material()->SetColor(kPaints[static_cast<size_t>(index * 3) % kPaints.size()]);
        }
    }
}

// Makes the pool's cars on request. It is a local of Build and gone when that returns, so it holds
// the paths and tuning by shared pointer and passes them on to the cars.
class TrafficCarSource : public engine::ITrafficVehicleSource {
public:
    TrafficCarSource(std::shared_ptr<const std::vector<engine::Ref<game::AIPath>>> paths,
                     std::shared_ptr<game::BaseAIConfigAsset> tuning)
        : paths_(std::move(paths)), tuning_(std::move(tuning)) {}

    engine::ITrafficVehicle* CreateVehicle(int index) override {
        engine::GameObject* car =
            engine::Object::Instantiate(CarTemplate(), kPoolPosition, engine::Quaternions::identity);
        if (car == nullptr) {
            return nullptr;
        }
        car->SetName("TrafficCar");
        Dress(*car, index);
        auto* driver = car->AddComponent<game::TrafficAIControl>();
        driver->AIConfigAsset = tuning_;
        auto* vehicle = car->AddComponent<game::TrafficCar>();
        vehicle->LanePaths = paths_;
        // Switched off only after the driver and the vehicle have their tuning and paths, so a car
        // is complete when the traffic system wakes it.
        car->SetActive(false);
        return vehicle;
    }

private:
    std::shared_ptr<const std::vector<engine::Ref<game::AIPath>>> paths_;
    std::shared_ptr<game::BaseAIConfigAsset> tuning_;
};

game::AIPath* BuildPath(engine::GameObject& root, const CityRoute& route,
                        const std::shared_ptr<game::BaseAIConfigAsset>& tuning) {
    engine::GameObject* object = engine::GameObject::Create(route.name);
    object->transform().SetParent(&root.transform());
    auto* path = object->AddComponent<game::AIPath>();
    path->LoopedPath = true;
    path->AIConfigAsset = tuning;
    std::vector<game::WaypointData> waypoints;
    for (const CityWaypoint& waypoint : CityTraffic::EvenWaypoints(route, kWaypointSpacing)) {
        // Each waypoint is a scene object under its path, because the path refers to transforms,
        // not to plain positions. These objects must therefore live as long as the path does.
        engine::GameObject* point = engine::GameObject::Create("Waypoint");
        point->transform().SetParent(&object->transform());
        point->transform().SetPosition(waypoint.position);
        waypoints.push_back({&point->transform(), waypoint.overtakeZoneLeft, waypoint.overtakeZoneRight,
                             waypoint.speedLimit});
    }
    path->SetWaypoints(std::move(waypoints));
    return path;
}

// Reads the points from the finished path, so it may be called only after SetWaypoints.
engine::TrafficLane LaneOf(const game::AIPath& path) {
    std::vector<Vector3> points = path.Points();
    // A looped path repeats its first point at the end; the lane closes by itself.
    if (points.size() > 1) {
        points.pop_back();
    }
    return engine::TrafficLane(std::move(points));
}

}  // namespace

// Keeps every original waypoint and adds the extra ones between them; an empty route gives an
// empty list. The spacing must be above zero, as it is divided by.
std::vector<CityWaypoint> CityTraffic::EvenWaypoints(const CityRoute& route, float spacing) {
    std::vector<CityWaypoint> even;
    const size_t count = route.waypoints.size();
    for (size_t i = 0; i < count; ++i) {
        const CityWaypoint& from = route.waypoints[i];
        even.push_back(from);
        // An open route has no stretch after its last waypoint. A looped one goes on, and the
        // modulo below leads from the last waypoint back to the first.
        if (i + 1 == count && !route.looped) {
            break;
        }
        const CityWaypoint& to = route.waypoints[(i + 1) % count];
        // Rounding up keeps each piece within the spacing: 15 m at 6 m gives 3 pieces, so points
        // are added at 5 m and 10 m. Speed limits of 10 and 16 at the ends become 12 and 14 there.
        // Two waypoints in the same place give 0 pieces and add nothing.
        const int pieces = static_cast<int>(std::ceil(engine::Distance(from.position, to.position) / spacing));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            // Copying the start of the stretch carries its overtaking zones to the added points;
            // only position and speed limit are blended.
            CityWaypoint between = from;
            between.position = engine::Lerp(from.position, to.position, t);
            between.speedLimit = engine::Mathf::Lerp(from.speedLimit, to.speedLimit, t);
            even.push_back(between);
        }
    }
    return even;
}

engine::TrafficSystem* CityTraffic::Build(const CityLayout& layout, engine::Transform* observer,
                                          int poolSize, int density) {
    engine::GameObject* root = engine::GameObject::Create("Traffic");
    auto* traffic = root->AddComponent<engine::TrafficSystem>();
    const std::shared_ptr<game::BaseAIConfigAsset> tuning = TrafficTuning();
    auto paths = std::make_shared<std::vector<engine::Ref<game::AIPath>>>();
    for (const CityRoute& route : layout.trafficRoutes) {
        game::AIPath* path = BuildPath(*root, route, tuning);
        // A path whose lane is refused stays out of the list, so the cars are offered only paths
        // that have a lane.
        if (traffic->AddLane(LaneOf(*path)) >= 0) {
            paths->emplace_back(path);
        }
    }
    if (paths->empty()) {
        engine::Log::Warning("City: no traffic routes; the streets stay empty");
    }
    for (const CityNode& node : layout.nodes) {
        // The plan is flat, so its y becomes the world's z. Half the diagonal is the radius: a 12
        // by 16 m square gives 10 m.
        const engine::Vector2 size = node.area.Size();
        // The circle round the whole square, corners included.
        traffic->AddJunction({node.position.x, 0.0f, node.position.y}, 0.5f * engine::Magnitude(size));
    }
    traffic->SetObserver(observer);
    traffic->AddObstacle(observer);
    TrafficCarSource source(paths, tuning);
    // Lanes, junctions and the observer are all in place by now; the source is needed only for
    // this call.
    traffic->Populate(source, poolSize);
    traffic->SetTargetDensity(density);
    // The streets are full when the scene opens, not only once traffic drives into view.
    traffic->SeedOnNextRound();
    return traffic;
}

}  // namespace content
