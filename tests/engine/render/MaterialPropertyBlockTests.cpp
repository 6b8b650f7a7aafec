/*
 * Checks that a MaterialPropertyBlock changes colours for one renderer without touching the
 * material it shares with others. The tests go from the block's own lookup, through the rules by
 * which a renderer picks a block for a material index, to the draw list, where an overridden
 * renderer must get a batch of its own that carries its block.
 */
#include "RenderFixtures.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderWorld.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::DrawList;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

// The two colours differ in green and blue as well as red, so a lookup that returns the wrong
// block cannot pass.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Red is above 1, so the equality checks on this colour would also fail if it were clamped on the
// way.
constexpr Color kGlow{2.0f, 0.4f, 0.1f, 1.0f};

// The caller keeps its own pointers to the mesh and materials, so several renderers can be given
// the same ones. Batches can then be shared, and a test can compare a batch's material by pointer.
engine::MeshRenderer* AddShared(std::shared_ptr<engine::Mesh> mesh,
                                std::vector<std::shared_ptr<Material>> materials, float z) {
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    object->transform().SetPosition({0.0f, 0.0f, z});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

// Culls against the camera's own frustum, so what a test wants counted has to stand in view.
DrawList CollectMain(engine::Camera& camera) {
    DrawList list;
    list.Collect(engine::RenderWorld::Get().renderers(), camera, camera.frustum(),
                 DrawList::Pass::Main);
    return list;
}

MaterialPropertyBlock BlockWith(const char* property, Color color) {
    MaterialPropertyBlock block;
    block.SetColor(property, color);
    return block;
}

}  // namespace

TEST(MaterialPropertyBlock, OverridesOnlyWhatItHoldsAndLeavesTheMaterialAlone) {
    Material material;
    material.SetColor("_EmissionColor", kGlow);
    const MaterialPropertyBlock block = BlockWith("_BaseColor", kRed);
    // The three lookups take the three sources in turn: the block's colour, the material's when
    // the block has none, and the passed default when neither has the property.
    EXPECT_EQ(block.ColorOf(material, "_BaseColor", engine::Colors::white), kRed);
    EXPECT_EQ(block.ColorOf(material, "_EmissionColor", engine::Colors::black), kGlow);
    EXPECT_EQ(block.ColorOf(material, "_Missing", engine::Colors::black), engine::Colors::black);
    EXPECT_EQ(material.color(), engine::Colors::white);
}

TEST(MaterialPropertyBlock, AnIndexedBlockWinsOverTheBlockForAllAndAnEmptyOneRemovesIt) {
    HeadlessWorld world;
    auto* renderer = AddShared(render_testing::UnitCube(),
                               {std::make_shared<Material>(), std::make_shared<Material>()}, 5.0f);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(renderer->PropertyBlockFor(0), nullptr);
    renderer->SetPropertyBlock(BlockWith("_BaseColor", kRed));
    // Index 1 gets its own block on top of the one set without an index, which still serves index
    // 0.
    renderer->SetPropertyBlock(BlockWith("_BaseColor", kGlow), 1);
    ASSERT_NE(renderer->PropertyBlockFor(0), nullptr);
    ASSERT_NE(renderer->PropertyBlockFor(1), nullptr);
    EXPECT_EQ(renderer->PropertyBlockFor(0)->FindColor("_BaseColor"), kRed);
    EXPECT_EQ(renderer->PropertyBlockFor(1)->FindColor("_BaseColor"), kGlow);
    EXPECT_EQ(renderer->GetPropertyBlock(1).FindColor("_BaseColor"), kGlow);
    // Removing the indexed block uncovers the common one, so index 1 goes back from glow to red
    // instead of losing its override.
    renderer->SetPropertyBlock(MaterialPropertyBlock{}, 1);
    EXPECT_EQ(renderer->PropertyBlockFor(1)->FindColor("_BaseColor"), kRed);
    // With the common block removed too, no override is left on the renderer.
    renderer->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(renderer->HasPropertyBlock());
    // The shared materials were never copied.
    EXPECT_EQ(renderer->sharedMaterials()[0]->color(), engine::Colors::white);
}

TEST(MaterialPropertyBlock, ARendererWithOverridesDrawsApartFromTheOthersSharingItsMaterial) {
    HeadlessWorld world;
    engine::Camera* camera = render_testing::AddCamera(Vector3(0.0f), engine::Vectors::forward);
    auto mesh = render_testing::UnitCube();
    auto material = std::make_shared<Material>();
    AddShared(mesh, {material}, 10.0f);
    AddShared(mesh, {material}, 12.0f);
    auto* tinted = AddShared(mesh, {material}, 14.0f);
    tinted->SetPropertyBlock(BlockWith("_BaseColor", kRed));
    const DrawList list = CollectMain(*camera);
    // The cubes at 10 and 12 m share one instanced batch, while the tinted one at 14 m stands
    // alone. The loop tells them apart by their properties, so the test does not depend on their
    // order.
    ASSERT_EQ(list.opaque().size(), 2u);
    int plainInstances = 0;
    int tintedBatches = 0;
    for (const engine::DrawBatch& batch : list.opaque()) {
        EXPECT_EQ(batch.material, material.get());
        if (batch.properties) {
            ++tintedBatches;
            EXPECT_EQ(batch.instanceCount, 1);
            EXPECT_EQ(batch.properties->FindColor("_BaseColor"), kRed);
        } else {
            plainInstances += batch.instanceCount;
        }
    }
    EXPECT_EQ(tintedBatches, 1);
    EXPECT_EQ(plainInstances, 2);
}
