#include "content/templates/MotorcycleTemplate.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/VehicleSoundRig.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/VehicleTuning.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/BikeWheel.h"
#include "game/vehicle/Paredao.h"
#include "game/vehicle/Rabeta.h"
#include "game/vehicle/VehicleConfigJson.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using game::VehicleConfigJson;

constexpr const char* kMotorcycleTuning = "vehicles/bike-street.json";
constexpr const char* kBicycleTuning = "vehicles/bicycle-city.json";
constexpr int kSpokes = 6;
// An in-line four: at the top of its rev range it screams rather than thumps.
constexpr int kMotorcycleCylinders = 4;

// A spoked wheel whose axle runs along x; the returned object is the one that spins.
GameObject* SpokedWheel(GameObject& parent, const char* name, Vector3 localPosition, float radius) {
    GameObject* wheel = Child(parent, name, localPosition);
    GameObject* tyre = Shape(*wheel, "Tyre", {0, 0, 0},
                             ProceduralMeshes::Torus(radius * 0.86f, radius * 0.14f, 24, 8),
                             Paint({0.07f, 0.07f, 0.07f, 1}));
    tyre->transform().SetLocalRotation(engine::Euler(0, 0, 90));
    Shape(*wheel, "Hub", {0, 0, 0}, ProceduralMeshes::Cylinder(radius * 0.12f, 0.12f, 12),
          Paint({0.6f, 0.6f, 0.62f, 1}))
        ->transform()
        .SetLocalRotation(engine::Euler(0, 0, 90));
    for (int i = 0; i < kSpokes; ++i) {
        GameObject* spoke = Shape(*wheel, "Spoke", {0, 0, 0},
                                  ProceduralMeshes::Box({0.015f, radius * 1.5f, 0.015f}),
                                  Paint({0.75f, 0.75f, 0.78f, 1}));
        spoke->transform().SetLocalRotation(
            engine::Euler(180.0f * static_cast<float>(i) / kSpokes, 0, 0));
    }
    return wheel;
}

game::BikeWheel* BuildWheel(GameObject& root, game::BikeController& bike,
                            const VehicleTuning& tuning, bool front) {
    const float axle = tuning.Number("Wheels", front ? "FrontAxle" : "RearAxle",
                                     front ? 0.7f : -0.7f, kAxleOffset);
    GameObject* object = Child(root, front ? "FrontWheel" : "RearWheel", {0, 0, axle});
    tuning.TuneWheel(*object->AddComponent<engine::WheelCollider>(), {.radius = 0.31f,
                                                                      .mass = 12,
                                                                      .suspensionDistance = 0.16f,
                                                                      .spring = 22000,
                                                                      .damper = 2200});
    // The guard stays with the body when the wheelie switches the body's box
    // off: at the wheel's centre at rest, a third smaller than the tyre.
    const engine::WheelCollider& collider = *object->GetComponent<engine::WheelCollider>();
    const float rest = (1.0f - collider.suspensionSpring().targetPosition) *
                       collider.suspensionDistance();
    WheelGuard(root, front ? "FrontGuard" : "RearGuard", {0, -rest, axle},
               collider.radius() * tuning.Number("Wheels", "GuardShare", 0.65f, {0.1f, 1.0f}));
    auto* wheel = object->AddComponent<game::BikeWheel>();
    wheel->SteerPercent = front ? 1.0f : 0.0f;
    wheel->DriveWheel = !front;
    wheel->HandBrakeWheel = !front;
    wheel->MaxBrakeTorque =
        tuning.Number("Wheels", front ? "FrontBrakeTorque" : "RearBrakeTorque", 500, kBrakeTorque);
    bike.Wheels.emplace_back(wheel);
    return wheel;
}

void BuildTail(GameObject& model, game::BikeController& bike, const VehicleTuning& tuning,
               const std::shared_ptr<engine::Material>& paint) {
    GameObject* tail = Shape(model, "Tail", {0, 0.72f, -0.6f},
                             ProceduralMeshes::RoundedBox({0.22f, 0.12f, 0.3f}, 0.04f), paint);
    auto* wear = tail->AddComponent<game::Rabeta>();
    wear->vehicleController = &bike;
    wear->MaterialTalling = tail->GetComponent<engine::MeshRenderer>()->material();
    wear->MinAngle = tuning.Number("Wheelie", "TailMinAngle", 40, kAngleDegrees);
    wear->MaxAngle = tuning.Number("Wheelie", "TailMaxAngle", 60, kAngleDegrees);
    GameObject* light =
        Shape(*tail, "TailLight", {0, 0, -0.16f}, ProceduralMeshes::Box({0.12f, 0.05f, 0.02f}),
              Paint({0.8f, 0.05f, 0.05f, 1}));
    wear->Luz = light->GetComponent<engine::MeshRenderer>();
    bike.Wheelie.Rabeta = wear;
    GameObject* scrape = Child(*tail, "Sparks", {0, -0.1f, -0.1f});
    bike.Wheelie.ParticleSystem = scrape->AddComponent<engine::ParticleSystem>();
    bike.Wheelie.AidioFriction = TemplateSounds::AddSource(*scrape, Sound::TailScrape);
}

// The speaker-wall accessory on the tail rack, shaking its cones with the music
// routed to its source. It ships unfitted: the workshop switches it on.
void BuildSpeakerWall(GameObject& model, const std::shared_ptr<engine::Material>& metal) {
    GameObject* wall = Shape(model, "SpeakerWall", {0, 0.9f, -0.62f},
                             ProceduralMeshes::RoundedBox({0.34f, 0.18f, 0.14f}, 0.02f), metal);
    auto* speaker = wall->AddComponent<game::Paredao>();
    speaker->audioSource = TemplateSounds::AddEmptySource(*wall, "Music", {0, 0, 0});
    const auto cone = [&](const char* name, Vector3 at, float radius) {
        GameObject* made = Shape(*wall, name, at, ProceduralMeshes::Cylinder(radius, 0.02f, 16),
                                 Paint({0.05f, 0.05f, 0.05f, 1}));
        made->transform().SetLocalRotation(engine::Euler(90, 0, 0));
        return &made->transform();
    };
    speaker->targetVertical = cone("LeftCone", {-0.09f, 0, -0.075f}, 0.06f);
    speaker->TwotargetVertical = cone("RightCone", {0.09f, 0, -0.075f}, 0.06f);
    speaker->targetHorizontal = cone("Tweeter", {0, 0.06f, -0.075f}, 0.025f);
    // Cones a few centimetres across move millimetres, not the metres of a wall of speakers.
    speaker->lateralVibrationIntensityVertical = 0.01f;
    speaker->lateralVibrationIntensityHorizontal = 0.01f;
    speaker->maxDistanceUpZ = 0.02f;
    speaker->forwardMaxY = 0.02f;
    wall->SetActive(false);
}

// The two-wheeler's own sounds: the fork spring as the front lands and the
// footpeg (or pedal) grinding the road in a deep lean; the sparks of the peg
// sit with its sound, which the bike moves to the side it leans to.
void BuildRideSounds(GameObject& model, game::BikeController& bike, GameObject& fork) {
    bike.Wheelie.Mola = TemplateSounds::AddSource(fork, Sound::Spring);
    GameObject* footpeg = Child(model, "Footpeg", {0, 0.1f, -0.1f});
    bike.Wheelie.ParticleEstribo = footpeg->AddComponent<engine::ParticleSystem>();
    // A peg is a small piece of steel: the tail's scrape, higher.
    bike.Wheelie.Estribo = TemplateSounds::AddSource(*footpeg, Sound::TailScrape, 1.4f);
}

// The visible bike. Its root `View` pivots at the rear tyre's contact, so a
// wheelie turns it about the point the bike stands on.
void BuildModel(GameObject& root, game::BikeController& bike, const VehicleTuning& tuning) {
    const float radius = tuning.Number("Wheels", "Radius", 0.31f, kWheelRadius);
    const float front = tuning.Number("Wheels", "FrontAxle", 0.7f, kAxleOffset);
    const float rear = tuning.Number("Wheels", "RearAxle", -0.7f, kAxleOffset);
    const auto paint = Paint(tuning.Colour("Body", "BodyColor", {0.1f, 0.32f, 0.75f, 1}));
    const auto metal = Paint({0.25f, 0.25f, 0.27f, 1});
    GameObject* view = Child(root, "View", {0, -radius, rear});
    GameObject* model = Child(*view, "Model", {0, radius, -rear});
    bike.Wheelie.View = &view->transform();

    Shape(*model, "Frame", {0, 0.42f, 0}, ProceduralMeshes::Box({0.12f, 0.12f, 1.0f}), metal);
    Shape(*model, "Engine", {0, 0.3f, 0.05f},
          ProceduralMeshes::RoundedBox({0.3f, 0.3f, 0.4f}, 0.05f), metal);
    Shape(*model, "Tank", {0, 0.72f, 0.2f},
          ProceduralMeshes::RoundedBox({0.32f, 0.22f, 0.5f}, 0.08f), paint);
    Shape(*model, "Seat", {0, 0.74f, -0.25f},
          ProceduralMeshes::RoundedBox({0.28f, 0.08f, 0.5f}, 0.04f),
          Paint({0.05f, 0.05f, 0.05f, 1}));
    Shape(*model, "Exhaust", {0.17f, 0.3f, -0.45f}, ProceduralMeshes::Capsule(0.05f, 0.6f), metal)
        ->transform()
        .SetLocalRotation(engine::Euler(80, 0, 0));

    // A bicycle has no tail to scrape nor a rack for speakers.
    if (!bike.Wheelie.Bike) {
        BuildTail(*model, bike, tuning, paint);
        BuildSpeakerWall(*model, metal);
    }

    GameObject* fork = Child(*model, "FrontFork", {0, 0.45f, front});
    BuildRideSounds(*model, bike, *fork);
    Shape(*fork, "Tubes", {0, 0.1f, -0.05f}, ProceduralMeshes::Box({0.2f, 0.7f, 0.06f}), metal);
    GameObject* pivot = Child(*fork, "FrontWheelPivot", {0, -0.45f, 0});
    bike.FrontFork = &fork->transform();
    bike.Handlebar = &Shape(*model, "Handlebar", {0, 0.95f, front - 0.2f},
                            ProceduralMeshes::Box({0.7f, 0.04f, 0.04f}), metal)
                          ->transform();
    Shape(*model, "Headlight", {0, 0.8f, front + 0.05f}, ProceduralMeshes::Sphere(0.08f),
          Paint({1, 0.97f, 0.85f, 1}));
    bike.RearFork = &Shape(*model, "RearFork", {0, 0.32f, -0.15f},
                           ProceduralMeshes::Box({0.22f, 0.06f, 0.6f}), metal)
                         ->transform();

    bike.FrontWheel()->WheelView =
        &SpokedWheel(*pivot, "FrontWheelModel", {0, 0, 0}, radius)->transform();
    bike.RearWheel()->WheelView =
        &SpokedWheel(*model, "RearWheelModel", {0, 0, rear}, radius)->transform();
}

void TuneBike(game::BikeController& bike, const VehicleTuning& tuning) {
    tuning.TuneDrivetrain(bike);
    const nlohmann::json& lean = tuning.Section("Bike");
    VehicleConfigJson::ReadCurve(lean, "SpeedRollAngle", bike.Bike.SpeedRollAngle,
                                 tuning.problems());
    VehicleConfigJson::ReadCurve(lean, "RollAngualrLimit", bike.Bike.RollAngualrLimit,
                                 tuning.problems());
    VehicleConfigJson::ReadFloat(lean, "MaxYawAngularInAir", bike.Bike.MaxYawAngularInAir,
                                 tuning.problems(), {0.0f, 100.0f});
    VehicleConfigJson::ReadFloat(lean, "MaxSqrGForceForCrash", bike.Bike.MaxSqrGForceForCrash,
                                 tuning.problems(), game::kNonNegativeTuning);
    VehicleConfigJson::ReadFloat(lean, "TargetReverseSpeed", bike.Bike.TargetReverseSpeed,
                                 tuning.problems(), {0.0f, 100.0f});
    VehicleConfigJson::ReadFloat(lean, "ForceMultiplier", bike.forceMultiplier, tuning.problems(),
                                 {0.0f, 100.0f});
    game::WheelieSetup& wheelie = bike.Wheelie;
    const nlohmann::json& lift = tuning.Section("Wheelie");
    for (auto [name, field] : {std::pair{"AngleRaspagem", &wheelie.AngleRaspagem},
                               std::pair{"maxWheeli", &wheelie.maxWheeli},
                               std::pair{"MinMaxWheelie", &wheelie.MinMaxWheelie},
                               std::pair{"StartMultiplication", &wheelie.StartMultiplication},
                               std::pair{"EstriboAngle", &wheelie.EstriboAngle},
                               std::pair{"PositionEstribo", &wheelie.PositionEstribo}}) {
        VehicleConfigJson::ReadFloat(lift, name, *field, tuning.problems());
    }
    VehicleConfigJson::ReadBool(lift, "Bike", wheelie.Bike, tuning.problems());
    VehicleConfigJson::ReadFloat(lift, "Bicycle", wheelie.Bicycle, tuning.problems());
    wheelie.StartingAngle = wheelie.AngleRaspagem;
    // A new bike stands on both wheels: the record's starting angle would lift
    // the nose at spawn and drop it with a spring's clang.
    wheelie.Wheeli = 0.0f;
    bike.StartEngineInAwake = true;
}

// How the body turns is tuning (kg m² about its own axes), not a by-product of
// the colliders that keep it out of walls. Without it the colliders decide.
void SetInertiaFromTuning(engine::Rigidbody& body, const VehicleTuning& tuning) {
    constexpr game::TuningRange kInertia{0.01f, 1e5f};
    // A field out of range reads as none: the colliders keep deciding.
    const Vector3 inertia = tuning.Vector("Body", "InertiaTensor", Vector3(0.0f), kInertia);
    if (inertia.x > 0.0f) {
        body.SetInertiaTensor(inertia);
    }
}

GameObject* Build(const char* name, const char* tuningFile) {
    const VehicleTuning tuning(tuningFile, "Two-wheeler");

    GameObject* root = GameObject::Create(name);
    auto* rigidbody = root->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(tuning.Number("Body", "Mass", 190, kBodyMass));
    rigidbody->SetDrag(tuning.Number("Body", "Drag", 0.02f, kDrag));
    rigidbody->SetAngularDrag(tuning.Number("Body", "AngularDrag", 0.3f, kDrag));
    SetInertiaFromTuning(*rigidbody, tuning);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(tuning.Vector("Body", "ColliderSize", {0.34f, 0.42f, 1.5f}, kColliderSize));
    box->SetCenter(tuning.Vector("Body", "ColliderCenter", {0, 0.58f, 0}, kBodyOffset));
    // The handlebar's width keeps a fallen bike off its flat side.
    Child(*root, "HandlebarCollider", {0, 0.95f, 0.5f})
        ->AddComponent<engine::BoxCollider>()
        ->SetSize({0.6f, 0.06f, 0.06f});

    auto* bike = root->AddComponent<game::BikeController>();
    bike->BoxCollider = box;
    bike->COM =
        &Child(*root, "COM", tuning.Vector("Body", "CenterOfMass", {0, 0.28f, 0}, kBodyOffset))
             ->transform();
    bike->FrontComPosition =
        &Child(*root, "FrontComPosition",
               tuning.Vector("Body", "FrontComPosition", {0, 0.2f, 0.35f}, kBodyOffset))
             ->transform();
    bike->RearComPosition =
        &Child(*root, "RearComPosition",
               tuning.Vector("Body", "RearComPosition", {0, 0.42f, -0.35f}, kBodyOffset))
             ->transform();
    bike->Wheelie.WheeliHit = &Child(*root, "WheeliHit", {0, 0.25f, 0.85f})->transform();
    bike->Wheelie.Root = &Child(*root, "CameraRoot", {0, 1.1f, 0})->transform();
    bike->FirstPersonCameraPos = &Child(*root, "FirstPersonCamera", {0, 1.3f, -0.1f})->transform();
    bike->FirstPersonCameraPosTwo =
        &Child(*root, "FirstPersonCameraTwo", {0, 1.7f, -1.2f})->transform();
    TuneBike(*bike, tuning);
    BuildWheel(*root, *bike, tuning, true);
    BuildWheel(*root, *bike, tuning, false);
    BuildModel(*root, *bike, tuning);
    if (bike->Wheelie.Bike) {
        VehicleSoundRig::AttachTyres(*root);
    } else {
        VehicleSoundRig::Attach(*root, VehicleSoundRig::Motorcycle(kMotorcycleCylinders));
    }
    tuning.ReportProblems();
    return root;
}

}  // namespace

const engine::Template& MotorcycleTemplate() {
    static const engine::Template source("motorcycle",
                                         [] { return Build("motorcycle", kMotorcycleTuning); });
    return source;
}

const engine::Template& BicycleTemplate() {
    static const engine::Template source("bicycle",
                                         [] { return Build("bicycle", kBicycleTuning); });
    return source;
}

}  // namespace content
