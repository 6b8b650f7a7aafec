/*
 * Puts together a light bar from a dark base, two coloured lamps and a siren source. One helper
 * makes both lamps, mirrored about the middle, and Build hands their lights and the siren to the
 * PoliceLight component through its fields.
 */
#include "content/templates/PoliceLightTemplate.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "game/lights/PoliceLight.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Light.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kPoliceRed{1.0f, 0.08f, 0.06f, 1.0f};
constexpr Color kPoliceBlue{0.10f, 0.30f, 1.0f, 1.0f};

engine::Light* Flasher(GameObject& bar, const char* name, float side, Color color) {
    GameObject* lamp = Shape(bar, name, {side * 0.16f, 0.05f, 0},
                             ProceduralMeshes::BevelledBox({0.26f, 0.08f, 0.14f}, 0.02f),
                             ArtMaterials::LampOn(color));
    CastNoShadow(*lamp);
    auto* light = Child(*lamp, "Light", {0, 0.1f, 0})->AddComponent<engine::Light>();
    light->color = color;
    light->intensity = 2.5f;
    light->range = 12.0f;
    return light;
}

GameObject* Build() {
    GameObject* bar = GameObject::Create("PoliceLight");
    Shape(*bar, "Base", {0, 0, 0}, ProceduralMeshes::BevelledBox({0.62f, 0.04f, 0.18f}, 0.01f),
          ArtMaterials::Plastic(palette::kDarkPlastic));
    auto* police = bar->AddComponent<game::PoliceLight>();
    police->light1 = Flasher(*bar, "Red", -1.0f, kPoliceRed);
    police->light2 = Flasher(*bar, "Blue", 1.0f, kPoliceBlue);
    // Only the light goes off; the blue lamp's mesh keeps its lit material.
    police->light2->SetEnabled(false);
    police->Play = TemplateSounds::AddSource(*bar, "Siren", {0, 0.1f, 0}, Sound::Siren);
    return bar;
}

}  // namespace

const engine::Template& PoliceLightTemplate() {
    static const engine::Template source("police-light", Build);
    return source;
}

}  // namespace content
