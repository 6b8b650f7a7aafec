/*
 * Builds a vehicle's "Effects" child and hands the trail and particle systems made there to its
 * effects component. Both entry points go through FitTyreEffects; the engine variant uses a CarVFX
 * and then adds three systems that share one object at the exhaust's end.
 */
#include "content/templates/VehicleEffects.h"

#include "content/art/EffectLooks.h"
#include "content/templates/TemplateParts.h"
#include "game/effects/CarVFX.h"
#include "game/effects/VehicleVFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace content {

namespace {

using engine::GameObject;

engine::ParticleSystem* AddSystem(GameObject& parent, const char* name, engine::Vector3 at) {
    return Child(parent, name, at)->AddComponent<engine::ParticleSystem>();
}

// Takes the component by its VehicleVFX type, so the CarVFX of a motor vehicle is filled by the
// same code. The component must have been added before the call.
void FitTyreEffects(GameObject& effects, game::VehicleVFX& vfx, float skidWidth) {
    auto* trail = Child(effects, "SkidMark", {0, 0, 0})->AddComponent<engine::TrailRenderer>();
    EffectLooks::SkidMark(*trail, skidWidth);
    vfx.TrailRef = trail;
    engine::ParticleSystem* sparks = AddSystem(effects, "CollisionSparks", {0, 0, 0});
    EffectLooks::ImpactSparks(*sparks);
    vfx.DefaultCollisionParticles = sparks;
}

}  // namespace

void VehicleEffects::AttachTyreEffects(GameObject& root, float skidWidth) {
    GameObject* effects = Child(root, "Effects", {0, 0, 0});
    FitTyreEffects(*effects, *effects->AddComponent<game::VehicleVFX>(), skidWidth);
}

void VehicleEffects::AttachEngineEffects(GameObject& root, float skidWidth,
                                         const Exhaust& exhaust) {
    GameObject* effects = Child(root, "Effects", {0, 0, 0});
    auto* vfx = effects->AddComponent<game::CarVFX>();
    FitTyreEffects(*effects, *vfx, skidWidth);
    GameObject* pipe = Child(*effects, "ExhaustEnd", exhaust.end);
    // The pipe's forward axis follows the exhaust direction, by default straight back. The three
    // systems below sit at its origin without a turn of their own, so moving or turning this one
    // object carries them all.
    pipe->transform().SetLocalRotation(
        engine::LookRotation(exhaust.direction, engine::Vectors::up));
    engine::ParticleSystem* puff = AddSystem(*pipe, "ExhaustPuff", {0, 0, 0});
    EffectLooks::ExhaustPuff(*puff);
    vfx->ExhaustParticles.push_back(puff);
    engine::ParticleSystem* flame = AddSystem(*pipe, "BackfireFlame", {0, 0, 0});
    EffectLooks::BackfireFlame(*flame);
    vfx->BackFireParticles.push_back(flame);
    engine::ParticleSystem* boost = AddSystem(*pipe, "BoostFlame", {0, 0, 0});
    EffectLooks::BoostFlame(*boost);
    vfx->BoostParticles.push_back(boost);
}

}  // namespace content
