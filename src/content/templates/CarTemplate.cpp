#include "content/templates/CarTemplate.h"

#include "content/art/ProceduralMeshes.h"
#include "content/templates/EngineSoundRig.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleConfigJson.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/JsonFile.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kTuningFile = "vehicles/car-hatch.json";

using Problems = std::vector<std::string>;

const nlohmann::json& Section(const nlohmann::json& json, const char* name) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    auto found = json.is_object() ? json.find(name) : json.end();
    return (json.is_object() && found != json.end() && found->is_object()) ? *found : kEmpty;
}

float Number(const nlohmann::json& section, const char* name, float fallback, Problems& problems) {
    float value = fallback;
    game::VehicleConfigJson::ReadFloat(section, name, value, problems);
    return value;
}

Vector3 Vector(const nlohmann::json& section, const char* name, Vector3 fallback,
               Problems& problems) {
    std::vector<float> values;
    game::VehicleConfigJson::ReadFloats(section, name, values, problems);
    return values.size() == 3 ? Vector3(values[0], values[1], values[2]) : fallback;
}

engine::Color Colour(const nlohmann::json& section, const char* name, engine::Color fallback,
                     Problems& problems) {
    std::vector<float> values;
    game::VehicleConfigJson::ReadFloats(section, name, values, problems);
    return values.size() == 4 ? engine::Color{values[0], values[1], values[2], values[3]}
                              : fallback;
}

engine::WheelFrictionCurve Friction(const nlohmann::json& section, engine::WheelFrictionCurve curve,
                                    Problems& problems) {
    game::VehicleConfigJson::ReadFloat(section, "extremumSlip", curve.extremumSlip, problems);
    game::VehicleConfigJson::ReadFloat(section, "extremumValue", curve.extremumValue, problems);
    game::VehicleConfigJson::ReadFloat(section, "asymptoteSlip", curve.asymptoteSlip, problems);
    game::VehicleConfigJson::ReadFloat(section, "asymptoteValue", curve.asymptoteValue, problems);
    game::VehicleConfigJson::ReadFloat(section, "stiffness", curve.stiffness, problems);
    return curve;
}

std::shared_ptr<engine::Material> Paint(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

GameObject* Child(GameObject& parent, const char* name, Vector3 localPosition) {
    GameObject* child = GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

void AddShape(GameObject& parent, const char* name, Vector3 localPosition,
              std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    Child(parent, name, localPosition)
        ->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// The visible car: a rounded body, a glass cabin and lamps, all below one object.
void BuildBodyModel(GameObject& root, const nlohmann::json& body, Problems& problems) {
    const Vector3 size = Vector(body, "ColliderSize", {1.8f, 0.55f, 4.1f}, problems);
    const Vector3 center = Vector(body, "ColliderCenter", {0, 0.62f, 0}, problems);
    GameObject* model = Child(root, "Model", center);
    const auto paint = Paint(Colour(body, "BodyColor", {0.78f, 0.12f, 0.1f, 1}, problems));
    AddShape(*model, "Body", {0, 0, 0}, ProceduralMeshes::RoundedBox(size, 0.12f), paint);
    AddShape(*model, "Cabin", {0, size.y * 0.5f + 0.22f, -0.25f},
             ProceduralMeshes::RoundedBox({size.x * 0.86f, 0.46f, size.z * 0.5f}, 0.1f),
             Paint({0.15f, 0.2f, 0.25f, 1}));
    for (float side : {-1.0f, 1.0f}) {
        AddShape(*model, "Headlight", {side * size.x * 0.33f, 0.05f, size.z * 0.5f},
                 ProceduralMeshes::Box({0.32f, 0.12f, 0.04f}), Paint({1, 0.97f, 0.85f, 1}));
        AddShape(*model, "TailLight", {side * size.x * 0.36f, 0.08f, -size.z * 0.5f},
                 ProceduralMeshes::Box({0.28f, 0.1f, 0.04f}), Paint({0.7f, 0.05f, 0.05f, 1}));
    }
}

struct WheelPlace {
    const char* name;
    float side;
    bool front;
};

void BuildWheel(GameObject& root, game::CarController& car, const WheelPlace& place,
                const nlohmann::json& wheels, Problems& problems) {
    const float track = Number(wheels, "Track", 1.6f, problems);
    const float axle = Number(wheels, place.front ? "FrontAxle" : "RearAxle",
                              place.front ? 1.3f : -1.3f, problems);
    const float radius = Number(wheels, "Radius", 0.33f, problems);
    GameObject* object =
        Child(root, place.name,
              {place.side * track * 0.5f, Number(wheels, "MountHeight", 0, problems), axle});
    auto* collider = object->AddComponent<engine::WheelCollider>();
    collider->SetRadius(radius);
    collider->SetMass(Number(wheels, "Mass", 20, problems));
    collider->SetSuspensionDistance(Number(wheels, "SuspensionDistance", 0.2f, problems));
    collider->SetSuspensionSpring({Number(wheels, "Spring", 35000, problems),
                                   Number(wheels, "Damper", 4500, problems),
                                   Number(wheels, "TargetPosition", 0.5f, problems)});
    collider->SetForwardFriction(
        Friction(Section(wheels, "ForwardFriction"), collider->forwardFriction(), problems));
    collider->SetSidewaysFriction(
        Friction(Section(wheels, "SidewaysFriction"), collider->sidewaysFriction(), problems));

    GameObject* view = Child(*object, "View", {0, 0, 0});
    GameObject* tyre = Child(*view, "Tyre", {0, 0, 0});
    // Cylinders stand on y; the tyre's axle runs along x.
    tyre->transform().SetLocalRotation(engine::Euler(0, 0, 90));
    tyre->AddComponent<engine::MeshRenderer>(ProceduralMeshes::Cylinder(radius, 0.22f),
                                             Paint({0.08f, 0.08f, 0.08f, 1}));
    AddShape(*tyre, "Rim", {0, 0.02f, 0}, ProceduralMeshes::Cylinder(radius * 0.62f, 0.2f, 12),
             Paint({0.7f, 0.7f, 0.72f, 1}));

    auto* wheel = object->AddComponent<game::Wheel>();
    wheel->SteerPercent = place.front ? 1.0f : 0.0f;
    wheel->DriveWheel = !place.front;
    wheel->HandBrakeWheel = !place.front;
    wheel->MaxBrakeTorque =
        Number(wheels, place.front ? "FrontBrakeTorque" : "RearBrakeTorque", 1500, problems);
    wheel->MaxSuspensionWheelAngle = Number(wheels, "MaxSuspensionWheelAngle", 0, problems);
    wheel->WheelView = &view->transform();
    car.Wheels.emplace_back(wheel);
}

void Tune(game::CarController& car, const nlohmann::json& tuning, Problems& problems) {
    if (auto name = tuning.find("VehicleName"); name != tuning.end() && name->is_string()) {
        car.VehicleName = name->get<std::string>();
    }
    const nlohmann::json& camera = Section(tuning, "Camera");
    game::VehicleConfigJson::ReadFloat(camera, "Cam01", car.Cam01, problems);
    game::VehicleConfigJson::ReadFloat(camera, "Cam002", car.Cam002, problems);
    game::VehicleConfigJson::Read(Section(tuning, "Engine"), car.Engine, problems);
    game::VehicleConfigJson::Read(Section(tuning, "Steer"), car.Steer, problems);
    game::VehicleConfigJson::Read(Section(tuning, "Gearbox"), car.Gearbox, problems);
    car.StartEngineInAwake = true;
}

nlohmann::json ReadTuning() {
    auto file = engine::JsonFile::Read(engine::AssetFolder::Resolve(kTuningFile));
    if (!file.Ok() || !file.value.is_object()) {
        engine::Log::Error("Car: cannot read {}; the car keeps its built-in tuning", kTuningFile);
        return nlohmann::json::object();
    }
    return file.value;
}

GameObject* Build() {
    const nlohmann::json tuning = ReadTuning();
    Problems problems;
    const nlohmann::json& body = Section(tuning, "Body");
    const nlohmann::json& wheels = Section(tuning, "Wheels");

    GameObject* root = GameObject::Create("car");
    auto* rigidbody = root->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(Number(body, "Mass", 1200, problems));
    rigidbody->SetDrag(Number(body, "Drag", 0.03f, problems));
    rigidbody->SetAngularDrag(Number(body, "AngularDrag", 0.4f, problems));
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector(body, "ColliderSize", {1.8f, 0.55f, 4.1f}, problems));
    box->SetCenter(Vector(body, "ColliderCenter", {0, 0.62f, 0}, problems));
    BuildBodyModel(*root, body, problems);

    auto* car = root->AddComponent<game::CarController>();
    car->COM =
        &Child(*root, "COM", Vector(body, "CenterOfMass", {0, 0.3f, 0}, problems))->transform();
    car->FirstPersonCameraPos =
        &Child(*root, "FirstPersonCamera", {-0.35f, 1.15f, 0.1f})->transform();
    car->FirstPersonCameraPosTwo =
        &Child(*root, "FirstPersonCameraTwo", {0, 1.6f, -0.6f})->transform();
    Tune(*car, tuning, problems);
    for (const WheelPlace& place :
         {WheelPlace{"FrontLeft", -1, true}, WheelPlace{"FrontRight", 1, true},
          WheelPlace{"RearLeft", -1, false}, WheelPlace{"RearRight", 1, false}}) {
        BuildWheel(*root, *car, place, wheels, problems);
    }
    EngineSoundRig::Attach(*root, {.engine = {0, 0.6f, 1.4f}, .exhaust = {0.5f, 0.3f, -2.05f}});
    for (const std::string& field : problems) {
        engine::Log::Error("Car: {} in {} is not valid and keeps its default", field, kTuningFile);
    }
    return root;
}

}  // namespace

const engine::Template& CarTemplate() {
    static const engine::Template source("car", Build);
    return source;
}

}  // namespace content
