// Simulation throughput of AI racing: N race drivers lapping rounded
// rectangular loops on a flat asphalt field, with the car template's full
// physics, one world on one thread, stepped one fixed step (0.02 s) per
// iteration. "vehicle_s_per_s" is vehicle-seconds simulated per wall second;
// "per_car" is the wall time of one car-step.

#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/VehicleTemplates.h"
#include "game/ai/AIPath.h"
#include "game/ai/RaceAIConfigAsset.h"
#include "game/ai/RaceAIControl.h"
#include "game/vehicle/ObjectGroundEntity.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Times whole frames of a world of AI-driven cars, to show how the cost grows with their number.
// BM_AiRace creates the runtime first, then the field, the loops and the cars, and lets them run
// in before the timed frames. BuildRace gets one path per group of cars from BuildLoop, which
// takes its points from LoopPoints and gives each a speed limit. A path needs its waypoints before
// cars are placed, because their starting poses are read from it.
constexpr int kCarsPerLoop = 10;
constexpr float kLoopHalfLength = 150.0f;
constexpr float kLoopHalfWidth = 60.0f;
constexpr float kCornerRadius = 30.0f;
constexpr float kLoopSpacing = 9.0f;
constexpr float kStraightLimit = 25.0f;
constexpr float kCornerLimit = 13.0f;

void BuildField() {
    engine::GameObject* ground = engine::GameObject::Create("Asphalt");
    // The box is 1 m high, so centring it at -0.5 puts its top at y = 0, the height of the
    // waypoints.
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({1200.0f, 1.0f, 1200.0f});
    ground->AddComponent<game::ObjectGroundEntity>()->GroundType = game::GroundType::Asphalt;
}

// Waypoints round a rounded rectangle grown by `grow` metres, clockwise seen from above.
std::vector<engine::Vector3> LoopPoints(float grow) {
    // Growing all three by the same amount leaves the corner centres in place: halfWidth - radius
    // is 60 - 30 = 30 for grow 0 and 69 - 39 = 30 for grow 9. The loops stay equally far apart in
    // corners and on straights.
    const float halfLength = kLoopHalfLength + grow;
    const float halfWidth = kLoopHalfWidth + grow;
    const float radius = kCornerRadius + grow;
    std::vector<engine::Vector3> points;
    const std::array<engine::Vector2, 4> centres = {
        engine::Vector2(halfWidth - radius, halfLength - radius),
        engine::Vector2(halfWidth - radius, -(halfLength - radius)),
        engine::Vector2(-(halfWidth - radius), -(halfLength - radius)),
        engine::Vector2(-(halfWidth - radius), halfLength - radius)};
    constexpr int kCornerSteps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included, so a corner gives 7 points 15 degrees apart. The
        // straights have none of their own: with grow 0, corner 0 ends at (60, 0, 120) and corner
        // 1 starts at (60, 0, -120).
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float degrees = 90.0f * (static_cast<float>(corner) +
                                           static_cast<float>(step) / kCornerSteps);
            const float radians = degrees * 3.14159265f / 180.0f;
            // Angle measured from +z towards +x: a clockwise walk seen from above.
            points.emplace_back(centres[static_cast<size_t>(corner)].x + radius * std::sin(radians), 0.0f,
                                centres[static_cast<size_t>(corner)].y + radius * std::cos(radians));
        }
    }
    return points;
}

game::AIPath* BuildLoop(float grow, const std::shared_ptr<game::RaceAIConfigAsset>& config) {
    engine::GameObject* object = engine::GameObject::Create("Loop");
    auto* path = object->AddComponent<game::AIPath>();
    path->AIConfigAsset = config;
    std::vector<game::WaypointData> waypoints;
    const std::vector<engine::Vector3> points = LoopPoints(grow);
    for (size_t i = 0; i < points.size(); ++i) {
        engine::GameObject* marker = engine::GameObject::Create("Waypoint");
        marker->transform().SetParent(&object->transform());
        marker->transform().SetPosition(points[i]);
        // The 7 is kCornerSteps + 1 in LoopPoints and must change with it. The remainder is the
        // step within the corner, so the points at 30, 45 and 60 degrees get the lower limit.
        const bool cornerMiddle = i % 7 >= 2 && i % 7 <= 4;
        waypoints.push_back({&marker->transform(), 1.5f, 1.5f, cornerMiddle ? kCornerLimit : kStraightLimit});
    }
    path->SetWaypoints(std::move(waypoints));
    return path;
}

void BuildRace(int cars) {
    auto config = std::make_shared<game::RaceAIConfigAsset>();
    // Rounds up, so 25 cars would need 3 loops, the last holding 5.
    const int loops = (cars + kCarsPerLoop - 1) / kCarsPerLoop;
    for (int loop = 0; loop < loops; ++loop) {
        game::AIPath* path = BuildLoop(static_cast<float>(loop) * kLoopSpacing, config);
        for (int i = 0; i < kCarsPerLoop && loop * kCarsPerLoop + i < cars; ++i) {
            // The divisor is a full loop's count, so a partly filled loop keeps the same spacing
            // and leaves its remaining stretch empty.
            const float along = path->Length() * static_cast<float>(i) / kCarsPerLoop;
            const game::RoutePoint start = path->GetRoutePoint(along);
            engine::GameObject* car = engine::Object::Instantiate(
                content::CarTemplate(), start.Position + engine::Vector3(0.0f, 0.6f, 0.0f),
                engine::LookRotation(start.Direction, engine::Vectors::up));
            car->AddComponent<game::RaceAIControl>()->AIPath = path;
        }
    }
}

void BM_AiRace(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int cars = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    // Simulation alone: a headless run that records no audio mixes none.
    engine::AudioDevice::Get().Open(engine::AudioOutput::None);
    content::RegisterVehicleTemplates();
    engine::Object::Instantiate(content::GroundDetectionTemplate());
    BuildField();
    BuildRace(cars);
    const double step = engine::Time::fixedDeltaTime();
    // Settled on their wheels and up to speed before measuring.
    for (int frame = 0; frame < 250; ++frame) {
        // 250 steps of 0.02 s make 5 simulated seconds.
        runtime.RunFrame(step);
    }
    for (auto _ : state) {
        runtime.RunFrame(step);
    }
    // With 200 cars, 1000 iterations are 200000 car-steps, or 4000 vehicle-seconds. Done in 2 s,
    // that gives 10 µs per car and 2000 vehicle-seconds per second.
    const double carSteps = static_cast<double>(state.iterations()) * cars;
    state.counters["cars"] = cars;
    state.counters["per_car"] =
        benchmark::Counter(carSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["vehicle_s_per_s"] =
        benchmark::Counter(carSteps * step, benchmark::Counter::kIsRate);
}

}  // namespace

// These fill 1, 5, 10 and 20 loops. The outermost of 20 is grown by 171 m and reaches 321 m from
// the centre, within the field's 600 m.
BENCHMARK(BM_AiRace)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
