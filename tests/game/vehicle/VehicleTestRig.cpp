/*
 * Builds the world the vehicle tests drive in: a surface table, a strip of asphalt and cars
 * assembled from code instead of assets. The constructor lays the ground first; AddCar and
 * AddVehicle then instantiate the same body from a template, with or without a drivetrain, and
 * return its controller. Wheels are mounted in a fixed order that tests rely on when they pick one
 * by index. Time advances only through Steps, at the fixed step the constructor also sets
 * globally.
 */
#include "VehicleTestRig.h"

#include "game/vehicle/GroundDetection.h"
#include "game/vehicle/ObjectGroundEntity.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace vehicle_tests {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kWheelRadius = 0.34f;
constexpr float kGroundTileSize = 100.0f;
constexpr int kGroundTiles = 10;

// Adds one config per surface kind by counting from 0 to Desert, so a kind numbered above Desert
// would get none. Sand alone has stiffness 0.5 against 1.0 elsewhere, which lets a test tell from
// a wheel's stiffness that it really read the sand.
GameObject* BuildGroundDetection() {
    GameObject* object = GameObject::Create("GroundDetection");
    auto* detection = object->AddComponent<game::GroundDetection>();
    for (int type = 0; type <= static_cast<int>(game::GroundType::Desert); ++type) {
        game::GroundConfig config;
        config.GroundType = static_cast<game::GroundType>(type);
        config.Caption = "surface " + std::to_string(type);
        config.WheelStiffness = config.GroundType == game::GroundType::Sand ? 0.5f : 1.0f;
        detection->Configs.push_back(config);
    }
    return object;
}

// The mount is in the body's local space. Front wheels take the full steering angle and are not
// driven; rear wheels are driven and do not steer. Wheels join the car's list in call order.
void AddWheel(GameObject& body, game::VehicleController& car, const char* name, Vector3 mount,
              bool front) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&body.transform(), false);
    object->transform().SetLocalPosition(mount);
    auto* collider = object->AddComponent<engine::WheelCollider>();
    collider->SetRadius(kWheelRadius);
    collider->SetMass(20.0f);
    collider->SetSuspensionDistance(0.2f);
    collider->SetForwardFriction({0.2f, 1.0f, 0.8f, 0.7f, 1.0f});
    collider->SetSidewaysFriction({0.15f, 1.0f, 0.5f, 0.8f, 1.0f});
    auto* wheel = object->AddComponent<game::Wheel>();
    wheel->SteerPercent = front ? 1.0f : 0.0f;
    wheel->DriveWheel = !front;
    wheel->MaxBrakeTorque = 1500.0f;
    car.Wheels.emplace_back(wheel);
}

// Sets plain, predictable values. Backfire probability is 0, so chance plays no part there, and
// the steering limit falls in a straight line from 1.0 at 0 to 0.3 at 40, giving 0.65 at 20.
void Tune(game::CarController& car, const CarOptions& options) {
    car.Engine.MotorTorqueFromRpmCurve = engine::AnimationCurve::Linear(0.0f, 0.6f, 7.0f, 1.0f);
    car.Engine.SpeedLimit = options.speedLimit;
    car.Engine.ProbabilityBackfire = 0.0f;
    car.Gearbox.GearsRatio = {3.5f, 2.2f, 1.5f, 1.1f, 0.85f};
    car.Gearbox.MainRatio = 3.9f;
    car.Gearbox.ReversGearRatio = 3.2f;
    car.Steer.SteerLimitCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 40.0f, 0.3f);
    car.Steer.SteerChangeSpeedToVelocity =
        engine::AnimationCurve::Linear(0.0f, 120.0f, 90.0f, 200.0f);
    car.Steer.SteerChangeSpeedFromVelocity =
        engine::AnimationCurve::Linear(0.0f, 90.0f, 90.0f, 40.0f);
    // Equal end values make this curve and the next one constant, 2 and 1, whatever the input
    // between -3 and 3.
    car.Steer.HandBrakeAngularHelpCurve = engine::AnimationCurve::Linear(-3.0f, 2.0f, 3.0f, 2.0f);
    car.Steer.DriftResistanceCurve = engine::AnimationCurve::Linear(-3.0f, 1.0f, 3.0f, 1.0f);
    car.Steer.ABS = options.abs;
    car.Steer.TCS = options.tcs;
    car.StartEngineInAwake = options.engineOn;
}

// The control source goes onto the body before the controller, while COM and the wheels are
// assigned after it. Both callers run this as a template builder, and the finished body is what
// they instantiate.
GameObject* BuildVehicle(const CarOptions& options, bool drivetrain) {
    GameObject* body = GameObject::Create("Car");
    body->transform().SetPosition(options.position);
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(1200.0f);
    rigidbody->SetUseGravity(options.useGravity);
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(1.8f, 0.5f, 4.2f));
    // The collider spans 0.35 to 0.85 above the body's origin. The wheels are mounted at origin
    // height with radius 0.34, so they reach the ground before the box does.
    box->SetCenter(Vector3(0.0f, 0.6f, 0.0f));
    // The visible box is taller than the collider and centred on the origin. Tests of the bounds
    // depend on these three numbers.
    body->AddComponent<engine::MeshRenderer>(VehicleTestRig::BoxMesh(Vector3(1.8f, 1.2f, 4.2f)),
                                             std::make_shared<engine::Material>());
    GameObject* com = GameObject::Create("COM");
    com->transform().SetParent(&body->transform(), false);
    com->transform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    if (options.withControl) {
        body->AddComponent<TestControl>();
    }
    game::VehicleController* car = nullptr;
    if (drivetrain) {
        auto* carController = body->AddComponent<game::CarController>();
        Tune(*carController, options);
        car = carController;
    } else {
        car = body->AddComponent<game::VehicleController>();
    }
    car->COM = &com->transform();
    if (options.withWheels) {
        // Keep this order: tests brake the front pair as Wheels[0] and [1] and spin the rear left
        // one as Wheels[2]. The mounts give a track of 1.6 m and a wheelbase of 2.7 m.
        AddWheel(*body, *car, "FrontLeft", Vector3(-0.8f, 0.0f, 1.35f), true);
        AddWheel(*body, *car, "FrontRight", Vector3(0.8f, 0.0f, 1.35f), true);
        AddWheel(*body, *car, "RearLeft", Vector3(-0.8f, 0.0f, -1.35f), false);
        AddWheel(*body, *car, "RearRight", Vector3(0.8f, 0.0f, -1.35f), false);
    }
    return body;
}

}  // namespace

VehicleTestRig::VehicleTestRig() {
    engine::Time::SetFixedDeltaTime(kFixedStep);
    engine::Object::Instantiate(engine::Template("ground-detection", BuildGroundDetection));
    // Tiles rather than one huge box: wheel rays lose precision on very large shapes.
    for (int tile = 0; tile < kGroundTiles; ++tile) {
        // Tiles are centred on z = 0, 100 and so on up to 900, so the road runs from z = -50 to
        // 950 and 50 m to either side. A car driven beyond that has no ground under it.
        AddGroundPatch(Vector3(0.0f, 0.0f, kGroundTileSize * static_cast<float>(tile)),
                       Vector3(kGroundTileSize, 1.0f, kGroundTileSize), game::GroundType::Asphalt);
    }
}

game::CarController* VehicleTestRig::AddCar(const CarOptions& options) {
    GameObject* body = engine::Object::Instantiate(
        engine::Template("car", [&options] { return BuildVehicle(options, true); }));
    return body->GetComponent<game::CarController>();
}

game::VehicleController* VehicleTestRig::AddVehicle(const CarOptions& options) {
    GameObject* body = engine::Object::Instantiate(
        engine::Template("vehicle", [&options] { return BuildVehicle(options, false); }));
    return body->GetComponent<game::VehicleController>();
}

GameObject* VehicleTestRig::AddGroundPatch(Vector3 center, Vector3 size, game::GroundType type) {
    GameObject* ground = GameObject::Create("Ground");
    // The given centre is that of the top face, so the box sinks by half its height: a 1 m thick
    // patch at y = 0 is centred at -0.5. Tests lay a second surface over the asphalt by passing y
    // = 0.01, which puts it 1 cm higher, where the wheels meet it first.
    ground->transform().SetPosition(center - Vector3(0.0f, size.y * 0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider>()->SetSize(size);
    ground->AddComponent<game::ObjectGroundEntity>()->GroundType = type;
    return ground;
}

void VehicleTestRig::Steps(int count) {
    world_.Step(count, kFixedStep);
}

// Gives null for a car built with withControl off, since no control component was added.
TestControl* VehicleTestRig::ControlOf(game::CarController& car) {
    return car.GetComponent<TestControl>();
}

std::shared_ptr<engine::Mesh> VehicleTestRig::BoxMesh(Vector3 size) {
    const Vector3 h = size * 0.5f;
    auto mesh = std::make_shared<engine::Mesh>();
    // Corners 0 to 3 are the face at -z and 4 to 7 repeat them in the same order at +z, so corner
    // i + 4 lies straight ahead of corner i. The triangle list depends on this numbering.
    mesh->SetVertices({{-h.x, -h.y, -h.z},
                       {h.x, -h.y, -h.z},
                       {h.x, h.y, -h.z},
                       {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},
                       {h.x, -h.y, h.z},
                       {h.x, h.y, h.z},
                       {-h.x, h.y, h.z}});
    // Two triangles per face, in the order -z, +z, -y, +y, -x, +x. All are wound so that the cross
    // product of the first edge with the second points out of the box; swapping two indices would
    // turn that triangle inwards.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                        3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace vehicle_tests
