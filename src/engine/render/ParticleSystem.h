#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/BillboardGeometry.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

struct ParticleBurst {
    // Seconds into each cycle.
    float time = 0.0f;
    int count = 10;
};

// Per-particle values that replace the system's own for one Emit call.
struct EmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    Color startColor = Colors::white;
    float size = 1.0f;
    float lifetime = 1.0f;
    float age = 0.0f;
};

// Particles simulated on the CPU in world space and drawn as camera-facing
// quads with the renderer's first material. Particles leave the object's
// position along its forward axis, spread over a cone.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // Seconds per emission cycle.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 2.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Colors::white;
    // Times the world's gravity.
    float gravityModifier = 0.0f;
    int maxParticles = 1000;

    // Particles per second while playing.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Half-angle of the emission cone in degrees, and the radius of its base.
    float shapeAngle = 25.0f;
    float shapeRadius = 0.1f;

    // Added to every particle's own velocity.
    Vector3 velocityOverLifetime{0.0f};
    // Multiplies the start colour over each particle's life.
    Gradient colorOverLifetime;

    void Awake() override;
    void Update() override;

    void Play(bool withChildren = true);
    // Stops emitting; the particles already out live their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }

    void Emit(int count);
    void Emit(const EmitParams& overrides, int count);

    // Advances the system by a time step (Update does this with the frame's time).
    void Simulate(float deltaTime);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color CurrentColor(const Particle& particle) const;

    Bounds bounds() const override;
    const Mesh* MeshForCamera(const Camera& camera) override;
    Matrix4x4 DrawMatrix() const override { return Matrix4x4(1.0f); }

private:
    template <typename Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    void EmitOne(const EmitParams& overrides);
    void RunEmission(float deltaTime);
    void FireBursts(float from, float to);
    void AgeParticles(float deltaTime);

    std::vector<Particle> particles_;
    BillboardGeometry geometry_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
};

}  // namespace engine
