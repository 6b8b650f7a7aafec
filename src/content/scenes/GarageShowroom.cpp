/*
 * Builds the garage's 3D stage and returns pointers to the parts a menu has to drive. Build sets
 * up the room and its lights, then the two turntables, and then stands one hidden, stilled copy of
 * each catalogue vehicle on the table of its kind. Two hidden character figures and the camera rig
 * come last. The stage holds plain pointers and deletes nothing, so they are good only while the
 * scene's objects live.
 */
#include "content/scenes/GarageShowroom.h"

#include "content/art/ArtMaterials.h"
#include "content/art/HumanoidFigure.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/CharacterTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/VehicleCatalogue.h"
#include "game/camera/AnimationCamera.h"
#include "game/shell/MotorcycleStatus.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Lamps, camera targets and the characters' place are worked out from these spots and move with
// them. The camera viewpoints are fixed coordinates, so moving a spot far means choosing new
// viewpoints too.
const Vector3 kMotorcycleSpot{0.0f, 0.0f, 0.0f};
const Vector3 kCarSpot{7.0f, 0.0f, 1.5f};
constexpr float kTurntableHeight = 0.12f;
// Where each kind's root stands above its turntable, so that its tyres touch it.
constexpr float kMotorcycleStand = 0.42f;
constexpr float kCarStand = 0.66f;

// A still copy of a vehicle for the showroom: nothing of it runs, sounds or falls.
void MakeStill(GameObject& vehicle) {
    // A kinematic body is not moved by gravity or forces, so the vehicle stays where Stand puts
    // it.
    if (auto* body = vehicle.GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
    }
    // Passing true takes in inactive children too, so a part that is switched on later is already
    // disabled. Renderers are Behaviours here as well and must be left enabled, or the vehicle
    // would be invisible.
    for (engine::Behaviour* part : vehicle.GetComponentsInChildren<engine::Behaviour>(true)) {
        const bool drawn = dynamic_cast<engine::Renderer*>(part) != nullptr;
        if (!drawn) {
            part->SetEnabled(false);
        }
    }
}

// Returns the root at floor level, with the disc as its child. Vehicles are parented to this root,
// so turning it turns the disc and the vehicles together.
GameObject* Turntable(const char* name, Vector3 at, float radius) {
    GameObject* table = GameObject::Create(name);
    table->transform().SetPosition(at);
    GameObject* disc = Shape(*table, "Disc", {0.0f, 0.5f * kTurntableHeight, 0.0f},
                             ProceduralMeshes::Cylinder(radius, kTurntableHeight, 48),
                             ArtMaterials::Metal({0.42f, 0.44f, 0.48f, 1.0f}));
    // The rim sits at the disc's mid-height of 0.06 and is 0.08 high, so it spans 0.02 to 0.10.
    // That keeps it below the disc's top at 0.12, while it stands out 0.06 past the edge.
    Shape(*disc, "Rim", {0.0f, 0.0f, 0.0f}, ProceduralMeshes::Cylinder(radius + 0.06f, 0.08f, 48),
          ArtMaterials::Painted({0.98f, 0.72f, 0.2f, 1.0f}));
    return table;
}

// Makes one vehicle for each template and returns their status entries in the same order.
// Templates and entries are matched by index, so entries must be at least as long as templates and
// in the same order.
std::vector<game::MotorcycleStatus*> Stand(const std::vector<CatalogueVehicle>& entries,
                                           const std::vector<engine::Template>& templates,
                                           engine::Transform& table, float lift, bool cars) {
    std::vector<game::MotorcycleStatus*> shown;
    for (size_t i = 0; i < templates.size(); ++i) {
        GameObject* vehicle = engine::Object::Instantiate(templates[i]);
        // Must come before MotorcycleStatus is added below, because MakeStill disables the
        // behaviours it finds and would switch the status off too.
        MakeStill(*vehicle);
        // Parented first, so that the position and rotation set next are measured from the table.
        // All vehicles of a kind share one pose, which is why they start hidden.
        vehicle->transform().SetParent(&table, false);
        vehicle->transform().SetLocalPosition({0.0f, lift, 0.0f});
        vehicle->transform().SetLocalRotation(engine::Euler(0.0f, -35.0f, 0.0f));
        // Hidden first: the entry reads its owned state when first shown, by then knowing its ID.
        vehicle->SetActive(false);
        auto* entry = vehicle->AddComponent<game::MotorcycleStatus>();
        entry->Car = cars;
        // Cars take the catalogue's id, while motorcycles take their place in the list: the third
        // motorcycle gets ID 2, whatever id its entry holds.
        entry->ID = cars ? entries[i].id : static_cast<int>(i);
        entry->Preço = entries[i].price;
        entry->Sell = entries[i].sell;
        shown.push_back(entry);
    }
    return shown;
}

void Room() {
    Shape(*GameObject::Create("Showroom"), "Floor", {3.5f, 0.0f, 2.0f},
          ProceduralMeshes::Plane(30.0f, 24.0f), ArtMaterials::Matte({0.20f, 0.21f, 0.23f, 1.0f}));
    // Finds the object created just above by its name, so the two strings must stay the same.
    GameObject* walls = GameObject::Find("Showroom");
    Shape(*walls, "BackWall", {3.5f, 3.0f, 8.0f},
          ProceduralMeshes::BevelledBox({30.0f, 6.0f, 0.3f}, 0.05f),
          ArtMaterials::Matte({0.55f, 0.52f, 0.48f, 1.0f}));
    // The stripe is 0.1 deep and centred at z 7.8, so its back is at 7.85, which is where the
    // front of the 0.3 thick wall at z 8 lies. Moving the wall means moving the stripe with it.
    Shape(*walls, "Stripe", {3.5f, 1.2f, 7.8f},
          ProceduralMeshes::BevelledBox({30.0f, 0.25f, 0.1f}, 0.02f),
          ArtMaterials::Painted({0.98f, 0.72f, 0.2f, 1.0f}));
    Shape(*walls, "LeftWall", {-7.0f, 3.0f, 0.0f},
          ProceduralMeshes::BevelledBox({0.3f, 6.0f, 24.0f}, 0.05f),
          ArtMaterials::Matte({0.48f, 0.46f, 0.43f, 1.0f}));
    // These settings belong to the render world, not to an object of the stage, so they act on the
    // whole picture.
    engine::RenderSettings& settings = engine::RenderWorld::Get().settings();
    settings.skyZenithColor = {0.10f, 0.11f, 0.14f, 1.0f};
    settings.skyHorizonColor = {0.18f, 0.19f, 0.22f, 1.0f};
    settings.horizonHillHeight = 0.0f;
    settings.fog = false;
    settings.ambientSkyColor = {0.55f, 0.56f, 0.62f, 1.0f};
    settings.ambientGroundColor = {0.30f, 0.28f, 0.26f, 1.0f};
}

void Lights() {
    GameObject* sun = GameObject::Create("Key Light");
    // A directional light shines the same way everywhere, so it gets a rotation and no position.
    sun->transform().SetRotation(engine::Euler(55.0f, 20.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->color = Color{1.0f, 0.96f, 0.9f, 1.0f};
    light->shadows = engine::LightShadows::Soft;
    // One warm lamp for each turntable, offset from its spot: the car's lamp ends up at (9, 3.5,
    // -0.5). With a range of 8 the two overlap, as the spots are about 7 apart.
    for (const Vector3& at :
         {kMotorcycleSpot + Vector3(-1.5f, 3.2f, -1.5f), kCarSpot + Vector3(2.0f, 3.5f, -2.0f)}) {
        GameObject* lamp = GameObject::Create("Spot Lamp");
        lamp->transform().SetPosition(at);
        auto* point = lamp->AddComponent<engine::Light>(engine::LightType::Point);
        point->color = Color{1.0f, 0.85f, 0.6f, 1.0f};
        point->intensity = 2.5f;
        point->range = 8.0f;
    }
}

// Makes a marker whose position and rotation describe one camera pose. The position is set before
// LookAt, since the direction depends on it.
engine::Transform* Viewpoint(GameObject& parent, const char* name, Vector3 at, Vector3 target) {
    GameObject* point = Child(parent, name, at);
    point->transform().LookAt(target);
    return &point->transform();
}

// View 0 looks over the whole garage, view 1 at the motorcycle, view 2 at the car; the
// straight path runs 0 → 1 → 2, the other swings high from the garage view to the cars.
void CameraRig(GarageShowroom& stage) {
    GameObject* points = GameObject::Create("CameraPoints");
    const Vector3 bike = kMotorcycleSpot + Vector3(0.0f, 0.7f, 0.0f);
    const Vector3 car = kCarSpot + Vector3(0.0f, 0.8f, 0.0f);
    engine::Transform* garage =
        Viewpoint(*points, "Garage", {3.0f, 2.6f, -8.5f}, {3.5f, 0.8f, 1.0f});
    engine::Transform* bikes = Viewpoint(*points, "Motorcycles", {-0.6f, 1.3f, -3.6f}, bike);
    engine::Transform* cars = Viewpoint(*points, "Cars", {5.2f, 1.6f, -4.8f}, car);
    engine::Transform* high = Viewpoint(*points, "Over", {4.0f, 4.0f, -7.0f}, car);

    GameObject* rig = GameObject::Create("MenuCamera");
    // The rig starts in the garage pose, so the first picture is view 0. The camera itself is a
    // child with no offset, and the stage hands out both, so the lens can be moved apart from the
    // rig.
    rig->transform().SetPositionAndRotation(garage->position(), garage->rotation());
    GameObject* lens = Child(*rig, "Main Camera", {0.0f, 0.0f, 0.0f});
    lens->SetTag("MainCamera");
    auto* camera = lens->AddComponent<engine::Camera>();
    camera->fieldOfView = 45.0f;
    auto* effects = lens->AddComponent<engine::PostProcessVolume>();
    effects->vignette.intensity = 0.3f;
    auto* animation = rig->AddComponent<game::AnimationCamera>();
    animation->volumeProfile = effects;
    // Two paths of three viewpoints each. Both start at the garage and end at the cars, and differ
    // only in the middle, where the second has the high point instead of the motorcycles.
    animation->Vetores = {{{garage, bikes, cars}}, {{garage, high, cars}}};
    animation->Opções = {{8.0f, 35.0f, 8.0f}, {3.6f, 50.0f, 5.6f}, {6.0f, 45.0f, 6.3f}};
    stage.camera = &lens->transform();
    stage.cameraRig = animation;
}

}  // namespace

GarageShowroom GarageShowroom::Build() {
    GarageShowroom stage;
    engine::Object::Instantiate(GroundDetectionTemplate());
    Room();
    Lights();
    const VehicleCatalogue& catalogue = VehicleCatalogue::Get();
    // The turntables must exist before the Stand calls, which parent the vehicles to them.
    stage.motorcycleTurntable =
        &Turntable("MotorcycleTurntable", kMotorcycleSpot, 1.4f)->transform();
    stage.carTurntable = &Turntable("CarTurntable", kCarSpot, 2.8f)->transform();
    stage.motorcycles = Stand(catalogue.motorcycles, catalogue.MotorcycleTemplates(),
                              *stage.motorcycleTurntable, kMotorcycleStand, false);
    stage.cars =
        Stand(catalogue.cars, catalogue.CarTemplates(), *stage.carTurntable, kCarStand, true);
    int k = 0;
    // Both figures get the same place and rotation, so showing the two at once would make them
    // overlap. The counter serves only their names, Character-0 and Character-1.
    for (const HumanoidLook& look : {PlayableLook(0), PlayableLook(1)}) {
        GameObject* figure = HumanoidFigure::Create("Character-" + std::to_string(k), look);
        figure->transform().SetPositionAndRotation(kMotorcycleSpot + Vector3(-1.2f, 0.0f, 1.9f),
                                                   engine::Euler(0.0f, 200.0f, 0.0f));
        figure->SetActive(false);
        stage.characters.push_back(figure);
        ++k;
    }
    CameraRig(stage);
    return stage;
}

}  // namespace content
