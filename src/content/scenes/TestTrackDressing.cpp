#include "content/scenes/TestTrackDressing.h"

#include "content/art/ArtMaterials.h"
#include "content/art/ModelBuilder.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/ProceduralTextures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kKerbWidth = 0.5f;
// Kerbs are paint-thin strips casting no shadow, so a whole straight of them
// costs the renderer two triangles a side; each block is this long.
constexpr float kKerbHeight = 0.012f;
constexpr float kKerbPiece = 2.0f;
constexpr float kFieldSize = 6000.0f;
constexpr float kFieldDepth = 0.05f;

GameObject* Root(const char* name) { return GameObject::Create(name); }

void BuildKerbs(const StraightLayout& straight) {
    GameObject* kerbs = Root("Kerbs");
    // One strip a side, its red and white blocks painted by a two-cell checker
    // stretched so that one column of it runs along the strip.
    auto stripes = std::make_shared<engine::Material>(*ArtMaterials::Matte(engine::Colors::white));
    stripes->SetMainTexture(
        ProceduralTextures::Checker(64, 2, palette::kSignalRed, palette::kPaintWhite));
    stripes->SetTextureScale("_MainTex", {0.5f, straight.length / (2.0f * kKerbPiece)});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* strip = GameObject::Create("Kerb");
        strip->transform().SetParent(&kerbs->transform(), false);
        strip->transform().SetPosition({side * (straight.width * 0.5f + kKerbWidth * 0.5f),
                                        kKerbHeight, straight.startZ + straight.length * 0.5f});
        auto* renderer = strip->AddComponent<engine::MeshRenderer>(
            ProceduralMeshes::Plane(kKerbWidth, straight.length), stripes);
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    }
}

// A board on two posts beside the straight every hundred metres before its
// end, with as many black bars as hundreds are left: the braking markers.
void BuildDistanceBoards(const StraightLayout& straight) {
    GameObject* boards = Root("DistanceBoards");
    const auto post = ArtMaterials::Metal(palette::kEngineGrey);
    const auto face = ArtMaterials::Matte(palette::kPaintWhite);
    const auto bar = ArtMaterials::Matte(palette::kPaintBlack);
    const float end = straight.startZ + straight.length;
    for (int hundreds = 1; hundreds <= 6; ++hundreds) {
        const float z = end - 100.0f * static_cast<float>(hundreds);
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (straight.width * 0.5f + 2.5f);
            ModelBuilder board({.position = {x, 0, z}});
            for (float offset : {-0.45f, 0.45f}) {
                board.AddTube({x + offset, 0, z}, {x + offset, 1.2f, z}, 0.04f, post, 6);
            }
            board.Add(*ProceduralMeshes::BevelledBox({1.2f, 0.9f, 0.06f}, 0.02f), face,
                      {.position = {x, 1.55f, z}});
            for (int i = 0; i < hundreds; ++i) {
                const float y = 1.55f + (static_cast<float>(i) - (hundreds - 1) * 0.5f) * 0.13f;
                // The bars face the traffic coming towards the end of the straight.
                board.Add(*ProceduralMeshes::Box({1.0f, 0.07f, 0.01f}), bar,
                          {.position = {x, y, z - 0.035f}});
            }
            board.Attach(*boards, "DistanceBoard", *boards);
        }
    }
}

// A traffic cone: a square rubber foot, an orange cone with a white band.
void AddCone(ModelBuilder& cones, Vector3 at) {
    cones.Add(*ProceduralMeshes::Box({0.36f, 0.03f, 0.36f}), ArtMaterials::Rubber(),
              {.position = at + Vector3(0, 0.015f, 0)});
    cones.Add(*ProceduralMeshes::Lathe({{0.14f, 0.03f}, {0.10f, 0.30f}, {0.10f, 0.30f},
                                        {0.075f, 0.30f}, {0.02f, 0.62f}, {0.0f, 0.62f}},
                                       8),
              ArtMaterials::Plastic(palette::kSafetyOrange), {.position = at});
    cones.Add(*ProceduralMeshes::Lathe({{0.101f, 0.30f}, {0.07f, 0.42f}}, 8),
              ArtMaterials::Plastic(palette::kPaintWhite), {.position = at});
}

void BuildCones(const StraightLayout& straight) {
    ModelBuilder slalom;
    const float x = -(straight.width * 0.5f + 14.0f);
    for (int i = 0; i < 12; ++i) {
        AddCone(slalom, {x + (i % 2 == 0 ? -1.5f : 1.5f), 0, straight.startZ + 120.0f + 15.0f * i});
    }
    // A gate at the start of the straight.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            AddCone(slalom, {side * (straight.width * 0.5f + 1.2f), 0,
                             straight.startZ + 95.0f + 1.5f * static_cast<float>(i)});
        }
    }
    GameObject* root = Root("Cones");
    slalom.Attach(*root, "Slalom", *root, {.reach = 0.3f, .strength = 0.4f});
}

// Fields of grass round the paved ground, a little below it, to the haze.
void BuildFields() {
    GameObject* field = Root("Fields");
    field->transform().SetPosition({0, -kFieldDepth, 0});
    // One colour: far off and under the haze, grain would only shimmer.
    auto* renderer = field->AddComponent<engine::MeshRenderer>(
        ProceduralMeshes::Plane(kFieldSize, kFieldSize), ArtMaterials::Matte(palette::kGrass));
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->receiveShadows = false;
}

}  // namespace

void TestTrackDressing::Build(const StraightLayout& straight) {
    BuildKerbs(straight);
    BuildDistanceBoards(straight);
    BuildCones(straight);
    BuildFields();
}

}  // namespace content
