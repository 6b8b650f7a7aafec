/*
 * Runs the city scene headless and checks its traffic in two ways. The soak asks for 30 cars, puts
 * a contact probe on every pooled car and steps the world one simulated second at a time, sampling
 * each car. It then judges the peak density, the contacts and the longest standstill. The second
 * test drives nothing further: it reads paint and model scale straight from the pool. Both load
 * the scene and step it twice before they ask for the traffic system.
 */
#include "content/scenes/SceneList.h"
#include "game/ai/TrafficAIControl.h"
#include "game/ai/TrafficCar.h"

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficSystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace content_tests {
namespace {

// Counts the collisions of its traffic car with other traffic cars and notes
// where and when each happened, with both cars' speeds.
class TrafficContactProbe : public engine::Behaviour {
public:
    int contacts = 0;
    std::vector<std::string> notes;

    void OnCollisionEnter(const engine::Collision& collision) override {
        const engine::GameObject* other = collision.gameObject();
        const auto* otherCar = other != nullptr ? other->GetComponent<game::TrafficCar>() : nullptr;
        const auto* self = GetComponent<game::TrafficCar>();
        if (otherCar == nullptr || self == nullptr) {
            return;
        }
        ++contacts;
        const engine::Vector3 at = self->Position();
        char note[160];
        // The text is cut to fit the buffer if it ever grows too long. Position is given as x and
        // z, without the height.
        std::snprintf(note, sizeof note, "t %.1f s at (%.0f, %.0f): %.1f m/s into a car at %.1f m/s",
                      engine::Time::time(), at.x, at.z, engine::Magnitude(self->Velocity()),
                      engine::Magnitude(otherCar->Velocity()));
        notes.emplace_back(note);
    }
};

// Seconds of traffic the soak drives; EMPINA_TRAFFIC_SOAK_SECONDS asks for a longer run.
double SoakSeconds() {
    const char* asked = std::getenv("EMPINA_TRAFFIC_SOAK_SECONDS");
    // atof gives 0 for text that is not a number, so an unset, unreadable, zero or negative value
    // falls back to 30 s.
    const double seconds = asked != nullptr ? std::atof(asked) : 0.0;
    return seconds > 0.0 ? seconds : 30.0;
}

// What the soak remembers of one car between samples. wasSpawned starts false, so a car's first
// sample restarts its standstill clock and the zeros in the other fields never count as standing.
struct CarRecord {
    engine::Vector3 lastPosition{0.0f};
    float stillSince = 0.0f;
    bool wasSpawned = false;
};

TEST(CityTraffic, DrivesWithoutCrashingIntoItselfOrStandingStill) {
    testing_support::HeadlessWorld world;
    engine::Application::SetCurrentOptions({});
    content::RegisterScenes();
    world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("city"));
    world.Step(2);
    engine::TrafficSystem* traffic = engine::TrafficSystem::Instance();
    ASSERT_NE(traffic, nullptr);
    ASSERT_GE(traffic->PoolSize(), 30);
    traffic->SetTargetDensity(30);
    EXPECT_FALSE(traffic->Lanes().empty());

    std::vector<game::TrafficCar*> cars;
    std::vector<TrafficContactProbe*> probes;
    for (int i = 0; i < traffic->PoolSize(); ++i) {
        auto* car = dynamic_cast<game::TrafficCar*>(traffic->Vehicle(i));
        ASSERT_NE(car, nullptr);
        cars.push_back(car);
        // The whole pool gets probes, spawned or not, so cars that appear later in the soak are
        // covered too. A contact between two pooled cars can be noted from both sides, which does
        // not matter while the test asks for none.
        probes.push_back(car->gameObject()->AddComponent<TrafficContactProbe>());
    }

    std::vector<CarRecord> records(cars.size());
    float longestStill = 0.0f;
    engine::Vector3 longestStillAt{0.0f};
    int peakDensity = 0;
    const double seconds = SoakSeconds();
    constexpr double kSample = 1.0;
    // Only whole samples are driven: 2.5 s asked for gives three, at t = 0, 1 and 2.
    for (double t = 0.0; t < seconds; t += kSample) {
        world.StepSeconds(kSample, engine::Time::fixedDeltaTime());
        const float now = engine::Time::time();
        peakDensity = std::max(peakDensity, traffic->CurrentDensity());
        for (size_t i = 0; i < cars.size(); ++i) {
            CarRecord& record = records[i];
            const bool spawned = cars[i]->IsSpawned();
            const engine::Vector3 at = cars[i]->Position();
            // lastPosition changes only when the clock restarts, so slow creep adds up: a car
            // moving 0.2 m per sample is 0.6 m away after three and counts as moving. A car that
            // is not spawned, or was not at the last sample, starts afresh, so time spent in the
            // pool is not a standstill.
            if (!spawned || !record.wasSpawned || engine::Distance(at, record.lastPosition) > 0.5f) {
                record.stillSince = now;
                record.lastPosition = at;
            }
            record.wasSpawned = spawned;
            if (spawned && now - record.stillSince > longestStill) {
                longestStill = now - record.stillSince;
                longestStillAt = at;
            }
        }
    }
    int contacts = 0;
    for (const TrafficContactProbe* probe : probes) {
        contacts += probe->contacts;
        for (const std::string& note : probe->notes) {
            std::printf("traffic contact: %s\n", note.c_str());
        }
    }
    // Equality checks both sides: the traffic filled up to its target, and no sample found more
    // cars than that.
    EXPECT_EQ(peakDensity, 30);
    EXPECT_EQ(contacts, 0);
    EXPECT_LE(longestStill, 10.0f);
    std::printf("traffic soak: %.0f s, peak %d cars, %d contacts, longest standstill %.1f s at "
                "(%.0f, %.0f)\n",
                seconds, peakDensity, contacts, longestStill, longestStillAt.x, longestStillAt.z);
}

TEST(CityTraffic, CarsComeInSeveralColoursAndShapes) {
    testing_support::HeadlessWorld world;
    engine::Application::SetCurrentOptions({});
    content::RegisterScenes();
    world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("city"));
    world.Step(2);
    engine::TrafficSystem* traffic = engine::TrafficSystem::Instance();
    ASSERT_NE(traffic, nullptr);
    std::set<std::string> colours;
    std::set<std::string> shapes;
    for (int i = 0; i < traffic->PoolSize(); ++i) {
        auto* car = dynamic_cast<game::TrafficCar*>(traffic->Vehicle(i));
        ASSERT_NE(car, nullptr);
        engine::Transform* model = car->transform().Find("Model");
        ASSERT_NE(model, nullptr);
        const engine::Vector3 scale = model->localScale();
        // Shapes are told apart by the y and z scale alone; a difference in x would not count.
        shapes.insert(std::to_string(scale.y) + "/" + std::to_string(scale.z));
        auto* body = model->Find("Body")->gameObject()->GetComponent<engine::MeshRenderer>();
        const engine::Color paint = body->material()->GetColor("_BaseColor");
        // Six decimals are written for each channel, so the joined text is unambiguous without
        // separators: 1, 0.5 and 0 give 1.0000000.5000000.000000. Alpha is left out.
        colours.insert(std::to_string(paint.r) + std::to_string(paint.g) + std::to_string(paint.b));
    }
    EXPECT_GE(colours.size(), 6u);
    EXPECT_EQ(shapes.size(), 3u);
}

}  // namespace
}  // namespace content_tests
