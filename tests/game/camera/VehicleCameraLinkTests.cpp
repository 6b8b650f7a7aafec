/*
 * Checks that the camera's link to a vehicle reports what the rig needs from it: measured size and
 * bounds, anchor transforms, tuning values and the reset event. A helper builds one parked
 * motorcycle with a single box as its body, so each expected number follows from the box and the
 * vehicle's pose. The test then compares the link's answers with the controller's own fields.
 */
#include "game/camera/VehicleCameraLink.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::HeadlessWorld;

// A box of the given size resting on the ground at the vehicle's origin.
std::shared_ptr<engine::Mesh> BoxCorners(Vector3 size) {
    // Two opposite corners are enough to define the bounds. A size of (0.6, 1.2, 2.1) gives (-0.3,
    // 0, -1.05) and (0.3, 1.2, 1.05).
    auto mesh = std::make_shared<engine::Mesh>();
    const Vector3 half = size * 0.5f;
    mesh->SetVertices({Vector3(-half.x, 0.0f, -half.z), Vector3(half.x, size.y, half.z)});
    return mesh;
}

// Borrowed pointers to objects created in the world; nothing here deletes them.
struct Bike {
    game::VehicleController* controller = nullptr;
    engine::Transform* body = nullptr;
};

Bike MakeBike(HeadlessWorld& world) {
    world.runtime().BeginConstruction();
    GameObject* object = GameObject::Create("Bike");
    // Placed away from the origin and turned a quarter, so that bounds left in local space would
    // give a wrong centre.
    object->transform().SetPosition(Vector3(5.0f, 0.0f, 8.0f));
    object->transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* body = GameObject::Create("Body");
    body->transform().SetParent(&object->transform(), false);
    body->AddComponent<engine::MeshRenderer>(BoxCorners(Vector3(0.6f, 1.2f, 2.1f)), nullptr);
    auto* controller = object->AddComponent<game::VehicleController>();
    controller->VehicleName = "Bike";
    controller->Cam01 = -4.2f;
    // Needs no parent or position, since the test compares just the pointer.
    controller->FirstPersonCameraPos = &GameObject::Create("Head")->transform();
    controller->Wheelie.Map = 0.45f;
    controller->Wheelie.MapAngle = 0.3f;
    controller->Wheelie.View = &body->transform();
    world.runtime().EndConstruction();
    return Bike{controller, &body->transform()};
}

// The rig sees the vehicle's measured size and bounds, its anchors and wheelie.
TEST(VehicleCameraLink, ShowsTheVehiclesMeasurementsAndWheelie) {
    HeadlessWorld world;
    Bike bike = MakeBike(world);
    game::VehicleCameraLink* link = game::VehicleCameraLink::For(*bike.controller);
    ASSERT_NE(link, nullptr);
    // Asking again for the same vehicle has to return the same link, not a second one.
    EXPECT_EQ(game::VehicleCameraLink::For(*bike.controller), link);

    // The follow size is the longest side of the 0.6 by 1.2 by 2.1 box.
    EXPECT_NEAR(link->FollowSize(), 2.1f, 1e-4f);
    // The box rests on the ground and is 1.2 high, so its centre is 0.6 above the origin: (5, 0.6,
    // 8) in the world.
    const Vector3 centre = bike.controller->transform().TransformPoint(Vector3(0.0f, 0.6f, 0.0f));
    EXPECT_LT(engine::Distance(link->WorldBoundsCenter(), centre), 1e-4f);
    EXPECT_TRUE(link->HasRigidbody());
    EXPECT_EQ(link->VehicleName(), "Bike");
    EXPECT_EQ(link->FirstBaseView(), bike.body);
    EXPECT_EQ(link->FirstPersonCameraPos(), bike.controller->FirstPersonCameraPos.get());
    EXPECT_FLOAT_EQ(link->Cam01(), -4.2f);
    const game::CameraWheelie wheelie = link->Wheelie();
    EXPECT_FLOAT_EQ(wheelie.Map, 0.45f);
    EXPECT_FLOAT_EQ(wheelie.MapAngle, 0.3f);
    EXPECT_EQ(wheelie.View, bike.body);

    // The handler is added through the link but the event is raised on the controller, so a count
    // of one shows that the link passes it on exactly once.
    int resets = 0;
    link->AfterResetVehicleAction().Add([&resets] { ++resets; });
    bike.controller->AfterResetVehicleAction.Invoke();
    EXPECT_EQ(resets, 1);
}

}  // namespace
