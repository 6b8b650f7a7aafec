// Cost of one fixed physics step of 100 four-wheel rigs cruising on a flat
// ground, with our wheel colliders and, as a peer, with Bullet's own raycast
// vehicle in a bare Bullet world. CompareStep times both, step by step, and
// reports the medians, the cost per wheel and the ratio ours / peer.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// Drives the same 10 by 10 grid of rigs in two separate worlds, which share these constants, the
// start places and the torque rule so that their loads stay comparable. Each scene's constructor
// builds its world and runs 50 steps, one simulated second, before anything is timed. Both scenes
// offer Step and MeanSpeed, which lets the timing templates take either one. StepOf times a scene
// alone, while CompareStep keeps both alive and alternates between them.
constexpr int kRigsPerSide = 10;
constexpr int kWheelsPerRig = 4;
constexpr int kWheels = kRigsPerSide * kRigsPerSide * kWheelsPerRig;
constexpr float kSpacing = 8.0f;
constexpr float kGroundSize = 4000.0f;
constexpr float kCruiseSpeed = 8.0f;
constexpr float kStep = 0.02f;
constexpr float kRigMass = 1000.0f;
constexpr float kWheelRadius = 0.35f;
constexpr float kDriveTorque = 300.0f;
const engine::Vector3 kChassisSize(1.8f, 0.5f, 4.0f);
const float kAxleX[2] = {-0.8f, 0.8f};
const float kAxleZ[2] = {1.4f, -1.4f};

// A flat heightfield under both worlds: triangles keep ray casts exact far
// from the origin, where a huge box would not.
const std::vector<float> kFlatHeights(4, 0.0f);

// Turns an index into a grid cell, with the rows and columns running from -5 to 4. Index 0 lands
// at x = -40, z = -1040 and index 99 at x = 32, z = -968. The shift by a quarter of the ground's
// size leaves more room ahead, as the rigs drive towards +z.
engine::Vector3 RigStart(int index) {
    const float row = static_cast<float>(index / kRigsPerSide) - kRigsPerSide / 2;
    const float column = static_cast<float>(index % kRigsPerSide) - kRigsPerSide / 2;
    return engine::Vector3(column * kSpacing, 0.6f, row * kSpacing - kGroundSize / 4);
}

// An on-off governor: full torque below the cruise speed, none at or above it, and no braking.
// Both scenes must use it, or the two loads would drift apart.
float CruiseTorque(float forwardSpeed) {
    return forwardSpeed < kCruiseSpeed ? kDriveTorque : 0.0f;
}

class Cruise : public engine::Behaviour {
public:
    void Awake() override {
        body_ = GetComponent<engine::Rigidbody>();
        wheels_ = GetComponentsInChildren<engine::WheelCollider>();
    }
    // Only the velocity along the rig's own forward axis counts, so sliding sideways doesn't cut
    // the torque.
    void FixedUpdate() override {
        const float speed = engine::Dot(body_->velocity(), transform().forward());
        for (auto* wheel : wheels_) {
            wheel->SetMotorTorque(CruiseTorque(speed));
        }
    }

private:
    engine::Rigidbody* body_ = nullptr;
    std::vector<engine::WheelCollider*> wheels_;
};

class OurScene {
public:
    OurScene() {
        engine::Log::SetConsoleEnabled(false);
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // Centres the ground on the origin, where Bullet's heightfield is centred too, so that
        // RigStart fits both worlds.
        ground->transform().SetPosition(engine::Vector3(-kGroundSize / 2, 0, -kGroundSize / 2));
        ground->AddComponent<engine::TerrainCollider>()->SetHeights(2, 2, kFlatHeights, kGroundSize,
                                                                    kGroundSize);
        for (int i = 0; i < kRigsPerSide * kRigsPerSide; ++i) {
            BuildRig(RigStart(i));
        }
        for (int i = 0; i < 50; ++i) {
            Step();
        }
    }

    // Covers a whole engine frame, with the Cruise hooks in it, rather than the physics solver
    // alone.
    void Step() { runtime_.RunFrame(kStep); }

    // Shows that the rigs really drive (and are not, say, stuck or fallen).
    float MeanSpeed() const {
        float sum = 0.0f;
        // The ground has no Rigidbody and the peer's bodies are plain Bullet objects, so this
        // finds just the rigs.
        const auto bodies = engine::Object::FindObjectsOfType<engine::Rigidbody>();
        for (const engine::Rigidbody* body : bodies) {
            sum += engine::Dot(body->velocity(), body->transform().forward());
        }
        return sum / static_cast<float>(bodies.size());
    }

private:
    static void BuildRig(engine::Vector3 position) {
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        rig->transform().SetPosition(position);
        rig->AddComponent<engine::BoxCollider>()->SetSize(kChassisSize);
        rig->AddComponent<engine::Rigidbody>()->SetMass(kRigMass);
        for (float x : kAxleX) {
            for (float z : kAxleZ) {
                engine::GameObject* mount = engine::GameObject::Create("Wheel");
                mount->transform().SetParent(&rig->transform(), false);
                mount->transform().SetLocalPosition(engine::Vector3(x, 0, z));
                mount->AddComponent<engine::WheelCollider>()->SetRadius(kWheelRadius);
            }
        }
        // Added last, since Awake looks up the body and the wheels on the children and keeps the
        // pointers.
        rig->AddComponent<Cruise>();
    }

    // As a member it is constructed before the constructor's body runs, so the runtime exists by
    // the time the first GameObject is created.
    engine::Runtime runtime_;
};

// The same rigs on Bullet's raycast vehicle, tuned to about the same
// suspension: stiffness and damping there are per unit of sprung mass.
class PeerScene {
public:
    // Bullet keeps the pointer to the heights without copying them, so kFlatHeights must outlive
    // the shape. It also centres the shape between the minimum and maximum height, and the
    // symmetric range of -1 to 1 puts the flat surface at y = 0.
    PeerScene()
        : ground_(2, 2, kFlatHeights.data(), 1.0f, -1.0f, 1.0f, 1, PHY_FLOAT, false),
          chassis_(btVector3(kChassisSize.x / 2, kChassisSize.y / 2, kChassisSize.z / 2)),
          raycaster_(&world_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        // Two by two samples make a single cell of 1 by 1, which the scaling stretches to the full
        // ground size.
        ground_.setLocalScaling(btVector3(kGroundSize, 1.0f, kGroundSize));
        groundBody_ = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &ground_));
        world_.addRigidBody(groundBody_.get());
        for (int i = 0; i < kRigsPerSide * kRigsPerSide; ++i) {
            BuildRig(RigStart(i));
        }
        for (int i = 0; i < 50; ++i) {
            Step();
        }
    }

    // The world holds plain pointers to the vehicles and bodies, and these members are destroyed
    // before world_ is. They must be taken out first, or the world would be left with dangling
    // pointers.
    ~PeerScene() {
        for (auto& vehicle : vehicles_) {
            world_.removeAction(vehicle.get());
        }
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
        world_.removeRigidBody(groundBody_.get());
    }

    void Step() {
        for (auto& vehicle : vehicles_) {
            const float speed = vehicle->getCurrentSpeedKmHour() / 3.6f;
            for (int wheel = 0; wheel < kWheelsPerRig; ++wheel) {
                // Bullet wants a force at the contact, so the torque is divided by the radius: 300
                // / 0.35 is about 857 per wheel.
                vehicle->applyEngineForce(CruiseTorque(speed) / kWheelRadius, wheel);
            }
        }
        // With zero substeps Bullet advances once by exactly the time passed in, with no
        // accumulator or interpolation, so each call does one step's work.
        world_.stepSimulation(kStep, 0, kStep);
    }

    float MeanSpeed() const {
        float sum = 0.0f;
        for (const auto& vehicle : vehicles_) {
            sum += vehicle->getCurrentSpeedKmHour() / 3.6f;
        }
        return sum / static_cast<float>(vehicles_.size());
    }

private:
    void BuildRig(engine::Vector3 position) {
        btVector3 inertia;
        chassis_.calculateLocalInertia(kRigMass, inertia);
        btTransform start(btQuaternion::getIdentity(),
                          btVector3(position.x, position.y, position.z));
        bodies_.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(kRigMass, nullptr, &chassis_, inertia)));
        btRigidBody& body = *bodies_.back();
        body.setWorldTransform(start);
        // A sleeping body would drop out of the simulation and make the peer look cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&body);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 35000.0f / (kRigMass / kWheelsPerRig);
        tuning.m_suspensionDamping = 4500.0f / (kRigMass / kWheelsPerRig);
        // Bullet damps compression and rebound separately; one value serves both here.
        tuning.m_suspensionCompression = tuning.m_suspensionDamping;
        tuning.m_frictionSlip = 1.0f;
        vehicles_.push_back(std::make_unique<btRaycastVehicle>(tuning, &body, &raycaster_));
        btRaycastVehicle& vehicle = *vehicles_.back();
        // The axis indices for right, up and forward: x, y and z.
        vehicle.setCoordinateSystem(0, 1, 2);
        for (float x : kAxleX) {
            for (float z : kAxleZ) {
                // The ray reaches the rest length plus the radius, 0.65 below a mount that starts
                // at 0.6, so the wheels touch the ground from the first step. An axle along -x
                // makes a positive engine force push towards +z.
                vehicle.addWheel(btVector3(x, 0, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                                 kWheelRadius, tuning, z > 0);
            }
        }
        // Registers the vehicle so that stepSimulation updates its suspension and wheel forces.
        world_.addAction(&vehicle);
    }

    // The declaration order matters: the world takes pointers to the four members above it, and
    // the raycaster takes one to the world. Destruction runs in reverse, so vehicles go before the
    // bodies they refer to.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btHeightfieldTerrainShape ground_;
    btBoxShape chassis_;
    btDefaultVehicleRaycaster raycaster_;
    std::unique_ptr<btRigidBody> groundBody_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
};

template <typename Scene>
void StepOf(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Step();
    }
    // The rate counts wheel steps per second, and inverting it gives seconds per wheel step. For
    // example, 1000 iterations in 2 s are 400,000 wheel steps, or 5 µs each.
    state.counters["per_wheel_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kWheels,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

template <typename Scene>
double Seconds(Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because nth_element reorders the samples. The list must not be empty; with an even
// count this is the upper of the two middle values, such as sorted element 500 of 1000.
double Median(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

void CompareStep(benchmark::State& state) {
    OurScene ours;
    PeerScene peer;
    std::vector<double> ourSamples;
    std::vector<double> peerSamples;
    for (auto _ : state) {
        // Stepping the two in turn lets a slow spell of the machine fall on both, and the medians
        // then discard single spikes.
        ourSamples.push_back(Seconds(ours));
        peerSamples.push_back(Seconds(peer));
    }
    const double ourMedian = Median(ourSamples);
    const double peerMedian = Median(peerSamples);
    state.counters["ours_median_ms"] = ourMedian * 1e3;
    state.counters["peer_median_ms"] = peerMedian * 1e3;
    state.counters["ours_per_wheel_us"] = ourMedian * 1e6 / kWheels;
    // Below 1 means that our step is the faster one.
    state.counters["ratio"] = ourMedian / peerMedian;
    // The ratio means something only if both speeds are similar and near kCruiseSpeed.
    state.counters["ours_speed"] = ours.MeanSpeed();
    state.counters["peer_speed"] = peer.MeanSpeed();
}

BENCHMARK(StepOf<OurScene>)->Name("OurWheelsStep")->Unit(benchmark::kMillisecond);
BENCHMARK(StepOf<PeerScene>)->Name("PeerRaycastVehicleStep")->Unit(benchmark::kMillisecond);
// The fixed count gives both medians 1000 samples and covers 20 simulated seconds, some 160 m at
// cruise speed, well within the ground.
BENCHMARK(CompareStep)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
