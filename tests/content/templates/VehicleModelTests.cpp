#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "game/vehicle/BikeController.h"
#include "support/HeadlessWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LodMeshRenderer.h"
#include "engine/render/MeshSimplifier.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kTriangleBudget = 20000;
// How far a wheel's drawing may sit from where its collider puts the wheel.
constexpr float kWheelPlaceTolerance = 0.04f;

// A vehicle standing on flat ground after it has settled on its springs.
class StandingVehicle {
public:
    explicit StandingVehicle(const engine::Template& made) {
        engine::Object::Instantiate(content::GroundDetectionTemplate());
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        vehicle =
            engine::Object::Instantiate(made, Vector3(0, 0.6f, 0), engine::Quaternions::identity);
        // Vehicles pose their wheels only while someone can see them.
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform().SetPositionAndRotation({6, 2, 0}, engine::LookRotation({-6, -1.5f, 0}));
        eye->AddComponent<engine::Camera>();
        world.StepSeconds(2.0);
    }

    Transform& Part(const char* name) const {
        Transform* found = FindDeep(vehicle->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : vehicle->transform();
    }

    Vector3 WheelCentre(const char* colliderName) const {
        Vector3 position;
        engine::Quaternion rotation;
        Part(colliderName)
            .gameObject()
            ->GetComponent<engine::WheelCollider>()
            ->GetWorldPose(position, rotation);
        return position;
    }

    int Triangles() const {
        int triangles = 0;
        for (const auto* renderer : vehicle->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            triangles += static_cast<int>(renderer->sharedMesh()->AllIndices().size() / 3);
        }
        return triangles;
    }

    testing_support::HeadlessWorld world;
    GameObject* vehicle = nullptr;

    static Transform* FindDeep(Transform& from, const char* name) {
        for (Transform* child : from.children()) {
            if (child->name() == name) {
                return child;
            }
            if (Transform* found = FindDeep(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
};

bool IsBelow(const Transform& part, const Transform& ancestor) {
    for (const Transform* at = part.parent(); at; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Turning the handlebar about its own up (what the controller does) carries
// the fork and the front wheel round the same axis: the wheel's axle turns by
// the bar's angle and the wheel stays on the axis' circle.
void ExpectHandlebarTurnsForkAndFrontWheel(const StandingVehicle& v) {
    Transform& handlebar = v.Part("Handlebar");
    Transform& fork = v.Part("FrontFork");
    Transform& wheel = v.Part("FrontWheelModel");
    EXPECT_TRUE(IsBelow(fork, handlebar));
    EXPECT_TRUE(IsBelow(wheel, fork));
    EXPECT_LT(engine::Distance(wheel.position(), v.WheelCentre("FrontWheel")), kWheelPlaceTolerance)
        << "the front wheel is drawn where its collider holds it";
    const Vector3 axis = handlebar.up();
    const Vector3 axleBefore = wheel.right();
    const Vector3 fromAxisBefore = wheel.position() - handlebar.position();
    handlebar.SetLocalRotation(handlebar.localRotation() *
                               engine::AngleAxis(25.0f, engine::Vectors::up));
    const Vector3 axleAfter = wheel.right();
    // The axle turned by the bar's angle about the steering axis...
    const auto flat = [&](Vector3 v3) {
        return engine::Normalized(v3 - axis * engine::Dot(v3, axis));
    };
    EXPECT_NEAR(engine::Angle(flat(axleBefore), flat(axleAfter)), 25.0f, 0.5f);
    // ...and the wheel kept its place on the axis.
    const Vector3 fromAxisAfter = wheel.position() - handlebar.position();
    EXPECT_NEAR(engine::Magnitude(fromAxisAfter), engine::Magnitude(fromAxisBefore), 1e-3f);
    // The steering axis leans back like a real one.
    EXPECT_LT(axis.z, -0.2f);
    EXPECT_GT(axis.y, 0.85f);
}

TEST(MotorcycleModel, TheHandlebarTurnsTheForkAndTheFrontWheel) {
    StandingVehicle motorcycle(content::MotorcycleTemplate());
    ExpectHandlebarTurnsForkAndFrontWheel(motorcycle);
}

TEST(BicycleModel, TheHandlebarTurnsTheForkAndTheFrontWheel) {
    StandingVehicle bicycle(content::BicycleTemplate());
    ExpectHandlebarTurnsForkAndFrontWheel(bicycle);
}

// Records what enters a trigger volume, as the workshop's zone will.
class EnteredColliders : public engine::Behaviour {
public:
    std::vector<std::string> names;
    void OnTriggerEnter(engine::Collider& other) override {
        names.push_back(other.gameObject()->name() + "@" +
                        std::to_string(other.gameObject()->layer()));
    }
};

// The workshop knows a motorcycle by its sensor: a trigger on layer 9 named "Collider-01" that
// rides with the bike into a zone.
TEST(MotorcycleModel, CarriesTheWorkshopSensorIntoATriggerZone) {
    StandingVehicle motorcycle(content::MotorcycleTemplate());
    Transform& sensor = motorcycle.Part("Collider-01");
    EXPECT_EQ(sensor.gameObject()->layer(), 9);
    ASSERT_TRUE(sensor.gameObject()->GetComponent<engine::BoxCollider>()->isTrigger());
    GameObject* zone = GameObject::Create("Oficina");
    zone->transform().SetPosition({0, 1, 4});
    auto* volume = zone->AddComponent<engine::BoxCollider>();
    volume->SetSize({6, 2, 2});
    volume->SetIsTrigger(true);
    auto* seen = zone->AddComponent<EnteredColliders>();
    auto* body = motorcycle.vehicle->GetComponent<engine::Rigidbody>();
    body->SetVelocity({0, 0, 8});
    motorcycle.world.StepSeconds(3.0);
    EXPECT_NE(std::find(seen->names.begin(), seen->names.end(), "Collider-01@9"), seen->names.end())
        << seen->names.size() << " entered; the bike is at z "
        << motorcycle.vehicle->transform().position().z;
}

TEST(BicycleModel, HasNoWorkshopSensor) {
    StandingVehicle bicycle(content::BicycleTemplate());
    EXPECT_EQ(StandingVehicle::FindDeep(bicycle.vehicle->transform(), "Collider-01"), nullptr);
}

// The swing arm carries the rear wheel: pitching the arm about its pivot moves
// the wheel on a circle round it, and at rest the wheel is where its collider is.
TEST(MotorcycleModel, TheSwingArmPivotsWithTheRearWheel) {
    StandingVehicle v(content::MotorcycleTemplate());
    Transform& arm = v.Part("RearFork");
    Transform& wheel = v.Part("RearWheelModel");
    ASSERT_TRUE(IsBelow(wheel, arm));
    EXPECT_LT(engine::Distance(wheel.position(), v.WheelCentre("RearWheel")), kWheelPlaceTolerance);
    const Vector3 pivot = arm.position();
    const float armLength = engine::Distance(wheel.position(), pivot);
    EXPECT_GT(armLength, 0.4f) << "the pivot sits well ahead of the axle";
    const Vector3 before = wheel.position();
    // The arm reaches back from its pivot: pitching its nose down lifts the wheel.
    arm.SetLocalRotation(arm.localRotation() * engine::Euler(8.0f, 0, 0));
    EXPECT_NEAR(engine::Distance(wheel.position(), pivot), armLength, 1e-3f);
    EXPECT_GT(wheel.position().y - before.y, 0.05f) << "the arm swings the wheel up";
}

TEST(BicycleModel, TheRearWheelSitsInTheFrameAndTheCrankAtTheBottomBracket) {
    StandingVehicle v(content::BicycleTemplate());
    EXPECT_LT(engine::Distance(v.Part("RearWheelModel").position(), v.WheelCentre("RearWheel")),
              kWheelPlaceTolerance);
    const Transform& crank = v.Part("Crank");
    EXPECT_GT(crank.position().z, v.WheelCentre("RearWheel").z + 0.3f);
    EXPECT_LT(crank.position().z, v.WheelCentre("FrontWheel").z - 0.3f);
    EXPECT_LT(crank.position().y, v.WheelCentre("RearWheel").y)
        << "the bracket hangs below the axles";
}

// Each wheel's drawing turns with its collider's steering; the doors, the
// steering wheel and the needles are parts of their own.
TEST(CarModel, WheelsAreDrawnAtTheirCollidersAndTheMovingPartsStandAlone) {
    StandingVehicle v(content::CarTemplate());
    for (const char* name : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"}) {
        Transform& wheel = v.Part(name);
        Transform* tyre = wheel.Find("View/Tyre");
        ASSERT_NE(tyre, nullptr) << name;
        EXPECT_LT(engine::Distance(tyre->position(), v.WheelCentre(name)), kWheelPlaceTolerance)
            << name;
    }
    const Transform& body = v.Part("Body");
    for (const char* part :
         {"LeftDoor", "RightDoor", "SteeringWheel", "SpeedNeedle", "RpmNeedle"}) {
        const Transform& moving = v.Part(part);
        EXPECT_NE(moving.gameObject()->GetComponent<engine::MeshRenderer>(), nullptr) << part;
        EXPECT_FALSE(IsBelow(moving, body)) << part << " moves without the body";
    }
    // The left door hinges at its front edge, on the left.
    EXPECT_LT(v.Part("LeftDoor").localPosition().x, -0.8f);
    EXPECT_GT(v.Part("LeftDoor").localPosition().z, 0.5f);
    // The steering wheel sits in front of the driver's eyes.
    const Vector3 eyes = v.Part("FirstPersonCamera").position();
    const Vector3 steering = v.Part("SteeringWheel").position();
    EXPECT_NEAR(steering.x, eyes.x, 0.05f);
    EXPECT_GT(steering.z, eyes.z + 0.3f);
    EXPECT_LT(steering.y, eyes.y);
}

struct BudgetCase {
    const char* name;
    const engine::Template& (*made)();
};

class VehicleBudget : public testing::TestWithParam<BudgetCase> {};

TEST_P(VehicleBudget, TheWholeVehicleStaysWithinItsTriangles) {
    StandingVehicle v(GetParam().made());
    const int triangles = v.Triangles();
    EXPECT_LE(triangles, kTriangleBudget);
    EXPECT_GT(triangles, 2000) << "a vehicle in the game's style, not a box";
}

int TrianglesOf(const engine::Mesh& mesh) {
    return static_cast<int>(mesh.AllIndices().size() / 3);
}

// Coarser copies keep at least this share of a part's surface.
constexpr float kKeptSurface = 0.85f;

void ExpectFaithfulCopy(const engine::Mesh& copy, const engine::Mesh& mesh, const char* what,
                        const std::string& part) {
    EXPECT_EQ(copy.subMeshCount(), mesh.subMeshCount()) << what << " of " << part;
    EXPECT_LT(TrianglesOf(copy), TrianglesOf(mesh)) << what << " of " << part;
    EXPECT_GE(engine::MeshSimplifier::SurfaceArea(copy),
              kKeptSurface * engine::MeshSimplifier::SurfaceArea(mesh))
        << what << " of " << part;
}

// The parts cast their shadows from coarser copies with the same sub-meshes,
// and the larger ones are drawn from coarser copies from 30 m on; a part whose
// copy would lose its outline (thin tubes folded away) and the small parts
// (lamps, levers) keep their one mesh.
TEST_P(VehicleBudget, DrawsCoarserCopiesIntoTheShadowMapAndFromAfar) {
    StandingVehicle v(GetParam().made());
    GameObject* near = GameObject::Create("Near");
    near->transform().SetPosition({0, 1, -5});
    auto* nearCamera = near->AddComponent<engine::Camera>();
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({0, 1, -45});
    auto* farCamera = far->AddComponent<engine::Camera>();
    int drawn = 0;
    int cast = 0;
    int drawnFromAfar = 0;
    int farParts = 0;
    for (auto* renderer : v.vehicle->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Mesh& mesh = *renderer->sharedMesh();
        const std::string& part = renderer->gameObject()->name();
        drawn += TrianglesOf(mesh);
        const engine::Mesh* shadow = renderer->ShadowMeshForCamera(*nearCamera);
        cast += TrianglesOf(*shadow);
        if (shadow != &mesh) {
            ExpectFaithfulCopy(*shadow, mesh, "the shadow copy", part);
        }
        auto* lod = dynamic_cast<engine::LodMeshRenderer*>(renderer);
        const engine::Mesh* fromAfar = renderer->MeshForCamera(*farCamera);
        EXPECT_EQ(renderer->MeshForCamera(*nearCamera), &mesh) << part;
        drawnFromAfar += TrianglesOf(*fromAfar);
        if (!lod || !lod->farMesh()) {
            EXPECT_EQ(fromAfar, &mesh) << part;
            continue;
        }
        ++farParts;
        EXPECT_GE(TrianglesOf(mesh), 300) << part;
        EXPECT_EQ(fromAfar, lod->farMesh().get()) << part;
        ExpectFaithfulCopy(*fromAfar, mesh, "the far copy", part);
        // From afar the shadow map draws what the camera draws.
        EXPECT_EQ(renderer->ShadowMeshForCamera(*farCamera), fromAfar) << part;
    }
    EXPECT_LT(cast, drawn);
    // The bicycle is thin tubes, spokes and rims: no part of it keeps its
    // outline in a far copy.
    if (std::string(GetParam().name) == "Bicycle") {
        EXPECT_EQ(farParts, 0);
    } else {
        EXPECT_GE(farParts, 1);
        EXPECT_LT(drawnFromAfar, drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, VehicleBudget,
                         testing::Values(BudgetCase{"Motorcycle", &content::MotorcycleTemplate},
                                         BudgetCase{"Bicycle", &content::BicycleTemplate},
                                         BudgetCase{"Car", &content::CarTemplate}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
