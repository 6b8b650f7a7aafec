#include "content/templates/CarTemplate.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/VehicleSoundRig.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/VehicleTuning.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kTuningFile = "vehicles/car-hatch.json";

// The visible car: a rounded body, a glass cabin and lamps, all below one object.
void BuildBodyModel(GameObject& root, const VehicleTuning& tuning) {
    const Vector3 size = tuning.Vector("Body", "ColliderSize", {1.8f, 0.55f, 4.1f}, kColliderSize);
    const Vector3 center = tuning.Vector("Body", "ColliderCenter", {0, 0.62f, 0}, kBodyOffset);
    GameObject* model = Child(root, "Model", center);
    const auto paint = Paint(tuning.Colour("Body", "BodyColor", {0.78f, 0.12f, 0.1f, 1}));
    Shape(*model, "Body", {0, 0, 0}, ProceduralMeshes::RoundedBox(size, 0.12f), paint);
    Shape(*model, "Cabin", {0, size.y * 0.5f + 0.22f, -0.25f},
          ProceduralMeshes::RoundedBox({size.x * 0.86f, 0.46f, size.z * 0.5f}, 0.1f),
          Paint({0.15f, 0.2f, 0.25f, 1}));
    for (float side : {-1.0f, 1.0f}) {
        Shape(*model, "Headlight", {side * size.x * 0.33f, 0.05f, size.z * 0.5f},
              ProceduralMeshes::Box({0.32f, 0.12f, 0.04f}), Paint({1, 0.97f, 0.85f, 1}));
        Shape(*model, "TailLight", {side * size.x * 0.36f, 0.08f, -size.z * 0.5f},
              ProceduralMeshes::Box({0.28f, 0.1f, 0.04f}), Paint({0.7f, 0.05f, 0.05f, 1}));
    }
}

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
    GameObject* object = Child(
        root, place.name,
        {place.side * track * 0.5f, tuning.Number("Wheels", "MountHeight", 0, kAxleOffset), axle});
    tuning.TuneWheel(*object->AddComponent<engine::WheelCollider>(), {.radius = radius,
                                                                      .mass = 20,
                                                                      .suspensionDistance = 0.2f,
                                                                      .spring = 35000,
                                                                      .damper = 4500});

    GameObject* view = Child(*object, "View", {0, 0, 0});
    GameObject* tyre = Child(*view, "Tyre", {0, 0, 0});
    // Cylinders stand on y; the tyre's axle runs along x.
    tyre->transform().SetLocalRotation(engine::Euler(0, 0, 90));
    tyre->AddComponent<engine::MeshRenderer>(ProceduralMeshes::Cylinder(radius, 0.22f),
                                             Paint({0.08f, 0.08f, 0.08f, 1}));
    Shape(*tyre, "Rim", {0, 0.02f, 0}, ProceduralMeshes::Cylinder(radius * 0.62f, 0.2f, 12),
          Paint({0.7f, 0.7f, 0.72f, 1}));

    auto* wheel = object->AddComponent<game::Wheel>();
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

GameObject* Build() {
    const VehicleTuning tuning(kTuningFile, "Car");

    GameObject* root = GameObject::Create("car");
    auto* rigidbody = root->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(tuning.Number("Body", "Mass", 1200, kBodyMass));
    rigidbody->SetDrag(tuning.Number("Body", "Drag", 0.03f, kDrag));
    rigidbody->SetAngularDrag(tuning.Number("Body", "AngularDrag", 0.4f, kDrag));
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(tuning.Vector("Body", "ColliderSize", {1.8f, 0.55f, 4.1f}, kColliderSize));
    box->SetCenter(tuning.Vector("Body", "ColliderCenter", {0, 0.62f, 0}, kBodyOffset));
    BuildBodyModel(*root, tuning);

    auto* car = root->AddComponent<game::CarController>();
    car->COM =
        &Child(*root, "COM", tuning.Vector("Body", "CenterOfMass", {0, 0.3f, 0}, kBodyOffset))
             ->transform();
    car->FirstPersonCameraPos =
        &Child(*root, "FirstPersonCamera", {-0.35f, 1.15f, 0.1f})->transform();
    car->FirstPersonCameraPosTwo =
        &Child(*root, "FirstPersonCameraTwo", {0, 1.6f, -0.6f})->transform();
    tuning.TuneDrivetrain(*car);
    car->StartEngineInAwake = true;
    for (const WheelPlace& place :
         {WheelPlace{"FrontLeft", -1, true}, WheelPlace{"FrontRight", 1, true},
          WheelPlace{"RearLeft", -1, false}, WheelPlace{"RearRight", 1, false}}) {
        BuildWheel(*root, *car, place, tuning);
    }
    VehicleSoundRig::Attach(*root, VehicleSoundRig::Car());
    tuning.ReportProblems();
    return root;
}

}  // namespace

const engine::Template& CarTemplate() {
    static const engine::Template source("car", Build);
    return source;
}

}  // namespace content
