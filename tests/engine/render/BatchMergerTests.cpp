#include "RenderFixtures.h"
#include "engine/math/Quaternion.h"
#include "engine/render/BatchMerger.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "support/HeadlessWorld.h"

#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::DrawBatch;
using engine::DrawList;
using engine::Vector3;
using render_testing::AddCamera;
using testing_support::HeadlessWorld;

namespace {

// One triangle in the xy plane facing -z, its vertices coloured apart.
std::shared_ptr<engine::Mesh> Triangle() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    mesh->SetNormals({{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}});
    mesh->SetColors({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// A strip of `triangles` triangles, to make meshes of a chosen size.
std::shared_ptr<engine::Mesh> Strip(int triangles) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i < triangles + 2; ++i) {
        vertices.push_back({0.1f * static_cast<float>(i / 2), static_cast<float>(i % 2), 0.0f});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(triangles); ++i) {
        indices.insert(indices.end(), {i, i + 1, i + 2});
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices);
    return mesh;
}

engine::MeshRenderer* Place(std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, Vector3 position,
                            engine::Quaternion rotation = engine::Quaternion(1, 0, 0, 0),
                            Vector3 scale = Vector3(1.0f)) {
    engine::GameObject* object = engine::GameObject::Create("Part");
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
    object->transform().SetLocalScale(scale);
    return object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

DrawList Collect(engine::Camera& camera, DrawList::Pass pass = DrawList::Pass::Main) {
    DrawList list;
    list.Collect(engine::RenderWorld::Get().renderers(), camera, camera.frustum(), pass);
    return list;
}

int MergedBatches(const DrawList& list) {
    int merged = 0;
    for (const DrawBatch& batch : list.opaque()) {
        merged += batch.merged ? 1 : 0;
    }
    return merged;
}

// Two small parts of one material become one draw of their geometry carried
// into the world: positions moved and turned, normals turned with them (and
// turned round by a mirroring scale, as the instanced shader does), colours kept.
TEST(BatchMerger, SmallPartsOfOneMaterialBecomeOneDrawInWorldSpace) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    auto material = std::make_shared<engine::Material>();
    Place(Triangle(), material, {0.0f, 0.0f, 10.0f}, engine::AngleAxis(90.0f, engine::Vectors::up));
    Place(Triangle(), material, {2.0f, 0.0f, 6.0f}, engine::Quaternion(1, 0, 0, 0),
          Vector3(-1.0f, 1.0f, 1.0f));
    const DrawList list = Collect(*camera);
    ASSERT_EQ(list.opaque().size(), 1u);
    const DrawBatch& batch = list.opaque()[0];
    ASSERT_TRUE(batch.merged);
    EXPECT_EQ(batch.mesh, nullptr);
    EXPECT_EQ(batch.material, material.get());
    EXPECT_EQ(batch.instanceCount, 1);
    EXPECT_EQ(list.matrices()[static_cast<size_t>(batch.firstInstance)], engine::Matrix4x4(1.0f));
    EXPECT_EQ(batch.indexCount, 6);
    EXPECT_NEAR(batch.nearestDistance, glm::length(Vector3(2.0f, 0.0f, 6.0f) +
                                                   Vector3(-0.5f, 0.5f, 0.0f)),
                1e-4f);

    const auto& vertices = list.merged().vertices();
    const auto& indices = list.merged().indices();
    ASSERT_EQ(vertices.size(), 6u);
    ASSERT_EQ(indices.size(), 6u);
    // The nearer (mirrored) part first, as the depth test likes it.
    const struct {
        Vector3 position;
        Vector3 normal;
    } expected[] = {
        {{2.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f}},
        {{1.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -1.0f}},
        {{2.0f, 1.0f, 6.0f}, {0.0f, 0.0f, -1.0f}},
        // A quarter turn about up takes +x to -z and -z to -x.
        {{0.0f, 0.0f, 10.0f}, {-1.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 9.0f}, {-1.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, 10.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const engine::GpuVertex& vertex = vertices[indices[i]];
        EXPECT_NEAR(glm::length(vertex.position - expected[i].position), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(glm::length(vertex.normal - expected[i].normal), 0.0f, 1e-5f) << i;
    }
    EXPECT_EQ(vertices[indices[1]].color.g, 255);
    EXPECT_EQ(vertices[indices[5]].color.b, 255);
}

// What keeps a batch out of a merge: another material, transparency, a
// material that asks not to be batched, a light's reach that the others lack,
// the renderer's own colour overrides, or too much geometry. A lone small batch stays as it is.
TEST(BatchMerger, OnlySmallOpaqueBatchesAlikeInEverythingThatShadesThemMerge) {
    enum class Odd { Nothing, Material, Transparent, NoInstancing, Lit, Overridden, Large, Alone };
    const struct {
        Odd odd;
        size_t batches;
        int merged;
    } cases[] = {
        {Odd::Nothing, 1, 1}, {Odd::Material, 2, 1}, {Odd::Transparent, 1, 1},
        {Odd::NoInstancing, 3, 0}, {Odd::Lit, 2, 1}, {Odd::Overridden, 2, 1}, {Odd::Large, 2, 1},
        {Odd::Alone, 1, 0},
    };
    const int largeTriangles = engine::BatchMerger::kMaxMergedIndices / 3 + 1;
    for (const auto& test : cases) {
        HeadlessWorld world;
        engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
        auto shared = std::make_shared<engine::Material>();
        shared->enableInstancing = test.odd != Odd::NoInstancing;
        if (test.odd != Odd::Alone) {
            Place(Strip(10), shared, {0.0f, 0.0f, 10.0f});
            Place(Strip(20), shared, {0.5f, 0.0f, 14.0f});
        }
        auto odd = shared;
        if (test.odd == Odd::Material || test.odd == Odd::Transparent) {
            odd = std::make_shared<engine::Material>();
            odd->blendMode = test.odd == Odd::Transparent ? engine::BlendMode::Transparent
                                                          : engine::BlendMode::Opaque;
        }
        int oddTriangles = 5;
        if (test.odd == Odd::Large) {
            oddTriangles = largeTriangles;
        }
        engine::MeshRenderer* oddOne = Place(Strip(oddTriangles), odd, {-0.5f, 0.0f, 11.0f});
        if (test.odd == Odd::Overridden) {
            engine::MaterialPropertyBlock block;
            block.SetColor("_BaseColor", engine::Colors::red);
            oddOne->SetPropertyBlock(block);
        }
        // A lamp reaching the parts at 10 and 11 m, not the one at 14 m.
        engine::PassReach reach;
        if (test.odd == Odd::Lit) {
            reach.lights = {{{0.0f, 0.5f, 10.5f}, 1.5f}};
        }
        DrawList list;
        list.Collect(engine::RenderWorld::Get().renderers(), *camera, camera->frustum(),
                     DrawList::Pass::Main, reach);
        const int odds = static_cast<int>(test.odd);
        EXPECT_EQ(list.opaque().size(), test.batches) << odds;
        EXPECT_EQ(MergedBatches(list), test.merged) << odds;
        // Nothing is lost or drawn twice.
        int indices = 0;
        for (const DrawBatch& batch : list.opaque()) {
            indices += batch.indexCount * batch.instanceCount;
        }
        for (const DrawBatch& batch : list.transparent()) {
            indices += batch.indexCount;
        }
        const int shared_indices = test.odd == Odd::Alone ? 0 : 90;
        EXPECT_EQ(indices, shared_indices + oddTriangles * 3) << odds;
    }
}

// Instancing already draws its copies at once: an instanced batch stays as
// it is while the single parts of its material merge.
TEST(BatchMerger, AnInstancedBatchStaysInstanced) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    auto material = std::make_shared<engine::Material>();
    auto shared = Strip(5);
    Place(shared, material, {-1.0f, 0.0f, 20.0f});
    Place(shared, material, {1.0f, 0.0f, 20.0f});
    Place(Strip(5), material, {0.0f, 0.0f, 10.0f});
    Place(Strip(7), material, {0.0f, 0.0f, 12.0f});
    const DrawList list = Collect(*camera);
    ASSERT_EQ(list.opaque().size(), 2u);
    EXPECT_TRUE(list.opaque()[0].merged);
    EXPECT_EQ(list.opaque()[0].indexCount, 36);
    EXPECT_FALSE(list.opaque()[1].merged);
    EXPECT_EQ(list.opaque()[1].mesh, shared.get());
    EXPECT_EQ(list.opaque()[1].instanceCount, 2);
}

// A shadow caster draws all its sub-meshes in one call when none is see-through.
TEST(BatchMerger, AnOpaqueShadowCasterDrawsWholeOneWithGlassPerSubMesh) {
    for (bool glass : {false, true}) {
        HeadlessWorld world;
        engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
        auto mesh = std::make_shared<engine::Mesh>();
        std::vector<Vector3> vertices;
        for (int i = 0; i < 400; ++i) {
            vertices.push_back({0.01f * static_cast<float>(i), static_cast<float>(i % 2), 0.0f});
        }
        mesh->SetVertices(vertices);
        std::vector<uint32_t> first;
        std::vector<uint32_t> second;
        for (uint32_t i = 0; i < 390; ++i) {
            (i < 200 ? first : second).insert((i < 200 ? first : second).end(), {i, i + 1, i + 2});
        }
        mesh->SetTriangles(first, 0);
        mesh->SetTriangles(second, 1);
        auto paint = std::make_shared<engine::Material>();
        auto window = std::make_shared<engine::Material>();
        window->blendMode = glass ? engine::BlendMode::Transparent : engine::BlendMode::Opaque;
        Place(mesh, paint, {0.0f, 0.0f, 10.0f})->SetSharedMaterials({paint, window});
        const DrawList list = Collect(*camera, DrawList::Pass::Shadow);
        ASSERT_EQ(list.opaque().size(), 1u) << glass;
        const DrawBatch& batch = list.opaque()[0];
        EXPECT_EQ(batch.subMesh, 0) << glass;
        EXPECT_EQ(batch.subMeshCount, glass ? 1 : 2) << glass;
        EXPECT_EQ(batch.indexStart, 0) << glass;
        EXPECT_EQ(batch.indexCount, glass ? 600 : 1170) << glass;
    }
}

}  // namespace
