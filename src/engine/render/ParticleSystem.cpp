/*
 * Simulates particles in world space and turns them into camera-facing quads. Each frame Update
 * passes the frame's time to Simulate, which first ages and moves the living particles and then,
 * while the system plays, creates the ones now due from the steady rate and the bursts. Rate,
 * bursts and direct Emit calls all end in EmitOne, which picks a start inside the cone and
 * respects the particle limit. Play resets the cycle clock and the emission remainder that
 * RunEmission carries from step to step, while MeshForCamera rebuilds the geometry from the
 * current particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const Vector3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

ParticleSystem::ParticleSystem() {
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

void ParticleSystem::Awake() {
    Renderer::Awake();
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// The action is not run on this system separately when children are included, so the component
// list has to contain it as well.
template <typename Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // A system that is already playing and emitting keeps its place in the cycle; only a
        // stopped or finished one starts again from zero.
        if (!system.playing_ || !system.emitting_) {
            system.cycleTime_ = 0.0f;
            system.emissionDebt_ = 0.0f;
            // Bursts at time zero go off at once.
            system.FireBursts(-1.0f, 0.0f);
        }
        system.playing_ = true;
        system.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system.playing_ = false;
        system.emitting_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& overrides, int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne(overrides);
    }
}

void ParticleSystem::EmitOne(const EmitParams& overrides) {
    // At the limit new particles are dropped; living ones are not replaced.
    if (particleCount() >= maxParticles) {
        return;
    }
    // A direction within the cone around forward, from a point on its base.
    const float spin = Random::Range(0.0f, 360.0f);
    // The square root spreads particles evenly over the cone's cross-section instead of crowding
    // its axis. With an angle of 25 degrees, a random 0.25 gives a tilt of 12.5, so a quarter of
    // the particles fall within half the angle.
    const float tilt = shapeAngle * std::sqrt(Random::value());
    const Quaternion withinCone = AngleAxis(spin, Vectors::forward) * AngleAxis(tilt, Vectors::up);
    const Vector3 localDirection = withinCone * Vectors::forward;
    // The same spin turns start and direction, so a particle leaves towards the side of the base
    // it starts on.
    const Vector3 localStart =
        AngleAxis(spin, Vectors::forward) * Vector3(shapeRadius * std::sqrt(Random::value()), 0, 0);

    Particle particle;
    particle.position = overrides.position.value_or(transform().TransformPoint(localStart));
    particle.velocity =
        overrides.velocity.value_or(transform().TransformDirection(localDirection) * startSpeed);
    particle.size = overrides.startSize.value_or(startSize);
    // The floor keeps the division by lifetime in CurrentColor away from zero.
    particle.lifetime = std::max(overrides.startLifetime.value_or(startLifetime), 1e-3f);
    particle.startColor = overrides.startColor.value_or(startColor);
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float deltaTime) {
    // Ageing comes before emission, so a particle created in this step is first moved in the next
    // one.
    AgeParticles(deltaTime);
    if (playing_ && emitting_) {
        RunEmission(deltaTime);
    }
}

void ParticleSystem::AgeParticles(float deltaTime) {
    const Vector3 pull = kGravity * gravityModifier * deltaTime;
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity += pull;
        particle.position += (particle.velocity + velocityOverLifetime) * deltaTime;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float deltaTime) {
    const float from = cycleTime_;
    cycleTime_ += deltaTime;
    if (cycleTime_ >= duration) {
        // A step over the cycle's end fires bursts in two windows. With a duration of 5, a step
        // from 4.9 to 5.2 first covers the times after 4.9 up to 5, then wraps and covers 0 to
        // 0.2.
        FireBursts(from, duration);
        if (!loop) {
            emitting_ = false;
            playing_ = false;
            return;
        }
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        FireBursts(-1.0f, cycleTime_);
    } else {
        FireBursts(from, cycleTime_);
    }
    // Fractions of a particle carry over. At 10 per second, a step of 0.25 s makes 2.5: two are
    // emitted and 0.5 stays, so the next such step emits three.
    emissionDebt_ += rateOverTime * deltaTime;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
}

// The window excludes its start and includes its end, so adjoining steps neither repeat nor miss a
// burst. A start of -1 lets bursts at time zero in.
void ParticleSystem::FireBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) {
            Emit(burst.count);
        }
    }
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.startColor * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Bounds ParticleSystem::bounds() const {
    Bounds box(transform().position(), Vectors::zero);
    for (const Particle& particle : particles_) {
        box.Encapsulate(Bounds(particle.position, Vector3(particle.size)));
    }
    return box;
}

const Mesh* ParticleSystem::MeshForCamera(const Camera& camera) {
    if (particles_.empty()) {
        return nullptr;
    }
    const Vector3 right = camera.transform().right();
    const Vector3 up = camera.transform().up();
    geometry_.Begin();
    for (const Particle& particle : particles_) {
        geometry_.AddQuad(particle.position, right, up, particle.size, CurrentColor(particle));
    }
    return &geometry_.End();
}

}  // namespace engine
