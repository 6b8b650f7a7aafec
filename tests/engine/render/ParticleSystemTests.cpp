/*
 * Exercises particle emission, motion, ageing, tinting, bursts, child systems and the particle
 * limit. Each test declares a HeadlessWorld before it creates objects. Apart from the first test,
 * which steps the world, time is advanced by calling Simulate on one system, so counts and
 * positions can be worked out by hand. Those tests begin with a stopped system whose rate is zero,
 * so particles come from Emit or from bursts alone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using engine::ParticleSystem;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

// A system that emits only when told to, from the origin pointing up.
ParticleSystem* QuietSystem(const char* name = "Particles") {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* system = object->AddComponent<ParticleSystem>();
    system->rateOverTime = 0.0f;
    // A new system is already playing, so it has to be stopped here or it would count as playing
    // in the tests that check Play.
    system->Stop();
    return system;
}

TEST(ParticleSystem, PlaysOnAwakeAndEmitsAtItsRate) {
    HeadlessWorld world;
    auto* system = engine::GameObject::Create("Fountain")->AddComponent<ParticleSystem>();
    system->rateOverTime = 30.0f;
    // A lifetime of ten seconds keeps particles from dying within the one second measured, so the
    // count equals what was emitted: 30 per second for 1 second, give or take one at the frame
    // boundary.
    system->startLifetime = 10.0f;
    EXPECT_TRUE(system->isPlaying());
    world.StepSeconds(1.0);
    EXPECT_NEAR(system->particleCount(), 30, 1);
}

TEST(ParticleSystem, EmitUsesTheSystemsStartValuesUnlessOverridden) {
    HeadlessWorld world;
    ParticleSystem* system = QuietSystem();
    system->startSize = 0.5f;
    system->startLifetime = 3.0f;
    system->startColor = engine::Colors::red;
    system->Emit(3);
    // startLifetime is left unset in the overrides, so these two particles must still take the
    // system's 3 seconds.
    engine::EmitParams overrides;
    overrides.position = Vector3(1.0f, 2.0f, 3.0f);
    overrides.velocity = Vector3(0.0f, 0.0f, 7.0f);
    overrides.startSize = 2.0f;
    overrides.startColor = engine::Colors::blue;
    system->Emit(overrides, 2);
    // This must be an ASSERT, because the code below indexes the particles and would read past the
    // end if fewer existed.
    ASSERT_EQ(system->particleCount(), 5);
    for (int i = 0; i < 3; ++i) {
        const engine::Particle& plain = system->particles()[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(plain.size, 0.5f);
        EXPECT_FLOAT_EQ(plain.lifetime, 3.0f);
        EXPECT_EQ(plain.startColor, engine::Colors::red);
        // Only the length of the velocity is compared, so the emission direction may vary.
        EXPECT_NEAR(engine::Magnitude(plain.velocity), system->startSpeed, 1e-4f);
    }
    // New particles are expected after the old ones: 0 to 2 are plain, and the last is one of the
    // overridden pair.
    const engine::Particle& custom = system->particles().back();
    EXPECT_EQ(custom.position, *overrides.position);
    EXPECT_EQ(custom.velocity, *overrides.velocity);
    EXPECT_FLOAT_EQ(custom.size, 2.0f);
    EXPECT_FLOAT_EQ(custom.lifetime, 3.0f);
    EXPECT_EQ(custom.startColor, engine::Colors::blue);
}

TEST(ParticleSystem, ParticlesMoveFallAndDieOfAge) {
    HeadlessWorld world;
    ParticleSystem* system = QuietSystem();
    system->gravityModifier = 1.0f;
    engine::EmitParams overrides;
    overrides.position = Vector3(0.0f);
    overrides.velocity = Vector3(2.0f, 0.0f, 0.0f);
    overrides.startLifetime = 1.0f;
    system->Emit(overrides, 1);
    // Half a second at 2 units per second gives x = 1, while gravity pulls y below zero. The
    // reference taken below is not used after the next Simulate, which removes the particle.
    system->Simulate(0.5f);
    ASSERT_EQ(system->particleCount(), 1);
    const engine::Particle& particle = system->particles().front();
    EXPECT_NEAR(particle.position.x, 1.0f, 1e-4f);
    EXPECT_LT(particle.position.y, 0.0f);
    // The age is now 0.5 + 0.6 = 1.1 seconds, past the lifetime of 1.
    system->Simulate(0.6f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, ColourOverLifeTintsTheStartColour) {
    HeadlessWorld world;
    ParticleSystem* system = QuietSystem();
    system->colorOverLifetime = engine::Gradient(engine::Colors::white, engine::Colors::clear);
    engine::EmitParams overrides;
    overrides.startLifetime = 2.0f;
    overrides.startColor = engine::Colors::green;
    system->Emit(overrides, 1);
    // One second of a two-second life puts the gradient at its midpoint, so green 1 times 0.5
    // gives 0.5. Red stays 0 because the tint multiplies the start colour rather than replacing
    // it.
    system->Simulate(1.0f);
    const engine::Color halfway = system->CurrentColor(system->particles().front());
    EXPECT_NEAR(halfway.g, 0.5f, 1e-4f);
    EXPECT_NEAR(halfway.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(halfway.r, 0.0f);
}

TEST(ParticleSystem, BurstsFireOncePerCycleAndStopEndsEmissionOnly) {
    HeadlessWorld world;
    ParticleSystem* system = QuietSystem();
    system->duration = 1.0f;
    system->startLifetime = 10.0f;
    system->bursts = {{0.0f, 5}, {0.5f, 7}};
    // Play fires the burst at time 0 at once, giving 5. At 0.6 the second adds 7, making 12, and
    // at 1.1 a new one-second cycle has repeated the first, making 17.
    system->Play();
    EXPECT_EQ(system->particleCount(), 5);
    system->Simulate(0.6f);
    EXPECT_EQ(system->particleCount(), 12);
    system->Simulate(0.5f);
    EXPECT_EQ(system->particleCount(), 17);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    // A playing system would have burst again at 1.5 and 2.0; the unchanged 17 shows that Stop
    // ends emission but keeps living particles.
    system->Simulate(1.0f);
    EXPECT_EQ(system->particleCount(), 17);
}

TEST(ParticleSystem, PlayAndStopReachChildSystemsUnlessAskedNotTo) {
    HeadlessWorld world;
    ParticleSystem* parent = QuietSystem("Parent");
    ParticleSystem* child = QuietSystem("Child");
    // Play and Stop find child systems through the transform hierarchy, so the parent must be set
    // first.
    child->transform().SetParent(&parent->transform());
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleSystem, NeverHoldsMoreThanItsMaximum) {
    HeadlessWorld world;
    ParticleSystem* system = QuietSystem();
    system->maxParticles = 10;
    // Asking for 25 with room for 10 fills the system and drops the rest.
    system->Emit(25);
    EXPECT_EQ(system->particleCount(), 10);
}

}  // namespace
