/*
 * Assembles a drivable car from a tuning file: rigid body and box collider on the root, then the
 * drawn model, the controller, four wheels, lamps, exhaust, sound and the rider's places. A wheel
 * is a child object with its own collider and a separate view for the drawn tyre, and it joins the
 * controller's list as it is built. The public functions only wrap this work in templates, so the
 * tuning is read when a car is made, not when its template is.
 */
#include "content/templates/CarTemplate.h"

#include "content/templates/CarModel.h"
#include "content/templates/RiderTargets.h"
#include "content/templates/VehicleSoundRig.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/VehicleEffects.h"
#include "content/templates/VehicleLamps.h"
#include "content/templates/VehicleSoundRig.h"
#include "content/templates/VehicleTuning.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <memory>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// One wheel's place: `side` is -1 on the left and 1 on the right and gives the sideways offset its
// sign, while `front` picks the axle and the wheel's duties.
struct WheelPlace {
    const char* name;
    float side;
    bool front;
};

void BuildWheel(GameObject& root, game::CarController& car, const WheelPlace& place,
                const VehicleTuning& tuning) {
    const float track = tuning.Number("Wheels", "Track", 1.6f, {0.1f, 10.0f});
    const float axle = tuning.Number("Wheels", place.front ? "FrontAxle" : "RearAxle",
                                     place.front ? 1.3f : -1.3f, kAxleOffset);
    const float radius = tuning.Number("Wheels", "Radius", 0.33f, kWheelRadius);
    // Half the track goes to each side: with the fallback of 1.6 a left wheel sits at x = -0.8 and
    // a right one at 0.8.
    GameObject* object = Child(
        root, place.name,
        {place.side * track * 0.5f, tuning.Number("Wheels", "MountHeight", 0, kAxleOffset), axle});
    tuning.TuneWheel(*object->AddComponent<engine::WheelCollider>(), {.radius = radius,
                                                                      .mass = 20,
                                                                      .suspensionDistance = 0.2f,
                                                                      .spring = 35000,
                                                                      .damper = 4500});

    // The tyre hangs on this view and not on the collider's object, because the view is what the
    // wheel moves.
    GameObject* view = Child(*object, "View", {0, 0, 0});
    CarModel::AttachWheel(*view, CarModel::LookOf(tuning), place.side);

    auto* wheel = object->AddComponent<game::Wheel>();
    // The front pair steers; the rear pair drives and takes the hand brake. Brake torque is read
    // for each axle under its own key, with 1500 as the fallback for both.
    wheel->SteerPercent = place.front ? 1.0f : 0.0f;
    wheel->DriveWheel = !place.front;
    wheel->HandBrakeWheel = !place.front;
    wheel->MaxBrakeTorque = tuning.Number(
        "Wheels", place.front ? "FrontBrakeTorque" : "RearBrakeTorque", 1500, kBrakeTorque);
    wheel->MaxSuspensionWheelAngle =
        tuning.Number("Wheels", "MaxSuspensionWheelAngle", 0, kAngleDegrees);
    wheel->WheelView = &view->transform();
    car.Wheels.emplace_back(wheel);
}

GameObject* Build(const char* name, const char* tuningFile) {
    const VehicleTuning tuning(tuningFile, "Car");

    GameObject* root = GameObject::Create(name);
    auto* rigidbody = root->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(tuning.Number("Body", "Mass", 1200, kBodyMass));
    rigidbody->SetDrag(tuning.Number("Body", "Drag", 0.03f, kDrag));
    rigidbody->SetAngularDrag(tuning.Number("Body", "AngularDrag", 0.4f, kDrag));
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(tuning.Vector("Body", "ColliderSize", {1.8f, 0.55f, 4.1f}, kColliderSize));
    box->SetCenter(tuning.Vector("Body", "ColliderCenter", {0, 0.62f, 0}, kBodyOffset));
    CarModel::Build(*root, CarModel::LookOf(tuning));

    auto* car = root->AddComponent<game::CarController>();
    car->COM =
        &Child(*root, "COM", tuning.Vector("Body", "CenterOfMass", {0, 0.3f, 0}, kBodyOffset))
             ->transform();
    // The driver's eyes, under the roof behind the steering wheel.
    car->FirstPersonCameraPos =
        &Child(*root, "FirstPersonCamera", {-0.37f, 0.76f, -0.12f})->transform();
    car->FirstPersonCameraPosTwo =
        &Child(*root, "FirstPersonCameraTwo", {0, 1.6f, -0.6f})->transform();
    tuning.TuneDrivetrain(*car);
    car->StartEngineInAwake = true;
    // BuildWheel appends to car.Wheels, so this order is the order of that list: front left, front
    // right, rear left, rear right.
    for (const WheelPlace& place :
         {WheelPlace{"FrontLeft", -1, true}, WheelPlace{"FrontRight", 1, true},
          WheelPlace{"RearLeft", -1, false}, WheelPlace{"RearRight", 1, false}}) {
        BuildWheel(*root, *car, place, tuning);
    }
    VehicleLamps::FitCar(*root);
    // The tail pipe under the rear bumper, on the left.
    VehicleEffects::AttachEngineEffects(
        *root, 0.2f,
        {.end = {-0.5f, CarModel::LookOf(tuning).ground + 0.22f, -2.08f}, .direction = {0, 0, -1}});
    VehicleSoundRig::Attach(*root, VehicleSoundRig::Car());
    // The inner call runs first: the door needs the rider targets it returns.
    AddDriverDoor(*root, AddRiderTargets(*root, CarSeat()));
    // Comes after the tuning reads above, so that problems met in them can be reported.
    tuning.ReportProblems();
    return root;
}

}  // namespace

const engine::Template& CarTemplate() {
    // The template is made once, on the first call, and shared from then on; the lambda builds a
    // new car each time it runs.
    static const engine::Template source("car", [] { return Build("car", kCarTuning); });
    return source;
}

engine::Template CarTemplateFor(const std::string& name, const std::string& tuningFile) {
    // Both strings are captured by value because the template can outlive the caller's arguments;
    // c_str() then points into the lambda's own copies.
    return engine::Template(name,
                            [name, tuningFile] { return Build(name.c_str(), tuningFile.c_str()); });
}

}  // namespace content
