/*
 * Builds the motorcycle that the bike tests ride. AddBike runs BuildBike inside a template, which
 * puts together the body, colliders, control, tuned controller, view, markers and two wheels, and
 * hands back the controller. The tuning uses simple straight or constant curves so that expected
 * values can be worked out by hand. Launch and Roll are small helpers for setting a bike moving
 * and reading its lean.
 */
#include "BikeTestRig.h"

#include "game/vehicle/BikeWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace vehicle_tests {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kWheelRadius = 0.32f;
constexpr float kAxle = 0.7f;

// The position is set after parenting, so it is an offset from the parent and not a place in the
// world.
GameObject* Child(GameObject& parent, const char* name, Vector3 position) {
    GameObject* child = GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(position);
    return child;
}

// Puts the physical wheel under the body and the visible one under the model. A pitching view
// therefore carries the visible wheels with it while the colliders stay with the body.
void AddWheel(GameObject& body, GameObject& model, game::BikeController& bike, const char* name,
              float z, bool front) {
    GameObject* object = Child(body, name, Vector3(0.0f, 0.0f, z));
    auto* collider = object->AddComponent<engine::WheelCollider>();
    collider->SetRadius(kWheelRadius);
    collider->SetMass(12.0f);
    collider->SetSuspensionDistance(0.15f);
    collider->SetSuspensionSpring({20000.0f, 2000.0f, 0.5f});
    collider->SetForwardFriction({0.2f, 1.0f, 0.8f, 0.7f, 1.2f});
    collider->SetSidewaysFriction({0.15f, 1.0f, 0.5f, 0.8f, 1.2f});
    auto* wheel = object->AddComponent<game::BikeWheel>();
    // The front wheel steers and the rear one drives; neither does both.
    wheel->SteerPercent = front ? 1.0f : 0.0f;
    wheel->DriveWheel = !front;
    wheel->MaxBrakeTorque = 600.0f;
    // The visible wheel sits under a pivot of its own, which the wheelie lifts.
    GameObject* pivot =
        Child(model, front ? "FrontWheelPivot" : "RearWheelPivot", Vector3(0.0f, 0.0f, z));
    wheel->WheelView = &Child(*pivot, "Model", Vector3(0.0f))->transform();
    // Wheels keeps the order of the calls, so BuildBike's order makes the front wheel index 0 and
    // the rear wheel index 1.
    bike.Wheels.emplace_back(wheel);
}

void Tune(game::BikeController& bike, const BikeOptions& options) {
    // The curve's input is rpm in thousands, as the car's speed limit test reads it: 4500 rpm is
    // 4.5, halfway along, and gives 0.8.
    bike.Engine.MotorTorqueFromRpmCurve = engine::AnimationCurve::Linear(0.0f, 0.6f, 9.0f, 1.0f);
    bike.Engine.MaxMotorTorque = 60.0f;
    // With no chance of a backfire, runs do not differ through random ones.
    bike.Engine.ProbabilityBackfire = 0.0f;
    bike.Gearbox.GearsRatio = {3.0f, 2.1f, 1.6f, 1.3f, 1.1f};
    bike.Gearbox.MainRatio = 3.0f;
    bike.Gearbox.ReversGearRatio = 3.0f;
    bike.Steer.MaxSteerAngle = 30.0f;
    // A straight fall from 1 at speed 0 to 0.1 at 20, so a speed of 10 reads 0.55.
    bike.Steer.SteerLimitCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 20.0f, 0.1f);
    bike.Steer.SteerChangeSpeedToVelocity = engine::AnimationCurve::Constant(0.0f, 90.0f, 120.0f);
    bike.Steer.SteerChangeSpeedFromVelocity = engine::AnimationCurve::Constant(0.0f, 90.0f, 80.0f);
    // The steering aids are flat zero, so they add nothing to the motion that a test measures.
    bike.Steer.HandBrakeAngularHelpCurve = engine::AnimationCurve::Constant(-3.0f, 3.0f, 0.0f);
    bike.Steer.DriftResistanceCurve = engine::AnimationCurve::Constant(-3.0f, 3.0f, 0.0f);
    bike.Steer.MaxVelocityAngleForHelp = 0.0f;
    bike.StartEngineInAwake = options.engineOn;
    bike.forceMultiplier = 1.0f;
    bike.Bike.SpeedRollAngle = engine::AnimationCurve::Linear(0.0f, 0.0f, 20.0f, 40.0f);
    bike.Bike.RollAngualrLimit = engine::AnimationCurve::Linear(0.0f, 0.0f, 5.0f, 3.0f);
    // The base for the tail wear table: its expected angles of 40, 50 and 60 are this value plus
    // 0, 10 and 20, so changing it breaks that table.
    bike.Wheelie.AngleRaspagem = 40.0f;
    bike.Wheelie.StartingAngle = 40.0f;
    bike.Wheelie.Bike = options.bicycle;
    bike.Wheelie.Bicycle = 30.0f;
    bike.Wheelie.EstriboAngle = 35.0f;
}

// Assembles the whole bike before returning it. The controller's references to the view, the
// markers and the box are filled in here, so a new reference that the controller needs belongs in
// this method too.
GameObject* BuildBike(const BikeOptions& options) {
    GameObject* body = GameObject::Create("Bike");
    body->transform().SetPosition(options.position);
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(180.0f);
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(0.4f, 0.4f, 1.4f));
    box->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
    // The handlebar keeps a fallen bike from lying flat on its side.
    GameObject* bar = GameObject::Create("Handlebar");
    bar->transform().SetParent(&body->transform(), false);
    bar->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.6f, 0.08f, 0.08f));
    bar->transform().SetLocalPosition(Vector3(0.0f, 0.9f, 0.5f));
    body->AddComponent<TestControl>();
    auto* bike = body->AddComponent<game::BikeController>();
    Tune(*bike, options);
    // The view's origin lies where the rear tyre meets the ground, one radius down and one axle
    // length back. The model undoes that offset (-0.32 + 0.32 and -0.7 + 0.7 are both 0), so it
    // sits on the body at rest, yet pitching the view swings it about the rear contact point.
    GameObject* view = Child(*body, "View", Vector3(0.0f, -kWheelRadius, -kAxle));
    GameObject* model = Child(*view, "Model", Vector3(0.0f, kWheelRadius, kAxle));
    model->AddComponent<engine::MeshRenderer>(VehicleTestRig::BoxMesh(Vector3(0.4f, 0.8f, 2.0f)),
                                              std::make_shared<engine::Material>());
    bike->Wheelie.View = &view->transform();
    bike->COM = &Child(*body, "COM", Vector3(0.0f, 0.25f, 0.0f))->transform();
    bike->FrontComPosition = &Child(*body, "FrontCom", Vector3(0.0f, 0.2f, 0.3f))->transform();
    bike->RearComPosition = &Child(*body, "RearCom", Vector3(0.0f, 0.4f, -0.3f))->transform();
    bike->Wheelie.WheeliHit = &Child(*body, "WheeliHit", Vector3(0.0f, 0.2f, 0.9f))->transform();
    bike->BoxCollider = box;
    AddWheel(*body, *model, *bike, "FrontWheel", kAxle, true);
    AddWheel(*body, *model, *bike, "RearWheel", -kAxle, false);
    bike->SetIsPlayerVehicle(options.player);
    return body;
}

}  // namespace

game::BikeController* BikeTestRig::AddBike(const BikeOptions& options) {
    // Building inside a template lets Tune set fields such as StartEngineInAwake before the
    // controller wakes. The lambda borrows options, so it has to run before this method returns.
    GameObject* body = engine::Object::Instantiate(
        engine::Template("bike", [&options] { return BuildBike(options); }));
    return body->GetComponent<game::BikeController>();
}

// The body takes its velocity in world axes while PrevVelocity is in the bike's own, forward being
// z. Writing both keeps them describing the same motion for any heading; leaving PrevVelocity
// behind would look like a sudden change of speed.
void BikeTestRig::Launch(game::BikeController& bike, float speed) {
    bike.RB()->SetVelocity(bike.transform().forward() * speed);
    // A launch is not a hit.
    bike.PrevVelocity = Vector3(0.0f, 0.0f, speed);
}

float BikeTestRig::Roll(const game::BikeController& bike) {
    // Euler angles can read 350 for a small lean to one side; the difference from 0 turns that
    // into -10, so tests can compare signed values.
    return engine::Mathf::DeltaAngle(0.0f, bike.transform().eulerAngles().z);
}

}  // namespace vehicle_tests
