#include "MotorcycleTrack.h"

#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Vector3;

// The test track's walls, seen from the side a rider meets them: a point on
// the line the run takes, which way it heads, and the plane of the wall's near
// face (along the heading) beyond which the bike must never get.
struct Wall {
    Vector3 onLine;
    float heading;
    float nearFace;
};

const Wall kEndBarrier{{3.0f, 0.45f, 0.0f}, 0.0f, 2400.0f};
const Wall kWestBarrier{{0.0f, 0.45f, 1000.0f}, -90.0f, 150.0f};
const Wall kEastBarrier{{0.0f, 0.45f, 1000.0f}, 90.0f, 150.0f};
const Wall kLowWall{{-40.0f, 0.45f, 0.0f}, 0.0f, 359.7f};

struct WallCase {
    const char* label;
    const Wall* wall;
    float speed;  // m/s at the wall
    bool wheelie;
};

Vector3 HeadingOf(const Wall& wall) {
    return engine::AngleAxis(wall.heading, engine::Vectors::up) * engine::Vectors::forward;
}

// How far along the run's heading a point is.
float Along(const Wall& wall, Vector3 point) {
    return engine::Dot(point, HeadingOf(wall));
}

// Puts the vehicle 0.7 s of riding before the wall, upright and heading for it
// at a little more than the case's speed: its wheels, standing still, take
// some of it while they spin up.
void Launch(game::VehicleController& vehicle, const Wall& wall, float speed) {
    const Vector3 heading = HeadingOf(wall);
    const float runUp = std::max(speed * 0.7f, 15.0f);
    const Vector3 start = wall.onLine + heading * (wall.nearFace - runUp - Along(wall, wall.onLine));
    engine::Rigidbody* body = vehicle.RB();
    body->SetPosition(start);
    body->SetRotation(engine::AngleAxis(wall.heading, engine::Vectors::up));
    body->SetAngularVelocity(engine::Vectors::zero);
    body->SetVelocity(heading * (speed * 1.1f + 1.5f));
}

class TrackWalls : public testing::TestWithParam<WallCase> {};

TEST_P(TrackWalls, StopTheMotorcycleAtTheWallNeverBeyondIt) {
    const WallCase& c = GetParam();
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    game::BikeController& bike = *track.bike;
    track.Seconds(0.3);
    track.Press(KeyCode::W);
    Launch(bike, *c.wall, c.speed);
    if (c.wheelie) {
        // Up already: the lift goes on from there and the body's box is off.
        bike.Wheelie.Wheeli = 30.0f;
        track.Press(KeyCode::X);
    }
    const float face = c.wall->nearFace;
    float farthest = -1e9f;
    float speedAtWall = 0.0f;
    bool boxOffAtWall = false;
    for (int step = 0; step < 200; ++step) {
        track.Seconds(MotorcycleTrack::kStep);
        const Vector3 at = bike.transform().position();
        const float along = Along(*c.wall, at);
        if (along < face - 3.0f) {
            speedAtWall = bike.CurrentSpeed();
            boxOffAtWall = !bike.BoxCollider->enabled();
        }
        farthest = std::max(farthest, along);
        ASSERT_GT(at.y, -0.2f) << "never into the ground, step " << step;
    }
    EXPECT_GE(speedAtWall, c.speed) << "met the wall at its speed";
    if (c.wheelie) {
        EXPECT_TRUE(boxOffAtWall) << "in the wheelie the body's box is off";
    }
    EXPECT_LT(farthest, face) << "stopped at the wall";
    EXPECT_LT(bike.CurrentSpeed(), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackWalls,
    testing::Values(WallCase{"end_20", &kEndBarrier, 20, false},
                    WallCase{"end_44", &kEndBarrier, 44, false},
                    WallCase{"end_57", &kEndBarrier, 57, false},
                    WallCase{"end_wheelie_20", &kEndBarrier, 20, true},
                    WallCase{"end_wheelie_44", &kEndBarrier, 44, true},
                    WallCase{"end_wheelie_57", &kEndBarrier, 57, true},
                    WallCase{"west_20", &kWestBarrier, 20, false},
                    WallCase{"west_44", &kWestBarrier, 44, false},
                    WallCase{"west_57", &kWestBarrier, 57, false},
                    WallCase{"west_wheelie_20", &kWestBarrier, 20, true},
                    WallCase{"west_wheelie_44", &kWestBarrier, 44, true},
                    WallCase{"west_wheelie_57", &kWestBarrier, 57, true},
                    WallCase{"east_20", &kEastBarrier, 20, false},
                    WallCase{"east_44", &kEastBarrier, 44, false},
                    WallCase{"east_57", &kEastBarrier, 57, false},
                    WallCase{"east_wheelie_20", &kEastBarrier, 20, true},
                    WallCase{"east_wheelie_44", &kEastBarrier, 44, true},
                    WallCase{"east_wheelie_57", &kEastBarrier, 57, true},
                    WallCase{"low_wall_20", &kLowWall, 20, false},
                    WallCase{"low_wall_44", &kLowWall, 44, false},
                    WallCase{"low_wall_57", &kLowWall, 57, false},
                    WallCase{"low_wall_wheelie_20", &kLowWall, 20, true},
                    WallCase{"low_wall_wheelie_44", &kLowWall, 44, true},
                    WallCase{"low_wall_wheelie_57", &kLowWall, 57, true}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace content_tests
