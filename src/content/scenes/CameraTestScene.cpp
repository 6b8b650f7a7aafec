/*
 * Sets up a vehicle camera rig and a motorcycle for it to follow, driven by a clock rather than
 * physics. ScriptedRide moves the bike and answers the rig's questions through the CameraVehicle
 * interface, while RideLog reads the rig back and reports its state. The bike has to exist first,
 * since the seats hang from it and the rig is then given both the seat root and the ride. Only the
 * visible model tilts in the wheelie; the bike's root, head point and seats stay level.
 */
#include "content/scenes/CameraTestScene.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/ProceduralTextures.h"
#include "content/templates/VehicleCameraRigTemplate.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vcam/VirtualCamera.h"

#include <memory>
#include <string>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {

// The ride's timing: run-up, wheelie, then cruising at the top speed.
constexpr float kWheelieStart = 2.0f;
constexpr float kWheelieEnd = 9.0f;
// Degrees of pitch when the wheelie value reaches its full 0.6.
constexpr float kWheeliePitch = 38.0f;
// Top speed is reached after 24 / 2.5 = 9.6 s, so the wheelie starts at about 5 m/s and ends just
// before full speed.
constexpr float kAcceleration = 2.5f;
constexpr float kTopSpeed = 24.0f;

// A motorcycle that rides a script instead of physics, with everything the
// camera rig reads from a vehicle.
class ScriptedRide : public game::CameraVehicle {
public:
    // The tilting model, which may be null; Update then skips the pitch. The other references are
    // points the interface hands out.
    engine::Ref<Transform> view;
    engine::Ref<Transform> root;
    engine::Ref<Transform> head;
    engine::Ref<Transform> baseView;

    float CurrentSpeed() const override { return speed_; }
    // Metres per second to kilometres per hour; the top speed of 24 gives 86.4.
    float SpeedInHour() const override { return speed_ * 3.6f; }
    float FollowSize() const override { return 2.2f; }
    bool HasRigidbody() const override { return true; }
    Vector3 WorldBoundsCenter() const override {
        // Measured from the bike's root, not the tilting model, so the centre stays steady 0.6 m
        // above the ground during a wheelie.
        return transform().TransformPoint(Vector3(0.0f, 0.6f, 0.0f));
    }
    const std::string& VehicleName() const override { return name_; }
    Transform* FirstBaseView() const override { return baseView.get(); }
    Transform* FirstPersonCameraPos() const override { return head.get(); }
    Transform* FirstPersonCameraPosTwo() const override { return nullptr; }
    float Cam01() const override { return -4.5f; }
    float Cam002() const override { return -2.6f; }
    game::CameraWheelie Wheelie() const override {
        game::CameraWheelie wheelie;
        // One value feeds both fields, running from 0 to 0.6. It is the same value that pitches
        // the model, so what the rig reads and what is seen stay in step.
        wheelie.Map = map_;
        wheelie.MapAngle = map_;
        wheelie.View = view.get();
        wheelie.Root = root.get();
        return wheelie;
    }
    engine::Event<>& OnConnectTrailer() override { return trailer_; }
    engine::Event<>& AfterResetVehicleAction() override { return reset_; }

    void Update() override {
        const float dt = engine::Time::deltaTime();
        const float time = engine::Time::time();
        speed_ = Mathf::Min(kTopSpeed, speed_ + kAcceleration * dt);
        // Uses the speed just updated in this frame, along the root's forward axis, which the
        // wheelie doesn't tilt.
        transform().SetPosition(transform().position() + transform().forward() * speed_ * dt);
        const bool inWheelie = time > kWheelieStart && time < kWheelieEnd;
        // Moves at 0.8 per second, so rising to 0.6 or falling back takes 0.75 s. The fall begins
        // at 9 s and is over at about 9.75 s.
        map_ = Mathf::MoveTowards(map_, inWheelie ? 0.6f : 0.0f, 0.8f * dt);
        if (Transform* pitched = view.get()) {
            // Dividing by 0.6 scales the value to 0..1: 0.3 gives -19 degrees and 0.6 gives -38. A
            // negative pitch raises the front. The 0.6 must match the target above.
            pitched->SetLocalRotation(engine::Euler(-kWheeliePitch * map_ / 0.6f, 0.0f, 0.0f));
        }
    }

private:
    std::string name_ = "Bike";
    float speed_ = 0.0f;
    float map_ = 0.0f;
    engine::Event<> trailer_;
    engine::Event<> reset_;
};

// Once a second: which view, where the camera sits and how wide it sees.
class RideLog : public engine::Behaviour {
public:
    engine::Ref<game::CameraController> rig;

    void LateUpdate() override {
        game::CameraController* watched = rig.get();
        const int second = Mathf::FloorToInt(engine::Time::time());
        // Leaves before the second is recorded, so if the rig isn't ready yet, the line is still
        // written later in the same second. A slow frame that jumps from 1.9 to 3.1 s logs second
        // 3 and skips 2.
        if (watched == nullptr || second == lastSecond_ ||
            watched->CameraParentTransform.get() == nullptr) {
            return;
        }
        lastSecond_ = second;
        // Relative to the camera parent's own parent, which keeps the numbers readable while the
        // bike rides away; the yaw comes from world angles.
        const Vector3 local = watched->CameraParentTransform->localPosition();
        const Vector3 angles = watched->transform().eulerAngles();
        const engine::VirtualCamera* lens = watched->VirtualCamera.get();
        engine::Log::Info(
            "ride t={}s view={} camera=({:.2f}, {:.2f}, {:.2f}) yaw={:.1f} fov={:.1f}", second,
            watched->ActivePresetIndex, local.x, local.y, local.z, angles.y,
            lens != nullptr ? lens->lens.fieldOfView : 0.0f);
    }

private:
    // Starts at -1 so that second 0 is logged too.
    int lastSecond_ = -1;
};

Transform& Part(const char* name, Transform& parent, std::shared_ptr<engine::Mesh> mesh,
                std::shared_ptr<engine::Material> material, Vector3 position,
                Vector3 angles = Vector3(0.0f)) {
    GameObject* part = GameObject::Create(name);
    // Set before the local position and rotation, so both are read in the parent's space.
    part->transform().SetParent(&parent, false);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalRotation(engine::Euler(angles));
    // A null mesh makes a bare transform, which is how Empty uses this function.
    if (mesh != nullptr) {
        part->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    }
    return part->transform();
}

Transform& Empty(const char* name, Transform& parent, Vector3 position) {
    return Part(name, parent, nullptr, nullptr, position);
}

// The visible motorcycle pivots about the rear wheel's contact, as a wheelie does.
Transform& BuildBikeModel(Transform& bike) {
    // The pivot lies 0.7 behind the bike's origin and the parts are placed relative to it, so the
    // wheels at z 0 and 1.4 straddle the origin evenly. At 38 degrees the point under the front
    // wheel rises by 1.4 * sin 38, about 0.86 m, while the rear contact stays put.
    Transform& pivot = Empty("View", bike, Vector3(0.0f, 0.0f, -0.7f));
    auto tyre = Paint(Color{0.08f, 0.08f, 0.09f, 1.0f});
    auto body = Paint(Color{0.85f, 0.12f, 0.1f, 1.0f});
    auto metal = Paint(Color{0.7f, 0.7f, 0.72f, 1.0f});
    // Rolls a cylinder's upright axis onto x to make an axle. The wheel radius equals the centre
    // height of 0.33, so the tyres touch the ground.
    const Vector3 sideways(0.0f, 0.0f, 90.0f);
    Part("RearWheel", pivot, ProceduralMeshes::Cylinder(0.33f, 0.18f), tyre, {0.0f, 0.33f, 0.0f},
         sideways);
    Part("FrontWheel", pivot, ProceduralMeshes::Cylinder(0.33f, 0.14f), tyre, {0.0f, 0.33f, 1.4f},
         sideways);
    Part("Frame", pivot, ProceduralMeshes::Box({0.28f, 0.35f, 1.1f}), body, {0.0f, 0.75f, 0.7f});
    Part("Tank", pivot, ProceduralMeshes::RoundedBox({0.34f, 0.25f, 0.5f}, 0.08f), body,
         {0.0f, 1.0f, 0.95f});
    Part("Seat", pivot, ProceduralMeshes::Box({0.26f, 0.1f, 0.55f}), tyre, {0.0f, 0.95f, 0.45f});
    Part("Forks", pivot, ProceduralMeshes::Box({0.08f, 0.8f, 0.08f}), metal, {0.0f, 0.72f, 1.3f},
         {-20.0f, 0.0f, 0.0f});
    Part("Bars", pivot, ProceduralMeshes::Box({0.7f, 0.05f, 0.05f}), metal, {0.0f, 1.15f, 1.2f});
    return pivot;
}

ScriptedRide* BuildBike(Vector3 start) {
    GameObject* bike = GameObject::Create("Bike");
    bike->transform().SetPosition(start);
    auto* ride = bike->AddComponent<ScriptedRide>();
    Transform& model = BuildBikeModel(bike->transform());
    ride->view = &model;
    // Looked up by name, so it must match the part called Frame in BuildBikeModel. Being part of
    // the model, this point tilts with it.
    ride->baseView = model.Find("Frame");
    // Root and the head point hang from the bike rather than the model, so they keep level in a
    // wheelie.
    ride->root = &Empty("Root", bike->transform(), Vector3(0.0f));
    ride->head = &Empty("FirstPersonCameraPos", bike->transform(), Vector3(0.0f, 1.45f, -0.15f));
    return ride;
}

// The rider's head point and its two seats: child 1 on a motorcycle, 2 in a car.
Transform& BuildSeats(Transform& bike) {
    Transform& seats = Empty("Seats", bike, Vector3(0.0f));
    // Creation order sets the child indexes: CarRoot takes 0, so the bike seat becomes 1 and the
    // car seat 2. Adding a child before them would shift both. The bike seat repeats the head
    // position from BuildBike.
    Transform& carRoot = Empty("CarRoot", seats, Vector3(0.0f));
    Empty("BikeSeat", seats, Vector3(0.0f, 1.45f, -0.15f));
    Empty("CarSeat", seats, Vector3(-0.4f, 1.1f, 0.2f));
    return carRoot;
}

void AddWall(const char* name, Vector3 centre, Vector3 size,
             std::shared_ptr<engine::Material> look) {
    GameObject* wall = GameObject::Create(name);
    wall->transform().SetPosition(centre);
    wall->AddComponent<engine::MeshRenderer>(ProceduralMeshes::Box(size), std::move(look));
    // The collider takes the same size as the mesh, so the wall stops things where it is seen. The
    // ground and road get no collider.
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
}

void AddTrack() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Euler(45.0f, 35.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->shadows = engine::LightShadows::Soft;

    auto ground = Paint(engine::Colors::white);
    ground->SetMainTexture(ProceduralTextures::Checker(256, 8, Color{0.55f, 0.58f, 0.52f, 1.0f},
                                                       Color{0.40f, 0.44f, 0.38f, 1.0f}));
    // Repeats the texture 20 by 80 times over 80 by 420 m, so one tile covers 4 by 5.25 m.
    ground->SetTextureScale("_MainTex", {20.0f, 80.0f});
    GameObject* field = GameObject::Create("Ground");
    field->transform().SetPosition(Vector3(0.0f, 0.0f, 180.0f));
    field->AddComponent<engine::MeshRenderer>(ProceduralMeshes::Plane(80.0f, 420.0f), ground);

    auto road = Paint(engine::Colors::white);
    road->SetMainTexture(ProceduralTextures::Asphalt(256, 2, 3));
    road->SetTextureScale("_MainTex", {1.0f, 60.0f});
    GameObject* lane = GameObject::Create("Road");
    // Raised 1 cm so the road doesn't flicker against the ground at the same height. It runs from
    // z -30 to 390; the bike covers 115 m by 9.6 s and reaches the end after about 21 s.
    lane->transform().SetPosition(Vector3(0.0f, 0.01f, 180.0f));
    lane->AddComponent<engine::MeshRenderer>(ProceduralMeshes::Plane(6.0f, 420.0f), road);

    auto brick = Paint(engine::Colors::white);
    brick->SetMainTexture(ProceduralTextures::Brick(256, 8, 4, Color{0.62f, 0.27f, 0.2f, 1.0f},
                                                    Color{0.75f, 0.73f, 0.68f, 1.0f}, 5));
    brick->SetTextureScale("_MainTex", {4.0f, 1.0f});
    // Its front face is at z -2.0, and the rear tyre reaches back to -1.03 at the start, which
    // leaves just under a metre behind the bike.
    AddWall("Start Wall", Vector3(0.0f, 1.5f, -2.2f), Vector3(12.0f, 3.0f, 0.4f), brick);
    // The side walls span z 0 to 240, so the bike passes their end after about 14.8 s. Their inner
    // faces at x 4.3 leave 1.3 m beside the 6 m road.
    AddWall("Left Wall", Vector3(-4.5f, 1.0f, 120.0f), Vector3(0.4f, 2.0f, 240.0f), brick);
    AddWall("Right Wall", Vector3(4.5f, 1.0f, 120.0f), Vector3(0.4f, 2.0f, 240.0f), brick);
}

}  // namespace

void BuildCameraTestScene(engine::Scene&) {
    AddTrack();
    ScriptedRide* bike = BuildBike(Vector3(0.0f));
    Transform& carRoot = BuildSeats(bike->transform());
    // Creates the rig from its template; the template itself stays unconnected, and the references
    // below go to this instance.
    GameObject* rigObject = engine::Object::Instantiate(VehicleCameraRigTemplate());
    auto* rig = rigObject->GetComponent<game::CameraController>();
    rig->CarRoot = &carRoot;
    rig->TargetVehicle = bike;
    GameObject::Create("Ride Log")->AddComponent<RideLog>()->rig = rig;
}

}  // namespace content
