#include "CameraRigFixture.h"

#include "game/camera/VehicleCameraBinding.h"
#include "game/camera/VehicleCameraLink.h"
#include "game/control/PlayerController.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using camera_test::MakeCameraRig;
using camera_test::RigOptions;
using camera_test::TempPrefs;
using engine::GameObject;
using engine::Vector3;
using testing_support::HeadlessWorld;

// Where the fixture's seats put the head point: on a motorcycle and in a car.
const Vector3 kBikeSeat(0.0f, 1.4f, -0.1f);
const Vector3 kCarSeat(-0.4f, 1.1f, 0.2f);

// A parked vehicle of the given kind: a kinematic body with one box to measure.
game::VehicleController* MakeVehicle(HeadlessWorld& world, const char* kind, Vector3 position,
                                     float yaw) {
    world.runtime().BeginConstruction();
    GameObject* object = GameObject::Create(kind);
    object->transform().SetPositionAndRotation(position, engine::Euler(0.0f, yaw, 0.0f));
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({Vector3(-0.4f, 0.0f, -1.0f), Vector3(0.4f, 1.2f, 1.0f)});
    GameObject* body = GameObject::Create("Body");
    body->transform().SetParent(&object->transform(), false);
    body->AddComponent<engine::MeshRenderer>(mesh, nullptr);
    auto* vehicle = object->AddComponent<game::VehicleController>();
    vehicle->VehicleName = kind;
    vehicle->Cam01 = -4.0f;
    GameObject* head = GameObject::Create("FirstPersonCameraPos");
    head->transform().SetParent(&object->transform(), false);
    head->transform().SetLocalPosition(Vector3(0.0f, 1.3f, 0.0f));
    vehicle->FirstPersonCameraPos = &head->transform();
    world.runtime().EndConstruction();
    return vehicle;
}

// The player object with the rig's binding as the one component it binds along.
game::PlayerController* MakePlayer(HeadlessWorld& world, game::CameraController& rig) {
    world.runtime().BeginConstruction();
    auto* player = GameObject::Create("PlayerController")->AddComponent<game::PlayerController>();
    GameObject* bindingObject = GameObject::Create("PlayerBinding");
    bindingObject->transform().SetParent(&rig.transform(), false);
    auto* binding = bindingObject->AddComponent<game::VehicleCameraBinding>();
    binding->Rig = &rig;
    player->InitializeObjects.emplace_back(binding);
    world.runtime().EndConstruction();
    return player;
}

RigOptions WaitingRig() {
    RigOptions options;
    options.followStandIn = false;
    return options;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_LT(engine::Distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The player controller hands each vehicle it takes to the rig; the head point
// moves to the seat of that vehicle's kind, and leaving lets the rig and the
// main camera go and gives the lens back its field of view.
TEST(VehicleCameraBinding, TheRigFollowsEveryVehicleThePlayerTakes) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, WaitingRig());
    game::CameraController& rig = *made.rig;
    game::VehicleController* bike = MakeVehicle(world, "Bike", Vector3(0.0f), 0.0f);
    game::VehicleController* car = MakeVehicle(world, "Car", Vector3(20.0f, 0.0f, 5.0f), 90.0f);
    game::PlayerController* player = MakePlayer(world, rig);
    world.Step();
    ASSERT_FALSE(rig.IsInitialized());
    EXPECT_FALSE(rig.gameObject()->activeSelf());
    const float fieldOfViewBefore = made.lens->lens.fieldOfView;

    struct Ride {
        game::VehicleController* vehicle;
        Vector3 seat;
    };
    for (const Ride& ride : {Ride{bike, kBikeSeat}, Ride{car, kCarSeat}, Ride{bike, kBikeSeat}}) {
        SCOPED_TRACE(ride.vehicle->name());
        ASSERT_TRUE(player->Initialize(ride.vehicle));
        world.Step(3);
        EXPECT_EQ(rig.Vehicle(), game::VehicleCameraLink::For(*ride.vehicle));
        EXPECT_TRUE(rig.gameObject()->activeInHierarchy());
        ExpectNear(rig.transform().position(), ride.vehicle->transform().position(), 1.0f);
        ExpectNear(made.carRoot->localPosition(), ride.seat, 1e-4f);
        EXPECT_EQ(made.mainCamera->transform().parent(), rig.Pivo.get());
    }

    player->Uninitialize();
    world.Step();
    EXPECT_FALSE(rig.IsInitialized());
    EXPECT_FALSE(rig.gameObject()->activeSelf());
    EXPECT_FALSE(made.mainCamera->transform().IsChildOf(rig.transform()));
    EXPECT_TRUE(made.mainCamera->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(made.lens->lens.fieldOfView, fieldOfViewBefore)
        << "the lens gets back what it had before the first vehicle";
}

// A first-person view remembered from last time puts the main camera on the
// head as soon as the vehicle is taken, not only after the next view change.
TEST(VehicleCameraBinding, AStoredFirstPersonViewHoldsTheCameraAtTheHead) {
    HeadlessWorld world;
    TempPrefs prefs;
    prefs.store->SetInt("CameraIndex0", 2);
    RigOptions options = WaitingRig();
    options.prefs = prefs.store;
    auto made = MakeCameraRig(world, options);
    game::VehicleController* bike = MakeVehicle(world, "Bike", Vector3(0.0f), 0.0f);
    game::PlayerController* player = MakePlayer(world, *made.rig);
    world.Step();

    ASSERT_TRUE(player->Initialize(bike));
    EXPECT_EQ(made.rig->ActivePresetIndex, 2);
    EXPECT_EQ(made.mainCamera->transform().parent(), made.carRoot);
    ExpectNear(made.carRoot->localPosition(), kBikeSeat, 1e-4f);
}

}  // namespace
