/*
 * Builds two humanoids that exercise the animator and the limb IK together. The walker's Speed
 * parameter comes from a repeating time curve while its right hand is drawn to a moving ball; the
 * rider holds a riding pose through markers fixed to the motorcycle. The builder functions wire
 * everything once, and after that the two small behaviours change values from the engine clock on
 * every Update. IK targets and bend goals are kept as transform pointers, so the objects they
 * point to have to outlive the IK component's use of them.
 */
#include "content/scenes/AnimTestScene.h"

#include "content/art/HumanoidFigure.h"
#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <memory>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mathf;
using engine::Vector3;

// Speed in metres per second at each corner of the cycle: idle, walk, run,
// back to idle; the blend in the controller picks the clips.
class LocomotionCycle : public engine::Behaviour {
public:
    void Update() override {
        // Wraps the running clock into one cycle, so 27 s is treated as 3 s.
        const float t = Mathf::Repeat(engine::Time::time(), anim_test_scene::kCycleSeconds);
        // Looks up the Animator on this same object without a null check, so the component has to
        // be added beside one.
        GetComponent<engine::Animator>()->SetFloat("Speed", SpeedAt(t));
    }

private:
    static float SpeedAt(float t) {
        struct Corner {
            float time;
            float speed;
        };
        // Times must rise, since the search below takes the first corner not before t. The curve
        // rests for 3 s, walks at 1.4 from 4 to 7 s, runs at 5.0 from 8 to 10.5 s and slows to
        // rest at 12 s.
        static constexpr std::array<Corner, 7> kCorners{{{0.0f, 0.0f},
                                                         {3.0f, 0.0f},
                                                         {4.0f, 1.4f},
                                                         {7.0f, 1.4f},
                                                         {8.0f, 5.0f},
                                                         {10.5f, 5.0f},
                                                         {12.0f, 0.0f}}};
        // Starts at 1 because each segment needs the corner before it. For t = 3.5 the segment
        // runs from 3 to 4 s, along is 0.5 and the speed is 0.7.
        for (size_t i = 1; i < kCorners.size(); ++i) {
            if (t <= kCorners[i].time) {
                const float along = Mathf::InverseLerp(kCorners[i - 1].time, kCorners[i].time, t);
                return Mathf::Lerp(kCorners[i - 1].speed, kCorners[i].speed, along);
            }
        }
        // Covers a t past the last corner. The last corner time equals kCycleSeconds; if that
        // constant grew to 15, the extra 3 s would idle here.
        return 0.0f;
    }
};

// Circles a point in a vertical plane, a target for a reaching hand.
class CirclingTarget : public engine::Behaviour {
public:
    // A world position, because Update writes it with SetPosition rather than the local setter.
    Vector3 center{0.0f};
    float radius = 0.2f;
    // A quarter turn per second makes one circle last 4 s.
    float turnsPerSecond = 0.25f;

    void Update() override {
        // Derived from absolute time instead of summed per frame, so the frame rate can't make the
        // circle drift. At time 0 the point sits on the +x side of the centre.
        const float angle = 2.0f * Mathf::PI * turnsPerSecond * engine::Time::time();
        transform().SetPosition(
            center + Vector3{Mathf::Cos(angle) * radius, Mathf::Sin(angle) * radius, 0.0f});
    }
};

GameObject* AddShape(const char* name, std::shared_ptr<engine::Mesh> mesh, Color color,
                     Vector3 position, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    // Parenting comes first, so the position set next is read in the parent's space. Without a
    // parent it is the world position.
    object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(position);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), Paint(color));
    return object;
}

// A transform with no renderer, so it stays invisible. Being a child of the given parent, it moves
// along with it, and callers store its address as an IK target or bend goal.
engine::Transform& AddMarker(const char* name, engine::Transform& parent, Vector3 localPosition) {
    GameObject* marker = GameObject::Create(name);
    marker->transform().SetParent(&parent, false);
    marker->transform().SetLocalPosition(localPosition);
    return marker->transform();
}

void AddCameraLightAndGround() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(anim_test_scene::kCameraPosition);
    camera->transform().LookAt(anim_test_scene::kCameraTarget);
    camera->AddComponent<engine::Camera>()->fieldOfView = anim_test_scene::kCameraFieldOfView;

    GameObject* sun = GameObject::Create("Sun");
    // A pitch of 45 degrees points the light down, and a yaw of 150 sends it towards -z, so it
    // falls on the front of the walker, which faces +z.
    sun->transform().SetRotation(engine::Euler(45.0f, 150.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->shadows = engine::LightShadows::Soft;

    AddShape("Ground", ProceduralMeshes::Plane(30.0f, 30.0f), Color{0.45f, 0.5f, 0.44f, 1.0f},
             Vector3{0.0f});
}

void AddWalker() {
    HumanoidLook look;
    look.shirt = anim_test_scene::kWalkerShirt;
    GameObject* walker = HumanoidFigure::Create("Walker", look);
    auto* animator = walker->AddComponent<engine::Animator>();
    // LocomotionCycle writes the Speed parameter of this controller, so the Animator is added and
    // loaded before it.
    animator->LoadController("humanoid");
    walker->AddComponent<LocomotionCycle>();

    // The ball circles in front of the right shoulder; the elbow bends out and down.
    engine::Transform& root = walker->transform();
    GameObject* ball = AddShape("Reach Target", ProceduralMeshes::Sphere(0.05f),
                                Color{0.95f, 0.8f, 0.1f, 1.0f}, Vector3{0.0f});
    auto* circling = ball->AddComponent<CirclingTarget>();
    // With the default radius of 0.2 the ball moves between 1.1 and 1.5 m high and x 0.12 to 0.52,
    // at a constant 0.42 m in front. It has no parent, so these world numbers fit only while the
    // walker stands at the origin.
    circling->center = {0.32f, 1.3f, 0.42f};
    auto* ik = walker->AddComponent<engine::BipedIK>();
    ik->effector(engine::BipedIK::Effector::RightHand).target = &ball->transform();
    ik->effector(engine::BipedIK::Effector::RightHand).positionWeight = 1.0f;
    // A hand position alone leaves the elbow free to swing around the line from shoulder to hand;
    // the goal picks a side. Unlike the ball, this marker is a child of the walker and follows it.
    ik->chain(engine::Limb::RightArm).bendGoal =
        &AddMarker("Right Elbow Goal", root, {0.7f, 0.9f, 0.0f});
    ik->chain(engine::Limb::RightArm).bendGoalWeight = 0.8f;
    ik->chain(engine::Limb::RightArm).reach = 0.5f;
}

// A motorcycle in boxes and wheels, ridden along +x: where the rider's hands,
// feet and seat go.
engine::Transform& AddMotorcycle(Vector3 position) {
    GameObject* bike = GameObject::Create("Motorcycle");
    bike->transform().SetPosition(position);
    // Turns the frame's own +z onto world +x. The child positions below are in frame space, with z
    // forward and x sideways, so the front wheel at z 0.7 ends up at world x -1.9 + 0.7 = -1.2.
    bike->transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    engine::Transform* frame = &bike->transform();
    const Color tyre{0.08f, 0.08f, 0.09f, 1.0f};
    const Color paint{0.1f, 0.35f, 0.75f, 1.0f};
    const Color metal{0.6f, 0.6f, 0.62f, 1.0f};
    for (const float z : {-0.7f, 0.7f}) {
        GameObject* wheel =
            AddShape("Wheel", ProceduralMeshes::Torus(0.25f, 0.08f), tyre, {0.0f, 0.33f, z}, frame);
        // Rolls the torus so its axis lies along x, the axle. Its two sizes, 0.25 and 0.08, add up
        // to the centre height of 0.33, which sets the tyre on the ground.
        wheel->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 90.0f));
    }
    AddShape("Tank", ProceduralMeshes::RoundedBox({0.3f, 0.22f, 0.5f}, 0.08f), paint,
             {0.0f, 0.82f, 0.3f}, frame);
    AddShape("Seat", ProceduralMeshes::RoundedBox({0.28f, 0.1f, 0.55f}, 0.04f), tyre,
             {0.0f, 0.8f, -0.2f}, frame);
    AddShape("Engine", ProceduralMeshes::RoundedBox({0.3f, 0.3f, 0.45f}, 0.06f), metal,
             {0.0f, 0.5f, 0.1f}, frame);
    AddShape("Tail", ProceduralMeshes::RoundedBox({0.22f, 0.12f, 0.4f}, 0.04f), paint,
             {0.0f, 0.84f, -0.6f}, frame);
    GameObject* fork = AddShape("Fork", ProceduralMeshes::Cylinder(0.03f, 0.75f), metal,
                                {0.0f, 0.68f, 0.62f}, frame);
    // Leans the top back towards the rider. Half the length, 0.375, at 25 degrees moves the top up
    // 0.34 and back 0.16, to about y 1.02 and z 0.46, where the handlebar is.
    fork->transform().SetLocalRotation(engine::Euler(-25.0f, 0.0f, 0.0f));
    GameObject* bar = AddShape("Handlebar", ProceduralMeshes::Cylinder(0.018f, 0.7f), metal,
                               {0.0f, 1.02f, 0.47f}, frame);
    // Lays the cylinder sideways. It is 0.7 long, so it ends at x 0.35 either way, just outside
    // the hand grips at 0.32.
    bar->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 90.0f));
    return *frame;
}

void AddRider() {
    engine::Transform& bike = AddMotorcycle(anim_test_scene::kMotorcyclePosition);
    HumanoidLook look;
    look.shirt = anim_test_scene::kRiderShirt;
    look.trousers = Color{0.2f, 0.2f, 0.22f, 1.0f};
    GameObject* rider = HumanoidFigure::Create("Rider", look);
    // The rider shares the motorcycle's space with the markers below, so moving or turning the
    // bike carries body, targets and goals together.
    rider->transform().SetParent(&bike, false);
    rider->transform().SetLocalPosition({0.0f, 0.0f, -0.25f});
    auto* animator = rider->AddComponent<engine::Animator>();
    animator->LoadController("humanoid");
    // Uses the walker's controller with the Bike flag set; no LocomotionCycle is added, so nothing
    // here drives Speed.
    animator->SetBool("Bike", true);

    using Effector = engine::BipedIK::Effector;
    auto* ik = rider->AddComponent<engine::BipedIK>();
    // Creates a marker on the bike and gives it full position weight. The lambda captures by
    // reference, which is fine as it is called only within this function.
    const auto pin = [&](Effector effector, const char* name, Vector3 where) {
        ik->effector(effector).target = &AddMarker(name, bike, where);
        ik->effector(effector).positionWeight = 1.0f;
    };
    // The seat box is centred at 0.8 and 0.1 high, so its top is at 0.85 and the body point lies
    // 0.08 above that.
    pin(Effector::Body, "Seat Point", {0.0f, 0.93f, -0.3f});
    pin(Effector::LeftHand, "Left Grip", {-0.32f, 1.02f, 0.45f});
    pin(Effector::RightHand, "Right Grip", {0.32f, 1.02f, 0.45f});
    pin(Effector::LeftFoot, "Left Peg", {-0.2f, 0.38f, -0.12f});
    pin(Effector::RightFoot, "Right Peg", {0.2f, 0.38f, -0.12f});
    // Elbow goals sit far out to the sides, and the knee goals forward of the pegs, so the joints
    // fold outwards and forwards. Left and right mirror each other in x; change them in pairs.
    ik->chain(engine::Limb::LeftArm).bendGoal =
        &AddMarker("Left Elbow Goal", bike, {-0.8f, 0.8f, -0.1f});
    ik->chain(engine::Limb::RightArm).bendGoal =
        &AddMarker("Right Elbow Goal", bike, {0.8f, 0.8f, -0.1f});
    ik->chain(engine::Limb::LeftLeg).bendGoal =
        &AddMarker("Left Knee Goal", bike, {-0.5f, 0.7f, 0.6f});
    ik->chain(engine::Limb::RightLeg).bendGoal =
        &AddMarker("Right Knee Goal", bike, {0.5f, 0.7f, 0.6f});
    for (const engine::Limb limb : {engine::Limb::LeftArm, engine::Limb::RightArm,
                                    engine::Limb::LeftLeg, engine::Limb::RightLeg}) {
        ik->chain(limb).bendGoalWeight = 0.7f;
    }
}

}  // namespace

// The scene argument goes unused, as objects are made through GameObject::Create.
void BuildAnimTestScene(engine::Scene&) {
    AddCameraLightAndGround();
    AddWalker();
    AddRider();
}

}  // namespace content
