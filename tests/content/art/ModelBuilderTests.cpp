/*
 * Checks that ModelBuilder merges placed shapes into one mesh with a sub-mesh per material, and
 * that the shared materials and baked vertex shading behave as the art code expects. Most tests
 * add simple primitives, build, and compare bounds, volume or triangle counts with values that can
 * be worked out by hand. Shading is switched off through kNoOcclusion where only geometry matters.
 * The attachment test also needs a HeadlessWorld, because it creates game objects.
 */
#include "content/art/ArtMaterials.h"
#include "content/art/ModelBuilder.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/VertexOcclusion.h"
#include "support/HeadlessWorld.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using content::ArtMaterials;
using content::ModelBuilder;
using content::ProceduralMeshes;
using engine::Vector3;

namespace {

// Zero strength turns the darkening off, whatever the reach.
constexpr ModelBuilder::Occlusion kNoOcclusion{.reach = 0.25f, .strength = 0.0f};

// Signed volume of all sub-meshes: positive only when every face's front is outside.
float SignedVolume(const engine::Mesh& mesh) {
    const auto& p = mesh.vertices();
    const std::vector<uint32_t> indices = mesh.AllIndices();
    float sixTimes = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Each triangle forms a tetrahedron with the origin, and the signed parts outside the mesh
        // cancel out. The swapped indices and the final minus undo each other, so the result is a
        // sixth of the sum of a . (b x c).
        sixTimes += engine::Dot(p[indices[i]], engine::Cross(p[indices[i + 2]], p[indices[i + 1]]));
    }
    return -sixTimes / 6.0f;
}

// Reads red alone, which is enough while the shaded materials are white and the shading is grey.
float Brightness(engine::Color32 color) { return static_cast<float>(color.r) / 255.0f; }

TEST(ModelBuilder, ShapesOfOneMaterialShareASubMeshInTheOrderMaterialsCameIn) {
    ModelBuilder builder;
    const auto paint = ArtMaterials::Painted(content::palette::kRacingBlue);
    const auto rubber = ArtMaterials::Rubber();
    const auto box = ProceduralMeshes::Box({1, 1, 1});
    const auto sphere = ProceduralMeshes::Sphere(0.5f, 8, 6);
    builder.Add(*box, paint);
    builder.Add(*sphere, rubber, {.position = {2, 0, 0}});
    // Reuses the first material after another has come between, so the builder has to find the
    // existing sub-mesh rather than start a third.
    builder.Add(*box, paint, {.position = {-2, 0, 0}});
    const auto mesh = builder.Build(kNoOcclusion);
    ASSERT_EQ(builder.materials().size(), 2u);
    EXPECT_EQ(builder.materials()[0], paint);
    EXPECT_EQ(builder.materials()[1], rubber);
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 2 * box->GetTriangles(0).size());
    EXPECT_EQ(mesh->GetTriangles(1).size(), sphere->GetTriangles(0).size());
    EXPECT_EQ(builder.triangleCount(), static_cast<int>(mesh->AllIndices().size() / 3));
    // The left box reaches x = -2.5 and the sphere x = 2.5, which makes 5.
    EXPECT_NEAR(mesh->bounds().size().x, 5.0f, 1e-4f);
}

// Placement is scale, then rotation, then position; a mirroring scale keeps
// the faces' fronts outside.
TEST(ModelBuilder, PlacedAndMirroredShapesStillFaceOut) {
    // The last two scales have a negative product, so they mirror the shape and would turn its
    // faces inside out unless the winding were reversed. The expected volumes are 6, 6 and 1.
    for (const Vector3 scale : {Vector3(1, 2, 3), Vector3(-1, 2, 3), Vector3(-1, -1, -1)}) {
        ModelBuilder builder;
        builder.Add(*ProceduralMeshes::Box({1, 1, 1}), ArtMaterials::Metal(engine::Colors::gray),
                    {.position = {0, 5, 0}, .rotation = engine::Euler(0, 90, 0), .scale = scale});
        const auto mesh = builder.Build(kNoOcclusion);
        EXPECT_NEAR(SignedVolume(*mesh), std::abs(scale.x * scale.y * scale.z), 1e-3f);
        // Turned a quarter about y: the x scale now spans z.
        EXPECT_NEAR(mesh->bounds().size().z, std::abs(scale.x), 1e-4f);
        EXPECT_NEAR(mesh->bounds().center.y, 5.0f, 1e-4f);
    }
}

TEST(ModelBuilder, ATubeRunsBetweenItsEnds) {
    ModelBuilder builder;
    builder.AddTube({0, 0, 0}, {0, 0, 2}, 0.1f, ArtMaterials::Chrome());
    // A tube of no length must add nothing. Vertices around (1, 1, 1) would stretch the x size
    // well past the 0.2 expected below, which is twice the first tube's radius.
    builder.AddTube({1, 1, 1}, {1, 1, 1}, 0.1f, ArtMaterials::Chrome());
    const auto mesh = builder.Build(kNoOcclusion);
    EXPECT_NEAR(mesh->bounds().size().z, 2.0f, 1e-4f);
    EXPECT_NEAR(mesh->bounds().center.z, 1.0f, 1e-4f);
    EXPECT_NEAR(mesh->bounds().size().x, 0.2f, 1e-3f);
}

// A part with its own frame: its shapes are still placed in the model's
// space, the mesh comes out around the frame and the object sits on it.
TEST(ModelBuilder, AttachedPartSitsOnItsFrameAndDrawsItsMeshWithItsMaterials) {
    testing_support::HeadlessWorld world;
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->transform().SetPosition({10, 0, 0});
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform().SetParent(&model->transform(), false);
    holder->transform().SetLocalPosition({0, 1, 0});
    // The frame is given in the model's space, like the shapes' positions, and not relative to the
    // holder.
    ModelBuilder builder({.position = {0, 1, 3}, .rotation = engine::Euler(0, 90, 0)});
    builder.Add(*ProceduralMeshes::Box({1, 1, 2}), ArtMaterials::Glass(), {.position = {0, 1, 3}});
    builder.Add(*ProceduralMeshes::Box({1, 1, 1}), ArtMaterials::Lamp(content::palette::kHeadlamp),
                {.position = {0, 2, 3}});
    engine::GameObject* part = builder.Attach(*holder, "Part", *model);
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(part->transform().parent(), &holder->transform());
    // The model at x = 10 plus the frame's (0, 1, 3) gives (10, 1, 3). The holder already stands
    // at (10, 1, 0), which leaves (0, 0, 3) as the local position.
    EXPECT_NEAR(engine::Distance(part->transform().position(), Vector3(10, 1, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Distance(part->transform().localPosition(), Vector3(0, 0, 3)), 0.0f, 1e-4f);
    EXPECT_EQ(renderer->sharedMaterials(), builder.materials());
    const auto& mesh = *renderer->sharedMesh();
    EXPECT_EQ(mesh.subMeshCount(), 2);
    // The long side ran along the model's z; the part is turned a quarter, so it runs along x.
    EXPECT_NEAR(mesh.bounds().size().x, 2.0f, 1e-4f);
    // The lower box starts at y = 0.5 in the model, and the frame lies at y = 1, hence -0.5.
    EXPECT_NEAR(mesh.bounds().min().y, -0.5f, 1e-4f);
    EXPECT_NEAR(renderer->bounds().center.x, 10.0f, 1e-4f);
}

TEST(ArtMaterials, TheSameKindAndColourIsOneSharedMaterialAndLampsGlow) {
    EXPECT_EQ(ArtMaterials::Chrome(), ArtMaterials::Chrome());
    EXPECT_EQ(ArtMaterials::Painted(content::palette::kSignalRed),
              ArtMaterials::Painted(content::palette::kSignalRed));
    // The kind is part of a material's identity, so equal colours alone must not merge two kinds.
    EXPECT_NE(ArtMaterials::Painted(content::palette::kSignalRed),
              ArtMaterials::Plastic(content::palette::kSignalRed));
    EXPECT_GT(ArtMaterials::Chrome()->GetFloat("_Smoothness"),
              ArtMaterials::Rubber()->GetFloat("_Smoothness"));
    EXPECT_EQ(ArtMaterials::Rubber()->GetColor("_EmissionColor"), engine::Colors::black);
    EXPECT_GT(ArtMaterials::Lamp(content::palette::kTailLamp)->GetColor("_EmissionColor").r, 0.5f);
}

// A block standing on a wide floor: the floor's vertices beside the
// block are shaded, the far corners of the floor and the block's top are not.
TEST(VertexOcclusion, DarkensWhereSurfacesMeetAndLeavesOpenSurfacesLit) {
    ModelBuilder builder;
    // Sixteen divisions over 4 m put floor vertices 0.25 apart, so one falls at x = 0.75, z = 0.
    // That is 0.25 from the block's side and within the reach of 0.5.
    builder.Add(*ProceduralMeshes::Plane(4.0f, 4.0f, 16, 16), ArtMaterials::Matte(engine::Colors::white));
    builder.Add(*ProceduralMeshes::Box({1.0f, 0.6f, 1.0f}), ArtMaterials::Matte(engine::Colors::white),
                {.position = {0, 0.3f, 0}});
    const auto mesh = builder.Build({.reach = 0.5f, .strength = 0.8f});
    // The starting values make the test fail if a filter below matches no vertex: 1 is not under
    // 0.85, and 0 is not over 0.99.
    float besideBlock = 1.0f;
    float farCorner = 0.0f;
    float blockTop = 0.0f;
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        const Vector3 p = mesh->vertices()[static_cast<size_t>(i)];
        const float light = Brightness(mesh->colors()[static_cast<size_t>(i)]);
        if (std::abs(p.y) < 1e-5f && std::abs(p.x - 0.75f) < 0.01f && std::abs(p.z) < 0.01f) {
            besideBlock = std::min(besideBlock, light);
        }
        if (std::abs(p.y) < 1e-5f && std::abs(p.x) > 1.9f && std::abs(p.z) > 1.9f) {
            farCorner = std::max(farCorner, light);
        }
        // The block is 0.6 high and centred at 0.3, so its top lies at 0.6. The normal test leaves
        // out the side faces' vertices, which share that height at the rim.
        if (std::abs(p.y - 0.6f) < 1e-5f && mesh->normals()[static_cast<size_t>(i)].y > 0.9f) {
            blockTop = std::max(blockTop, light);
        }
    }
    EXPECT_LT(besideBlock, 0.85f);
    EXPECT_GT(farCorner, 0.99f);
    EXPECT_GT(blockTop, 0.99f);
}

TEST(VertexOcclusion, NoStrengthLeavesTheColoursAsTheyAre) {
    auto mesh = ProceduralMeshes::Box({1, 1, 1});
    // Plain auto makes a copy, so the bake can't alter the colours it is compared with.
    const auto before = mesh->colors();
    content::VertexOcclusion::Bake(*mesh, 1.0f, 0.0f);
    EXPECT_EQ(mesh->colors(), before);
}

}  // namespace
