/*
 * Sets up particle systems and trails for the vehicle effects by overwriting their fields; nothing
 * is emitted or played here. A particle look first goes through EmitOnRequest, which gives it a
 * quiet, non-looping baseline and a shared soft-dot material, and then sets its own size,
 * lifetime, colour and motion on top. That order matters, because the baseline would wipe out a
 * rate or loop set before it. The skid mark is a trail, so it skips the baseline and takes an
 * untextured material from the same cache.
 */
#include "content/art/EffectLooks.h"

#include "content/art/ProceduralTextures.h"

#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"

#include <memory>

namespace content {

namespace {

using engine::Color;

// Makes a material on the first request for a pair of softness and blend mode, then hands out that
// same object. Effects with the same pair therefore share it, and a change to it through one
// system shows in the others. The table has room for blend modes numbered 0 to 2.
std::shared_ptr<engine::Material> ParticleMaterial(engine::BlendMode blendMode, bool soft) {
    static std::shared_ptr<engine::Material> made[2][3];
    auto& material = made[soft ? 1 : 0][static_cast<int>(blendMode)];
    if (!material) {
        material = std::make_shared<engine::Material>(engine::Shader::Find("Particles"));
        material->blendMode = blendMode;
        if (soft) {
            material->SetMainTexture(ProceduralTextures::SoftDot(32));
        }
    }
    return material;
}

// A system that emits only when asked, in world space, with no shadow.
void EmitOnRequest(engine::ParticleSystem& system, engine::BlendMode blendMode, int maxParticles) {
    system.SetSharedMaterial(ParticleMaterial(blendMode, true));
    system.playOnAwake = false;
    system.loop = false;
    system.rateOverTime = 0.0f;
    system.maxParticles = maxParticles;
}

// The gradient carries no hue of its own, so looks of different colours can share it; the colour
// itself is set in startColor.
void FadeOut(engine::ParticleSystem& system) {
    system.colorOverLifetime = engine::Gradient(engine::Colors::white, engine::Colors::clear);
}

}  // namespace

// Writes the same fields in both cases, so a second call can switch a system between rolling and
// slipping.
void EffectLooks::Dust(engine::ParticleSystem& system, bool slipping) {
    EmitOnRequest(system, engine::BlendMode::Transparent, 600);
    system.startSize = slipping ? 1.1f : 0.6f;
    system.startLifetime = slipping ? 1.6f : 0.9f;
    system.startColor =
        slipping ? Color{0.52f, 0.40f, 0.27f, 0.6f} : Color{0.56f, 0.45f, 0.32f, 0.35f};
    // Over its life, slipping dust rises 0.35 x 1.6 = 0.56 m from this, rolling dust about 0.32 m.
    system.velocityOverLifetime = {0.0f, 0.35f, 0.0f};
    FadeOut(system);
}

void EffectLooks::TyreSmoke(engine::ParticleSystem& system) {
    EmitOnRequest(system, engine::BlendMode::Transparent, 600);
    system.startSize = 1.0f;
    system.startLifetime = 1.8f;
    system.startColor = {0.86f, 0.86f, 0.88f, 0.45f};
    system.velocityOverLifetime = {0.0f, 0.5f, 0.0f};
    FadeOut(system);
}

void EffectLooks::ImpactSparks(engine::ParticleSystem& system) {
    EmitOnRequest(system, engine::BlendMode::Additive, 300);
    // A burst at the start of a cycle short enough to be over before the next hit.
    system.duration = 0.05f;
    // The rate stays at zero from the baseline, so these 40 are all that a play emits. The cap of
    // 300 holds seven bursts alive together (280).
    system.bursts = {{0.0f, 40}};
    system.startSpeed = 8.0f;
    system.shapeAngle = 75.0f;
    system.shapeRadius = 0.05f;
    system.startSize = 0.12f;
    system.startLifetime = 0.6f;
    system.gravityModifier = 1.0f;
    system.startColor = {1.0f, 0.62f, 0.18f, 1.0f};
    FadeOut(system);
}

void EffectLooks::ScrapeSparks(engine::ParticleSystem& system) {
    EmitOnRequest(system, engine::BlendMode::Additive, 300);
    // Turns the baseline's loop and rate back on for a steady stream. playOnAwake stays off, so it
    // still waits to be played. About 140 x 0.35 = 49 sparks are alive at a time, well below the
    // cap.
    system.loop = true;
    system.rateOverTime = 140.0f;
    system.startSpeed = 3.5f;
    system.shapeAngle = 35.0f;
    system.startSize = 0.09f;
    system.startLifetime = 0.35f;
    system.gravityModifier = 1.0f;
    system.startColor = {1.0f, 0.7f, 0.25f, 1.0f};
    FadeOut(system);
}

void EffectLooks::ExhaustPuff(engine::ParticleSystem& system) {
    EmitOnRequest(system, engine::BlendMode::Transparent, 120);
    system.startSpeed = 1.2f;
    system.shapeAngle = 10.0f;
    system.startSize = 0.12f;
    system.startLifetime = 0.7f;
    system.startColor = {0.75f, 0.75f, 0.78f, 0.18f};
    system.velocityOverLifetime = {0.0f, 0.3f, 0.0f};
    FadeOut(system);
}

void EffectLooks::BackfireFlame(engine::ParticleSystem& system) {
    EmitOnRequest(system, engine::BlendMode::Additive, 20);
    system.startSpeed = 2.5f;
    system.shapeAngle = 5.0f;
    system.startSize = 0.32f;
    system.startLifetime = 0.14f;
    system.startColor = {1.0f, 0.55f, 0.12f, 1.0f};
    // Ends in a transparent red instead of FadeOut's clear, so the flame reddens while it fades.
    system.colorOverLifetime =
        engine::Gradient(engine::Colors::white, Color{1.0f, 0.2f, 0.0f, 0.0f});
}

void EffectLooks::BoostFlame(engine::ParticleSystem& system) {
    EmitOnRequest(system, engine::BlendMode::Additive, 60);
    system.startSpeed = 4.0f;
    system.shapeAngle = 4.0f;
    system.startSize = 0.2f;
    // At 60 frames a second a particle lives about 7 frames, so one a frame overlaps into a
    // continuous flame.
    system.startLifetime = 0.12f;
    system.startColor = {0.35f, 0.55f, 1.0f, 1.0f};
    FadeOut(system);
}

void EffectLooks::SkidMark(engine::TrailRenderer& trail, float width) {
    trail.SetSharedMaterial(ParticleMaterial(engine::BlendMode::Transparent, false));
    trail.alignment = engine::TrailAlignment::Flat;
    trail.time = 10.0f;
    trail.startWidth = width;
    trail.endWidth = width;
    // The newest end is the darkest; the mark fades as it ages.
    trail.startColor = {0.04f, 0.04f, 0.045f, 1.0f};
    trail.endColor = {0.04f, 0.04f, 0.045f, 0.0f};
    // A wheel sliding at 20 m/s for the full 10 s leaves 200 m of mark, about 500 points at this
    // spacing; a smaller value costs more vertices.
    trail.minVertexDistance = 0.4f;
}

}  // namespace content
