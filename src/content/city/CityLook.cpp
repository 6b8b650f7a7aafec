/*
 * Builds two fixed looks, day and dusk, as plain values and puts a chosen one into the scene.
 * Making a look changes nothing outside it; Apply is the step that writes the shared render
 * settings and creates the sun. Apply does not read lampsLit, which CityMaterials::Make uses to
 * choose the lamp glass, so both must be given the same look for sky and lamps to agree.
 */
#include "content/city/CityLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace content {

CityLook CityLook::Day() {
    CityLook look;
    look.skyZenith = {0.24f, 0.45f, 0.80f, 1.0f};
    // The haze at the horizon is the fog, so the streets melt into it.
    look.skyHorizon = {0.72f, 0.80f, 0.88f, 1.0f};
    look.skyGround = {0.40f, 0.40f, 0.38f, 1.0f};
    look.ambientSky = {0.45f, 0.50f, 0.58f, 1.0f};
    look.ambientGround = {0.24f, 0.22f, 0.20f, 1.0f};
    look.fog = look.skyHorizon;
    look.fogDensity = 0.0032f;
    look.sunColor = {1.0f, 0.95f, 0.86f, 1.0f};
    look.sunIntensity = 1.0f;
    look.sunElevation = 48.0f;
    look.sunHeading = -35.0f;
    look.lampsLit = false;
    return look;
}

CityLook CityLook::Dusk() {
    CityLook look;
    look.skyZenith = {0.12f, 0.14f, 0.32f, 1.0f};
    look.skyHorizon = {0.92f, 0.52f, 0.30f, 1.0f};
    look.skyGround = {0.16f, 0.13f, 0.14f, 1.0f};
    look.ambientSky = {0.20f, 0.20f, 0.30f, 1.0f};
    look.ambientGround = {0.10f, 0.08f, 0.08f, 1.0f};
    look.fog = {0.55f, 0.38f, 0.34f, 1.0f};
    look.fogDensity = 0.0042f;
    look.sunColor = {1.0f, 0.55f, 0.30f, 1.0f};
    look.sunIntensity = 0.55f;
    look.sunElevation = 7.0f;
    look.sunHeading = 250.0f;
    look.lampsLit = true;
    return look;
}

// Overwrites the settings of the one shared RenderWorld, so the last look applied wins. The sun is
// different: each call creates a new object without searching for an earlier one.
void CityLook::Apply(engine::GameObject* parent) const {
    engine::RenderSettings& settings = engine::RenderWorld::Get().settings();
    settings.skyZenithColor = skyZenith;
    settings.skyHorizonColor = skyHorizon;
    settings.skyGroundColor = skyGround;
    settings.ambientSkyColor = ambientSky;
    settings.ambientGroundColor = ambientGround;
    settings.fog = true;
    // The densities are tuned for this mode. With the usual exp(-(density * distance)^2), the
    // day's 0.0032 leaves about 37% of a surface's own colour at 312 m.
    settings.fogMode = engine::FogMode::ExponentialSquared;
    settings.fogColor = fog;
    settings.fogDensity = fogDensity;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    if (parent) {
        sun->transform().SetParent(&parent->transform(), false);
    }
    sun->transform().SetRotation(engine::Euler(sunElevation, sunHeading, 0.0f));
    auto* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->color = sunColor;
    light->intensity = sunIntensity;
    light->shadows = engine::LightShadows::Soft;
}

}  // namespace content
