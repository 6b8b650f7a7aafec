/*
 * Assembles a two-wheeler as a tree of game objects from a JSON tuning file; the motorcycle, its
 * showroom variants and the bicycle all go through one Build and differ in name and file. The body
 * and its marker objects come first, then the controller is tuned, and after that the wheels,
 * visible model, lamps, rider targets and sounds are added. That order matters because later steps
 * branch on a flag read during tuning or look up parts built earlier. Settings the file leaves out
 * fall back to values in the code, and reading problems collect in the tuning object until one
 * report at the end.
 */
#include "content/templates/MotorcycleTemplate.h"

#include "content/city/CityLayers.h"
#include "content/templates/ExhaustFlame.h"
#include "content/templates/RiderPoseTuning.h"
#include "content/templates/RiderTargets.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/TwoWheelerModel.h"
#include "content/templates/VehicleEffects.h"
#include "content/templates/VehicleLamps.h"
#include "content/templates/VehicleSoundRig.h"
#include "content/templates/VehicleTuning.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/BikeWheel.h"
#include "game/vehicle/VehicleConfigJson.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using game::VehicleConfigJson;

constexpr const char* kBicycleTuning = "vehicles/bicycle-city.json";
// An in-line four: at the top of its rev range it screams rather than thumps.
constexpr int kMotorcycleCylinders = 4;

// Makes one wheel: a child object with the collider and BikeWheel, plus a guard that hangs on the
// root instead of on the wheel. The front wheel alone steers; the rear alone takes the drive and
// the hand brake.
game::BikeWheel* BuildWheel(GameObject& root, game::BikeController& bike,
                            const VehicleTuning& tuning, bool front) {
    // A signed distance along the body's z axis, forward positive. With the fallbacks 0.7 and -0.7
    // the wheelbase is 1.4.
    const float axle = tuning.Number("Wheels", front ? "FrontAxle" : "RearAxle",
                                     front ? 0.7f : -0.7f, kAxleOffset);
    GameObject* object = Child(root, front ? "FrontWheel" : "RearWheel", {0, 0, axle});
    // This has to run before the guard is made, because the guard takes its radius and height from
    // the collider as tuned, not from these fallback figures.
    tuning.TuneWheel(*object->AddComponent<engine::WheelCollider>(), {.radius = 0.31f,
                                                                      .mass = 12,
                                                                      .suspensionDistance = 0.16f,
                                                                      .spring = 22000,
                                                                      .damper = 2200});
    // The guard stays with the body when the wheelie switches the body's box
    // off: at the wheel's centre at rest, a third smaller than the tyre.
    const engine::WheelCollider& collider = *object->GetComponent<engine::WheelCollider>();
    // With the fallback radius 0.31 and share 0.65 the guard's radius is about 0.2. It is lowered
    // by the resting drop since the wheel's object sits at the top of the suspension, not where
    // the wheel rests.
    WheelGuard(root, front ? "FrontGuard" : "RearGuard",
               {0, -RestingWheelDrop(tuning, collider.suspensionDistance()), axle},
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

// How the wheelie rises, holds and comes down: its response curves and rates,
// each kept at the record's own value when the file leaves it out.
void TuneWheelieFeel(game::WheelieSetup& wheelie, const nlohmann::json& lift,
                     std::vector<std::string>& problems) {
    // Pairs each JSON key with the address of its curve, so a value read goes straight into the
    // bike's record. The entries of such a braced list must share one type, which is why curves
    // and plain numbers are read in separate loops.
    for (auto [name, curve] :
         {std::pair{"ForceByMap", &wheelie.ForceByMap},
          std::pair{"ReturnByMap", &wheelie.ReturnByMap},
          std::pair{"VisualByMap", &wheelie.VisualByMap},
          std::pair{"RotationBySpeed", &wheelie.RotationBySpeed},
          std::pair{"SteerByAngle", &wheelie.SteerByAngle},
          std::pair{"SuspensionByGround", &wheelie.SuspensionByGround},
          std::pair{"DebugResponseByMap", &wheelie.DebugResponseByMap},
          std::pair{"ForceBySpeed", &wheelie.ForceBySpeed},
          std::pair{"BrakeBySpeed", &wheelie.BrakeBySpeed},
          std::pair{"NormalMultiplierCurve", &wheelie.NormalMultiplierCurve}}) {
        VehicleConfigJson::ReadCurve(lift, name, *curve, problems);
    }
    constexpr game::TuningRange kRate{0.0f, 100.0f};
    constexpr game::TuningRange kRayLength{0.05f, 20.0f};
    // Each row carries its own accepted range. minSpeed is the one field here that may be
    // negative, and the three ray lengths start at 0.05 so that a zero length is out of range.
    for (auto [name, field, range] :
         {std::tuple{"maxSpeed", &wheelie.maxSpeed, kRate},
          std::tuple{"minSpeed", &wheelie.minSpeed, game::TuningRange{-10.0f, 10.0f}},
          std::tuple{"TimeForce", &wheelie.TimeForce, kRate},
          std::tuple{"Brake", &wheelie.Brake, kRate},
          std::tuple{"TimeStartMultiplication", &wheelie.TimeStartMultiplication, kRate},
          std::tuple{"MultiplyAngle", &wheelie.MultiplyAngle, game::TuningRange{0.0f, 2.0f}},
          std::tuple{"UpHit", &wheelie.UpHit, game::TuningRange{0.0f, 3.0f}},
          std::tuple{"Distance", &wheelie.Distance, kRayLength},
          std::tuple{"MaximoMinDistance", &wheelie.MaximoMinDistance, kRayLength},
          std::tuple{"maxDistance", &wheelie.maxDistance, kRayLength}}) {
        VehicleConfigJson::ReadFloat(lift, name, *field, problems, range);
    }
}

// Fills the controller in place: drivetrain, then the "Bike" section, then "Wheelie", and last the
// values that code sets itself. Build must call it before anything asks whether this is a bicycle.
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
    // No range is passed for these, unlike the rates in TuneWheelieFeel, so ReadFloat's default
    // applies.
    for (auto [name, field] : {std::pair{"AngleRaspagem", &wheelie.AngleRaspagem},
                               std::pair{"maxWheeli", &wheelie.maxWheeli},
                               std::pair{"MinMaxWheelie", &wheelie.MinMaxWheelie},
                               std::pair{"StartMultiplication", &wheelie.StartMultiplication},
                               std::pair{"EstriboAngle", &wheelie.EstriboAngle},
                               std::pair{"PositionEstribo", &wheelie.PositionEstribo}}) {
        VehicleConfigJson::ReadFloat(lift, name, *field, tuning.problems());
    }
    TuneWheelieFeel(wheelie, lift, tuning.problems());
    // Despite its name, Bike set to true marks a bicycle: Build and FitLampsAndEffects take their
    // bicycle branches on it. Bicycle, read next, is a number and not that flag.
    VehicleConfigJson::ReadBool(lift, "Bike", wheelie.Bike, tuning.problems());
    VehicleConfigJson::ReadFloat(lift, "Bicycle", wheelie.Bicycle, tuning.problems());
    // Copied after the reads above so that an AngleRaspagem from the file carries over to the
    // starting angle.
    wheelie.StartingAngle = wheelie.AngleRaspagem;
    // A new bike stands on both wheels: the record's starting angle would lift
    // the nose at spawn and drop it with a spring's clang.
    wheelie.Wheeli = 0.0f;
    // Set for bicycles as well, since both kinds are tuned here.
    bike.StartEngineInAwake = true;
}

// How the body turns is tuning (kg m² about its own axes), not a by-product of
// the colliders that keep it out of walls. Without it the colliders decide.
void SetInertiaFromTuning(engine::Rigidbody& body, const VehicleTuning& tuning) {
    constexpr game::TuningRange kInertia{0.01f, 1e5f};
    // A field out of range reads as none: the colliders keep deciding.
    const Vector3 inertia = tuning.Vector("Body", "InertiaTensor", Vector3(0.0f), kInertia);
    // The fallback is a zero vector and the accepted range starts at 0.01, so a positive x is
    // enough to tell that the file gave a usable tensor.
    if (inertia.x > 0.0f) {
        body.SetInertiaTensor(inertia);
    }
}

// The workshop's zone knows a motorcycle by this trigger on the sensor layer; being a trigger,
// it adds nothing to the body's collisions or mass.
void AddWorkshopSensor(GameObject& root) {
    GameObject* sensor = Child(root, "Collider-01", {0, 0.6f, 0});
    sensor->SetLayer(CityLayers::kWorkshopSensor);
    auto* volume = sensor->AddComponent<engine::BoxCollider>();
    // Centred 0.6 above the root's origin and 1.0 high, the volume reaches from 0.1 to 1.1.
    volume->SetSize({0.6f, 1.0f, 1.8f});
    volume->SetIsTrigger(true);
}

// The muffler's end in the motorcycle art's model space, and where it points.
const Vector3 kMufflerEnd{0.194f, 0.138f, -0.632f};
// Close to unit length (0.01 + 0.24 + 0.76 is about 1.01), it points backwards and rises at
// roughly 30 degrees.
const Vector3 kMufflerDirection{0.1f, 0.49f, -0.87f};

// Needs the visible model in place, because the exhaust's position is worked out from
// "View/Model". A bicycle gets lamps and tyre effects and returns before any muffler work.
void FitLampsAndEffects(GameObject& root, bool bicycle) {
    if (bicycle) {
        VehicleLamps::FitBicycle(root);
        VehicleEffects::AttachTyreEffects(root, 0.05f);
        return;
    }
    VehicleLamps::FitMotorcycle(root);
    const engine::Transform* model = root.transform().Find("View/Model");
    // Without a model the muffler's figures are taken as if they were already in the root's space.
    const engine::Transform& space = model ? *model : root.transform();
    // The figures go from model space to world space and back into the root's space, which takes
    // in however the model is placed under the root. The end is converted as a point and the
    // outlet as a direction, so the model's offset moves the first and leaves the second alone.
    VehicleEffects::AttachEngineEffects(
        root, 0.12f,
        {.end = root.transform().InverseTransformPoint(space.TransformPoint(kMufflerEnd)),
         .direction = root.transform().InverseTransformDirection(
             space.TransformDirection(kMufflerDirection))});
}

// Makes the complete vehicle and returns its root. A new step that depends on the bicycle flag
// belongs after TuneBike, and one that searches the visible parts belongs after
// TwoWheelerModel::Build.
GameObject* Build(const char* name, const char* tuningFile) {
    const VehicleTuning tuning(tuningFile, "Two-wheeler");

    GameObject* root = GameObject::Create(name);
    auto* rigidbody = root->AddComponent<engine::Rigidbody>();
    // In these calls the figure after the key is the fallback and the last argument is the
    // accepted range.
    rigidbody->SetMass(tuning.Number("Body", "Mass", 190, kBodyMass));
    rigidbody->SetDrag(tuning.Number("Body", "Drag", 0.02f, kDrag));
    rigidbody->SetAngularDrag(tuning.Number("Body", "AngularDrag", 0.3f, kDrag));
    SetInertiaFromTuning(*rigidbody, tuning);
    auto* box = root->AddComponent<engine::BoxCollider>();
    // With the fallbacks the box spans heights 0.37 to 0.79 (0.58 plus or minus 0.21), leaving the
    // space below it to the wheels and their guards.
    box->SetSize(tuning.Vector("Body", "ColliderSize", {0.34f, 0.42f, 1.5f}, kColliderSize));
    box->SetCenter(tuning.Vector("Body", "ColliderCenter", {0, 0.58f, 0}, kBodyOffset));
    // The handlebar's width keeps a fallen bike off its flat side.
    Child(*root, "HandlebarCollider", {0, 0.95f, 0.5f})
        ->AddComponent<engine::BoxCollider>()
        ->SetSize({0.6f, 0.06f, 0.06f});

    auto* bike = root->AddComponent<game::BikeController>();
    // The controller is given the main box because the wheelie switches it off; the handlebar's
    // box is not handed over.
    bike->BoxCollider = box;
    // The three centre-of-mass points are child objects, so the transforms stored here move with
    // the body. By default the front one lies 0.35 ahead and lower, the rear one 0.35 behind and
    // higher.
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
    // These markers have fixed places that the file does not move. The first sits at z 0.85, ahead
    // of the fallback front axle at 0.7.
    bike->Wheelie.WheeliHit = &Child(*root, "WheeliHit", {0, 0.25f, 0.85f})->transform();
    bike->Wheelie.Root = &Child(*root, "CameraRoot", {0, 1.1f, 0})->transform();
    bike->FirstPersonCameraPos = &Child(*root, "FirstPersonCamera", {0, 1.3f, -0.1f})->transform();
    bike->FirstPersonCameraPosTwo =
        &Child(*root, "FirstPersonCameraTwo", {0, 1.7f, -1.2f})->transform();
    // Until this call Wheelie.Bike holds the record's own default, so the tests of it below depend
    // on this order.
    TuneBike(*bike, tuning);
    TuneRiderPose(*bike, tuning);
    if (!bike->Wheelie.Bike) {
        AddWorkshopSensor(*root);
    }
    // Both calls append to bike.Wheels, so the front wheel precedes the rear one in that list.
    BuildWheel(*root, *bike, tuning, true);
    BuildWheel(*root, *bike, tuning, false);
    TwoWheelerModel::Build(*root, *bike, tuning);
    FitLampsAndEffects(*root, bike->Wheelie.Bike);
    game::TriggerVehicle& rider = AddRiderTargets(*root, TwoWheelerSeat());
    // The flame and the horn need the rider component made just above. A bicycle gets none of the
    // three, and its Buzina is left as it was.
    if (!bike->Wheelie.Bike) {
        AddExhaustFlame(*root, rider, tuning);
        AddLeverHands(*root);
        rider.Buzina = TemplateSounds::AddSource(*root, "Horn", {0, 0.8f, 0.7f}, Sound::Horn);
    }
    if (bike->Wheelie.Bike) {
        VehicleSoundRig::AttachTyres(*root);
    } else {
        VehicleSoundRig::Attach(*root, VehicleSoundRig::Motorcycle(kMotorcycleCylinders));
    }
    // Comes last so that it covers the problems found by the steps above that read the file.
    tuning.ReportProblems();
    return root;
}

}  // namespace

// The static template is made on the first call and shared afterwards. It holds the recipe rather
// than a bike, so Build runs for each bike made from it.
const engine::Template& MotorcycleTemplate() {
    static const engine::Template source("motorcycle",
                                         [] { return Build("motorcycle", kMotorcycleTuning); });
    return source;
}

// The lambda captures copies of both strings, because it can run long after the caller's arguments
// are gone; captured by reference they would dangle. The c_str pointers need to last only for the
// call to Build.
engine::Template MotorcycleTemplateFor(const std::string& name, const std::string& tuningFile) {
    return engine::Template(name,
                            [name, tuningFile] { return Build(name.c_str(), tuningFile.c_str()); });
}

// Nothing here says "bicycle" to Build except the name and the file: the different parts and
// sounds follow from Wheelie.Bike as it stands after tuning.
const engine::Template& BicycleTemplate() {
    static const engine::Template source("bicycle",
                                         [] { return Build("bicycle", kBicycleTuning); });
    return source;
}

}  // namespace content
