#include "content/scenes/SceneList.h"
#include "game/control/CarControllerInput.h"
#include "game/camera/CameraController.h"
#include "game/camera/VehicleCameraLink.h"
#include "game/control/GameController.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Vector3;

constexpr double kStep = 0.02;

// The test track with the player on the vehicle --vehicle names, and the
// camera rig the scene binds to the player.
class RiddenTrack {
public:
    explicit RiddenTrack(const char* vehicle) {
        engine::ApplicationOptions options;
        options.vehicle = vehicle;
        engine::Application::SetCurrentOptions(options);
        content::RegisterScenes();
        world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        world.Step(1, kStep);
        rig = engine::Object::FindObjectOfType<game::CameraController>();
    }

    ~RiddenTrack() {
        for (KeyCode key : {KeyCode::W, KeyCode::S, game::CarControllerInput::kNextCarKey, KeyCode::C}) {
            Hold(key, false);
        }
        engine::Application::SetCurrentOptions({});
    }

    static void Hold(KeyCode key, bool held) {
        engine::Input::System().Inject(engine::KeyEvent{key, held});
    }

    void Press(KeyCode key) {
        Hold(key, true);
        world.Step(1, kStep);
        Hold(key, false);
        world.Step(1, kStep);
    }

    void Seconds(double seconds) { world.StepSeconds(seconds, kStep); }

    game::CarController* PlayerVehicle() const {
        const game::GameController* scene = game::GameController::Instance();
        return scene != nullptr ? scene->PlayerCar1() : nullptr;
    }

    // The rig and its main camera follow this vehicle.
    void ExpectFollowed(game::CarController& vehicle) const {
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->Vehicle(), game::VehicleCameraLink::For(vehicle));
        EXPECT_TRUE(rig->gameObject()->activeInHierarchy());
    }

    testing_support::HeadlessWorld world;
    game::CameraController* rig = nullptr;
};

struct ChaseShot {
    float behind;
    float above;
    float offAxis;
};

// How the main camera sees a vehicle: metres behind it along its heading,
// metres above its bounds' centre, and degrees between the camera's view and
// the line to that centre (the chase views look a little over the vehicle, so
// it sits below the middle of the picture).
ChaseShot ShotOf(const game::CarController& vehicle) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        ADD_FAILURE() << "no main camera";
        return {};
    }
    const Vector3 eye = camera->transform().position();
    const Vector3 centre = vehicle.transform().TransformPoint(vehicle.Bounds().center);
    Vector3 heading = vehicle.transform().forward();
    heading.y = 0.0f;
    heading = engine::Normalized(heading);
    const Vector3 offset = eye - centre;
    return {-engine::Dot(offset, heading), offset.y,
            engine::Angle(camera->transform().forward(), centre - eye)};
}

void ExpectChaseShot(const game::CarController& vehicle, float minBehind, float maxBehind) {
    const ChaseShot shot = ShotOf(vehicle);
    EXPECT_GT(shot.behind, minBehind);
    EXPECT_LT(shot.behind, maxBehind);
    EXPECT_GT(shot.above, 1.0f);
    EXPECT_LT(shot.offAxis, 25.0f) << "the vehicle stays well inside the view";
}

// Riding off from the start the rig makes the main camera, hangs it behind and
// above the motorcycle and keeps the motorcycle in view.
TEST(TestTrackCamera, RidingTheCameraHangsBehindAndAboveTheMotorcycle) {
    RiddenTrack track("motorcycle");
    game::CarController* bike = track.PlayerVehicle();
    ASSERT_NE(dynamic_cast<game::BikeController*>(bike), nullptr);
    track.ExpectFollowed(*bike);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->transform().parent(), track.rig->Pivo.get());

    RiddenTrack::Hold(KeyCode::W, true);
    track.Seconds(4.0);
    ASSERT_GT(bike->CurrentSpeed(), 8.0f) << "the ride is under way";
    ExpectChaseShot(*bike, 2.5f, 8.0f);
    EXPECT_GT(track.rig->VirtualCamera->lens.fieldOfView, 60.0f) << "wider with speed";
}

// The next-car key moves the player, and with it the rig, from vehicle to
// vehicle; in the car the camera sits behind the car and the head point in its seat.
TEST(TestTrackCamera, NextCarMovesTheRigToTheNextVehicleAndToTheCar) {
    RiddenTrack track("motorcycle");
    game::CarController* first = track.PlayerVehicle();
    ASSERT_NE(first, nullptr);
    std::vector<game::CarController*> ridden{first};
    while (ridden.size() < 4 && dynamic_cast<game::BikeController*>(ridden.back()) != nullptr) {
        track.Press(game::CarControllerInput::kNextCarKey);
        game::CarController* next = track.PlayerVehicle();
        ASSERT_NE(next, ridden.back()) << "each press selects another vehicle";
        track.Seconds(1.0);
        SCOPED_TRACE(next->gameObject()->name());
        track.ExpectFollowed(*next);
        ExpectChaseShot(*next, 2.5f, 9.0f);
        ridden.push_back(next);
    }
    game::CarController* car = ridden.back();
    ASSERT_EQ(dynamic_cast<game::BikeController*>(car), nullptr) << "the car comes round";
    const engine::Transform* head = track.rig->CarRoot.get();
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->IsChildOf(car->transform()));
    EXPECT_LT(engine::Distance(head->position(), car->FirstPersonCameraPos->position()), 0.05f);
}

// C steps through chase, near chase and first person and back, one view per
// press: each nearer than the last, the first-person camera at the rider's head.
TEST(TestTrackCamera, ChangeViewKeyCyclesTheViewsOnTheMotorcycle) {
    RiddenTrack track("motorcycle");
    game::CarController* bike = track.PlayerVehicle();
    ASSERT_NE(bike, nullptr);
    track.Seconds(1.0);
    ASSERT_EQ(track.rig->ActivePresetIndex, 0);

    struct View {
        int index;
        float minDistance;
        float maxDistance;
    };
    const engine::Transform* head = bike->FirstPersonCameraPos.get();
    for (const View& view : {View{1, 2.0f, 3.5f}, View{2, 0.0f, 0.05f}, View{0, 4.0f, 6.0f}}) {
        track.Press(KeyCode::C);
        EXPECT_EQ(track.rig->ActivePresetIndex, view.index);
        track.Seconds(1.5);
        const float distance =
            engine::Distance(engine::Camera::main()->transform().position(), head->position());
        EXPECT_GE(distance, view.minDistance) << "view " << view.index;
        EXPECT_LE(distance, view.maxDistance) << "view " << view.index;
    }
}

struct WallCase {
    const char* name;
    // A taller wall of the same footprint stands in for the low one.
    float height;
    bool pullsTheCameraIn;
};

class TestTrackWall : public testing::TestWithParam<WallCase> {};

// The motorcycle backs up to the low wall (-40, 0.4, 360; 30 x 0.8 x 0.6 m).
// The chase camera looks over the low wall, so the wall leaves it where it
// rests; a wall as tall as the camera pulls it in to 0.1 m in front of the wall.
TEST_P(TestTrackWall, TheCameraStaysOutOfTheWallBehindTheMotorcycle) {
    const WallCase& c = GetParam();
    constexpr float kWallFace = 360.3f;
    constexpr float kBackedUpZ = 361.4f;
    RiddenTrack track("motorcycle");
    game::CarController* bike = track.PlayerVehicle();
    ASSERT_NE(bike, nullptr);
    if (c.height > 0.8f) {
        engine::GameObject* wall = engine::GameObject::Create("TallWall");
        wall->transform().SetPosition(Vector3(-40.0f, c.height * 0.5f, 360.0f));
        wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(30.0f, c.height, 0.6f));
    }
    bike->RB()->SetPosition(Vector3(-40.0f, 0.45f, 363.0f));
    bike->RB()->SetVelocity(Vector3(0.0f));
    track.Seconds(1.0);
    // Reversing until the tail is about a third of a metre from the wall.
    RiddenTrack::Hold(KeyCode::S, true);
    for (int step = 0; step < 250 && bike->transform().position().z > kBackedUpZ; ++step) {
        track.Seconds(kStep);
    }
    ASSERT_LE(bike->transform().position().z, kBackedUpZ) << "the motorcycle backed up";

    const Vector3 eye = engine::Camera::main()->transform().position();
    const Vector3 rest = track.rig->transform().TransformPoint(track.rig->LocalCameraPos);
    if (c.pullsTheCameraIn) {
        EXPECT_NEAR(eye.z, kWallFace + track.rig->DistanceToObstacle, 0.05f);
    } else {
        EXPECT_LT(engine::Distance(eye, rest), 0.2f) << "the view passes over the low wall";
        EXPECT_GT(eye.y, 0.8f + 1.0f) << "well above the wall's top";
    }
    const bool insideFootprint = eye.z > 359.7f && eye.z < kWallFace;
    EXPECT_FALSE(insideFootprint && eye.y < c.height) << "the camera is not in the wall";
}

INSTANTIATE_TEST_SUITE_P(Walls, TestTrackWall,
                         testing::Values(WallCase{"LowWall", 0.8f, false},
                                         WallCase{"TallWall", 4.0f, true}),
                         [](const testing::TestParamInfo<WallCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace content_tests
