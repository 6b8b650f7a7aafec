#include "content/scenes/SceneList.h"
#include "game/vehicle/BikeController.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Mathf;

constexpr double kStep = 0.02;
constexpr float kGravity = 9.81f;
// Below this the bike counts as stopped; held on, the brake key would select reverse.
constexpr float kStoppedSpeed = 0.5f;

// What one full stop did: the worst heading change and roll on the way, and where it ended.
struct Stop {
    bool stopped = false;
    bool crashed = false;
    float distance = 0.0f;
    float headingChange = 0.0f;
    float roll = 0.0f;
};

// The test track with the player on its motorcycle, ridden up to a speed and
// stopped with the brake key held, as a rider does.
class BrakingRide {
public:
    BrakingRide() {
        engine::ApplicationOptions options;
        options.vehicle = "motorcycle";
        engine::Application::SetCurrentOptions(options);
        content::RegisterScenes();
        world_.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        for (game::BikeController* candidate :
             engine::Object::FindObjectsOfType<game::BikeController>()) {
            if (candidate->IsPlayerVehicle()) {
                bike = candidate;
            }
        }
        world_.Step(1, kStep);
        world_.StepSeconds(0.5, kStep);
    }

    ~BrakingRide() {
        Key(KeyCode::W, false);
        Key(KeyCode::S, false);
        engine::Application::SetCurrentOptions({});
    }

    bool RideUpTo(float speed) {
        Key(KeyCode::W, true);
        for (int step = 0; step < 1500 && bike->CurrentSpeed() < speed; ++step) {
            world_.StepSeconds(kStep, kStep);
        }
        Key(KeyCode::W, false);
        return bike->CurrentSpeed() >= speed;
    }

    Stop BrakeToAStop() {
        Stop stop;
        const engine::Vector3 start = bike->transform().position();
        const float startHeading = bike->transform().eulerAngles().y;
        Key(KeyCode::S, true);
        for (int step = 0; step < 500 && !stop.stopped; ++step) {
            world_.StepSeconds(kStep, kStep);
            const engine::Vector3 angles = bike->transform().eulerAngles();
            stop.headingChange =
                std::max(stop.headingChange, std::abs(Mathf::DeltaAngle(startHeading, angles.y)));
            stop.roll = std::max(stop.roll, std::abs(Mathf::DeltaAngle(0.0f, angles.z)));
            stop.crashed = stop.crashed || bike->Wheelie.InCrash;
            stop.stopped = bike->CurrentSpeed() < kStoppedSpeed;
        }
        Key(KeyCode::S, false);
        stop.distance = engine::Distance(start, bike->transform().position());
        return stop;
    }

    game::BikeController* bike = nullptr;

private:
    static void Key(KeyCode key, bool down) {
        engine::Input::System().Inject(engine::KeyEvent{key, down});
    }

    testing_support::HeadlessWorld world_;
};

struct BrakingCase {
    const char* name;
    float entrySpeed;
    float longestStop;
};

void PrintTo(const BrakingCase& c, std::ostream* out) {
    *out << c.name;
}

class MotorcycleBraking : public testing::TestWithParam<BrakingCase> {};

TEST_P(MotorcycleBraking, AFullStopKeepsTheHeadingAndStaysUpright) {
    const BrakingCase& c = GetParam();
    BrakingRide ride;
    ASSERT_NE(ride.bike, nullptr);
    ASSERT_TRUE(ride.RideUpTo(c.entrySpeed));
    const float entry = ride.bike->CurrentSpeed();
    const Stop stop = ride.BrakeToAStop();
    ASSERT_TRUE(stop.stopped);
    EXPECT_FALSE(stop.crashed);
    EXPECT_LT(stop.headingChange, 3.0f) << "a hard stop is a straight line, not a swap of ends";
    EXPECT_LT(stop.roll, 5.0f);
    // A street bike stops at well under the grip of its tyres: no more than 1 g...
    EXPECT_GT(stop.distance, entry * entry / (2.0f * kGravity));
    // ...and no less than what a rider expects of it (about 50 m from 100 km/h).
    EXPECT_LT(stop.distance, c.longestStop);
}

INSTANTIATE_TEST_SUITE_P(EntrySpeeds, MotorcycleBraking,
                         testing::Values(BrakingCase{"From17MetresPerSecond", 17.0f, 28.0f},
                                         BrakingCase{"From30MetresPerSecond", 30.0f, 70.0f}),
                         [](const testing::TestParamInfo<BrakingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content_tests
