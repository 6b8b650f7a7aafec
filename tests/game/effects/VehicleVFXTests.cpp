/*
 * Checks the effects component below a vehicle: which particles a collision plays, how often they
 * play, and how skid trails are lent to wheels and taken back. AttachEffects builds the component
 * with a template trail and a countable spark burst, then hangs it under a car from the rig. Tests
 * run some frames so it can start, then either raise the car's collision and backfire actions by
 * hand or drive the car through its controls. Results are read from particle counts and from the
 * trail pool. Where particles are expected, a camera is placed first, because effects depend on
 * the vehicle being seen.
 */
#include "../vehicle/VehicleTestRig.h"
#include "game/effects/CarVFX.h"
#include "game/effects/VehicleVFX.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace effects_tests {
namespace {

using engine::Vector3;
using vehicle_tests::CarOptions;
using vehicle_tests::VehicleTestRig;

// Short enough for tests to wait until a released trail has faded and gone back to the pool.
constexpr float kTrailSeconds = 1.0f;

// An effects object under the vehicle, set up inside one construction so it
// starts with its template trail and default effect in place.
template <typename Effects>
Effects* AttachEffects(engine::GameObject& vehicle, int maxTrails = 12) {
    Effects* made = nullptr;
    engine::GameObject* effects = engine::Object::Instantiate(engine::Template("effects", [&] {
        engine::GameObject* object = engine::GameObject::Create("Effects");
        made = object->AddComponent<Effects>();
        made->MaxTrails = maxTrails;
        engine::GameObject* skid = engine::GameObject::Create("SkidMark");
        skid->transform().SetParent(&object->transform(), false);
        auto* trail = skid->AddComponent<engine::TrailRenderer>();
        trail->time = kTrailSeconds;
        made->TrailRef = trail;
        engine::GameObject* sparks = engine::GameObject::Create("Sparks");
        sparks->transform().SetParent(&object->transform(), false);
        auto* system = sparks->AddComponent<engine::ParticleSystem>();
        // Nothing is emitted until the effects code plays the system. Each play is then a single
        // burst of 5, and the particles live 5 s, so particleCount() divided by 5 tells how many
        // times the effect was played. The very short duration lets one play end before the next
        // is due.
        system->playOnAwake = false;
        system->loop = false;
        system->rateOverTime = 0.0f;
        system->duration = 0.01f;
        system->startLifetime = 5.0f;
        system->bursts = {{0.0f, 5}};
        made->DefaultCollisionParticles = system;
        return object;
    }));
    // Tests run a frame after this call, so the vehicle is already above the effects by then and
    // can be found.
    effects->transform().SetParent(&vehicle.transform(), false);
    return made;
}

// A camera 12 m behind the vehicle, so that it counts as seen.
void WatchFromBehind(const engine::GameObject& vehicle) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    // The offset is in world axes, so it is behind a vehicle that faces +z. The forward vector is
    // the same offset reversed, which points the camera back at the vehicle.
    eye->transform().SetPosition(vehicle.transform().position() + Vector3(0, 3, -12));
    eye->transform().SetForward(engine::Normalized(Vector3(0, -3, 12)));
    eye->AddComponent<engine::Camera>();
}

// Makes a collision with one contact whose normal points along -z, like a wall met head-on by a
// vehicle driving towards +z. Tests pass it to the car's actions directly, so no physics contact
// is needed.
engine::Collision WallHit(Vector3 point, Vector3 relativeVelocity) {
    engine::Collision collision;
    collision.relativeVelocity = relativeVelocity;
    engine::ContactPoint contact;
    contact.point = point;
    contact.normal = {0, 0, -1};
    collision.contacts.push_back(contact);
    return collision;
}

TEST(VehicleVFX, WithoutAVehicleAboveItTheComponentLogsAndStandsDown) {
    testing_support::HeadlessWorld world;
    auto* lone = engine::GameObject::Create("LoneEffects")->AddComponent<game::VehicleVFX>();
    world.Step();
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Error, "[LoneEffects] VehicleVFX without VehicleController in parent"));
    EXPECT_FALSE(lone->enabled());
}

TEST(VehicleVFX, EngineEffectsOnAVehicleThatIsNoCarLogAndStandDown) {
    VehicleTestRig rig;
    // A plain vehicle, not a car: CarVFX must refuse it even though it does have a vehicle above
    // it. The name in the logged message is the one AttachEffects gives the object.
    game::VehicleController* vehicle = rig.AddVehicle();
    auto* effects = AttachEffects<game::CarVFX>(*vehicle->gameObject());
    rig.Steps(1);
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Error,
                                           "[Effects] VehicleVFX without VehicleController"));
    EXPECT_FALSE(effects->enabled());
}

TEST(VehicleVFX, ACollisionPicksTheFirstEffectWhoseLayersAndSpeedsMatch) {
    testing_support::HeadlessWorld world;
    auto* effects = engine::GameObject::Create("Effects")->AddComponent<game::VehicleVFX>();
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"Default", "SoftWall", "HardWall", "Car"}) {
        systems.push_back(engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>());
    }
    effects->DefaultCollisionParticles = systems[0];
    // Each entry holds a system, a layer mask and a speed range, and the first match wins. The
    // lower bound belongs to the range and the upper does not: 5.0 on layer 0 goes to the second
    // entry, and 1000 falls through to the default. Layer 9 matches the third entry because its
    // bit, 1 << 9, is one of the two in the mask.
    effects->CollisionParticlesList = {
        {systems[1], 1 << 0, 0.0f, 5.0f},
        {systems[2], 1 << 0, 5.0f, 1000.0f},
        {systems[3], (1 << 8) | (1 << 9), 2.0f, 1000.0f},
    };
    struct Case {
        int layer;
        float magnitude;
        engine::ParticleSystem* expected;
    };
    for (const Case& c : std::vector<Case>{{0, 0.0f, systems[1]},
                                           {0, 4.99f, systems[1]},
                                           {0, 5.0f, systems[2]},
                                           {0, 999.0f, systems[2]},
                                           {0, 1000.0f, systems[0]},
                                           {9, 3.0f, systems[3]},
                                           {9, 1.0f, systems[0]},
                                           {4, 10.0f, systems[0]}}) {
        EXPECT_EQ(effects->GetParticlesForCollision(c.layer, c.magnitude), c.expected)
            << "layer " << c.layer << " at " << c.magnitude;
    }
}

TEST(VehicleVFX, TwoHitsCloserThanATenthOfASecondPlayOneEffect) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    WatchFromBehind(*car->gameObject());
    auto* effects = AttachEffects<game::VehicleVFX>(*car->gameObject());
    // Past the first visibility answer, which is kept for half a second.
    rig.Seconds(0.6f);
    engine::ParticleSystem* sparks = effects->DefaultCollisionParticles.get();
    const Vector3 wall = car->transform().position() + Vector3(0, 0.5f, 2.1f);
    const engine::Collision hit = WallHit(wall, {0, 0, -8});
    // Raised by hand, so the moment and the speed of the hit are exact.
    car->CollisionAction.Invoke(*car, hit);
    ASSERT_EQ(sparks->particleCount(), 5);
    EXPECT_LT(engine::Distance(sparks->transform().position(), wall), 1e-4f);
    rig.Steps(2);
    car->CollisionAction.Invoke(*car, hit);
    EXPECT_EQ(sparks->particleCount(), 5) << "0.04 s after the first";
    // The refused hit must not restart the wait. This third hit comes 0.12 s after the first but
    // just 0.08 s after the second, so it would be dropped if the time were counted from the
    // refused one.
    rig.Steps(4);
    car->CollisionAction.Invoke(*car, hit);
    EXPECT_EQ(sparks->particleCount(), 10) << "0.12 s after the first";
}

TEST(VehicleVFX, AnUprightVehicleTouchingTheRoadUnderItThrowsNoSparks) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    WatchFromBehind(*car->gameObject());
    auto* effects = AttachEffects<game::VehicleVFX>(*car->gameObject());
    rig.Seconds(0.6f);
    engine::ParticleSystem* sparks = effects->DefaultCollisionParticles.get();
    const Vector3 under = car->transform().position() + Vector3(0, 0.05f, 1.0f);
    // Straight up, straight down, and about 17 degrees off vertical: the direction's sign must not
    // matter, and a slightly sloping road still counts as road.
    for (const Vector3 normal : {Vector3(0, 1, 0), Vector3(0, -1, 0), Vector3(0.3f, 0.95f, 0)}) {
        engine::Collision road = WallHit(under, {0, -6, -20});
        road.contacts.front().normal = engine::Normalized(normal);
        car->CollisionAction.Invoke(*car, road);
        EXPECT_EQ(sparks->particleCount(), 0) << normal.x << " " << normal.y;
    }
    // Anything met from the side still sparks.
    engine::Collision wall = WallHit(under, {0, -6, -20});
    wall.contacts.push_back(wall.contacts.front());
    wall.contacts.back().normal = {0, 0, -1};
    // No time has passed since the road hits, so this also shows that a hit thrown out as road
    // does not start the tenth of a second between effects.
    car->CollisionAction.Invoke(*car, wall);
    EXPECT_EQ(sparks->particleCount(), 5);
}

TEST(VehicleVFX, ScrapingAStaticWallThrowsSparksFromOneMetrePerSecond) {
    for (const auto& [speed, sparks] :
         std::vector<std::pair<float, bool>>{{0.9f, false}, {1.1f, true}, {3.0f, true}}) {
        // A new world for each speed, so sparks from one case can't be counted in the next.
        VehicleTestRig rig;
        CarOptions floating;
        // Without wheels or gravity the car hangs in the air, and nothing but the velocity set
        // below moves it.
        floating.withWheels = false;
        floating.useGravity = false;
        floating.position = {0, 5, 0};
        game::CarController* car = rig.AddCar(floating);
        WatchFromBehind(*car->gameObject());
        auto* effects = AttachEffects<game::VehicleVFX>(*car->gameObject());
        for (int step = 0; step < 10; ++step) {
            // Set again before each step so that damping cannot pull the speed below the value
            // under test; 0.9 and 1.1 leave little room around the limit of 1.
            car->RB()->SetVelocity({0, 0, speed});
            rig.Steps(1);
        }
        ASSERT_NEAR(car->CurrentSpeed(), speed, 0.05f);
        // The contact is at the car's side and the relative velocity runs opposite to its travel,
        // as when it slides along a wall.
        car->CollisionStayAction.Invoke(
            *car, WallHit(car->transform().position() + Vector3(0.9f, 0.5f, 0), {0, 0, -speed}));
        EXPECT_EQ(effects->DefaultCollisionParticles->particleCount() > 0, sparks)
            << speed << " m/s";
    }
}

TEST(VehicleVFX, TheTrailPoolReusesFadedTrailsAndNeverGrowsPastItsCeiling) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    auto* effects = AttachEffects<game::VehicleVFX>(*car->gameObject(), 3);
    rig.Steps(1);
    // The template itself is switched off, so it draws no mark; the pool hands out other trails.
    EXPECT_FALSE(effects->TrailRef->gameObject()->activeSelf());
    std::vector<engine::TrailRenderer*> laid;
    for (int i = 0; i < 3; ++i) {
        laid.push_back(effects->GetTrail({0, 0, static_cast<float>(i)}));
        ASSERT_NE(laid.back(), nullptr);
    }
    EXPECT_EQ(effects->TrailCount(), 3);
    EXPECT_EQ(effects->GetTrail({0, 0, 9}), nullptr) << "every trail is being laid";
    // The order matters: laid[1] starts to fade before laid[2], which makes it the one to be taken
    // back when a fourth trail is asked for.
    effects->SetTrailAsFree(*laid[1]);
    effects->SetTrailAsFree(*laid[2]);
    // At the ceiling the trail that began fading first is laid again at once.
    EXPECT_EQ(effects->GetTrail({0, 0, 5}), laid[1]);
    EXPECT_EQ(effects->TrailCount(), 3);
    // Long enough for laid[2] to fade out. laid[1] is in use again and laid[0] was not released,
    // so exactly one trail is free.
    rig.Seconds(kTrailSeconds + 0.1f);
    ASSERT_EQ(effects->FreeTrails().size(), 1u);
    EXPECT_EQ(effects->FreeTrails().front().get(), laid[2]);
    EXPECT_FALSE(laid[2]->gameObject()->activeSelf());
    EXPECT_EQ(laid[2]->transform().parent(), effects->ParentForEffects());
    EXPECT_EQ(effects->GetTrail({0, 0, 6}), laid[2]);
    EXPECT_TRUE(laid[2]->gameObject()->activeSelf());
    EXPECT_EQ(effects->TrailCount(), 3);
}

TEST(VehicleVFX, ASlidingWheelLaysAMarkThatStaysAndTheHolderOutlivesTheVehicle) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    auto* effects = AttachEffects<game::VehicleVFX>(*car->gameObject());
    vehicle_tests::TestControl* control = VehicleTestRig::ControlOf(*car);
    rig.Steps(1);
    ASSERT_NE(effects->ParentForEffects(), nullptr);
    // Marks are kept under a static holder and not under the vehicle, so a released mark does not
    // move along with the car.
    EXPECT_EQ(effects->ParentForEffects()->parent(), &game::VehicleVFX::EffectsHolder());
    control->acceleration = 1.0f;
    rig.Seconds(3.0f);
    control->acceleration = 0.0f;
    control->brake = 1.0f;
    control->handBrake = true;
    // The brakes take most of a second to lock the rear wheels.
    rig.Seconds(1.0f);
    // Collects the trails being laid now. While in use a trail is a child of its wheel, which is
    // how it follows the contact with the road.
    std::set<const engine::TrailRenderer*> marks;
    for (const auto& wheel : car->Wheels) {
        if (const engine::TrailRenderer* trail = effects->ActiveTrail(*wheel)) {
            marks.insert(trail);
            EXPECT_EQ(trail->transform().parent(), &wheel->transform());
        }
    }
    ASSERT_FALSE(marks.empty()) << "a locked wheel slides";
    rig.Seconds(0.5f);
    control->brake = 0.0f;
    control->handBrake = false;
    // Three seconds is well over the one second a trail takes to fade, so by the end each trail
    // must be back in the pool; a free count below the total would mean one was lost.
    rig.Seconds(3.0f);
    // Released, the marks stay where they were laid, fade and return to the pool.
    for (const auto& wheel : car->Wheels) {
        EXPECT_EQ(effects->ActiveTrail(*wheel), nullptr);
    }
    EXPECT_EQ(effects->FreeTrails().size(), static_cast<size_t>(effects->TrailCount()));
}

TEST(VehicleVFX, AMinuteOfSlidingRoundInCirclesKeepsThePoolAtItsCeiling) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    constexpr int kCeiling = 6;
    auto* effects = AttachEffects<game::VehicleVFX>(*car->gameObject(), kCeiling);
    // Eight seconds is longer than two rounds of 3.5 s, so marks from earlier slides are still
    // fading when new ones are wanted, and the pool comes under pressure. It is set before the
    // first frame.
    effects->TrailRef->time = 8.0f;
    vehicle_tests::TestControl* control = VehicleTestRig::ControlOf(*car);
    control->horizontal = 1.0f;
    int largest = 0;
    // Round and round: two seconds of throttle at full lock, then a second
    // and a half on the brakes, which locks the rear wheels into a slide.
    for (int round = 0; round < 17; ++round) {
        for (const bool sliding : {false, true}) {
            control->acceleration = sliding ? 0.0f : 1.0f;
            control->brake = sliding ? 1.0f : 0.0f;
            control->handBrake = sliding;
            rig.Seconds(sliding ? 1.5f : 2.0f);
            largest = std::max(largest, effects->TrailCount());
            EXPECT_LE(effects->TrailCount(), kCeiling) << "round " << round;
        }
    }
    // Without this, the ceiling check would also pass if no trail had been laid at all.
    EXPECT_EQ(largest, kCeiling) << "the drift used the whole pool";
}

engine::ParticleSystem* AddEngineSystem(game::CarVFX& effects, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&effects.transform(), false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // Has no burst and no rate of its own, so a particle here comes from the effects code. With a
    // lifetime of 10 s none dies during the test, and the count is the total emitted.
    system->playOnAwake = false;
    system->rateOverTime = 0.0f;
    system->startLifetime = 10.0f;
    return system;
}

TEST(CarVFX, ABackfireSpitsOneFlameAndTheExhaustPuffsOnlyUnderLoad) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    WatchFromBehind(*car->gameObject());
    auto* effects = AttachEffects<game::CarVFX>(*car->gameObject());
    engine::ParticleSystem* exhaust = AddEngineSystem(*effects, "Exhaust");
    engine::ParticleSystem* flame = AddEngineSystem(*effects, "Flame");
    effects->ExhaustParticles = {exhaust};
    effects->BackFireParticles = {flame};
    rig.Seconds(0.6f);
    ASSERT_TRUE(car->VehicleIsVisible());
    // The idle check below means something only if the engine really is under the load limit.
    ASSERT_LT(car->EngineLoad(), game::CarVFX::kExhaustLoad);
    EXPECT_EQ(exhaust->particleCount(), 0) << "idling";
    car->BackFireAction.Invoke();
    EXPECT_EQ(flame->particleCount(), 1);
    VehicleTestRig::ControlOf(*car)->acceleration = 1.0f;
    // One puff in each frame that ends with the engine under load.
    int loaded = 0;
    for (int frame = 0; frame < 50; ++frame) {
        rig.Steps(1);
        loaded += car->EngineLoad() >= game::CarVFX::kExhaustLoad ? 1 : 0;
    }
    // Guards the next check, which would hold trivially if the engine had not come under load and
    // both counts were zero.
    EXPECT_GT(loaded, 3);
    EXPECT_EQ(exhaust->particleCount(), loaded);
}

}  // namespace
}  // namespace effects_tests
