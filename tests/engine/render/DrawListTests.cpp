/*
 * Checks how renderers are gathered into draw batches: what shares a batch, and in which order
 * batches and their instances come. A test places cubes, Collect reads them from the RenderWorld
 * for one camera and pass, and the test looks up each batch's instances in the list's matrices.
 * The camera stands at the origin looking along +z and the cubes lie on that axis, so a cube's z
 * is also its distance and identifies it in the results.
 */
#include "RenderFixtures.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "support/HeadlessWorld.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

#include <iterator>

#include <vector>

using engine::DrawBatch;
using engine::DrawList;
using engine::Vector3;
using render_testing::AddCamera;
using render_testing::AddCube;
using testing_support::HeadlessWorld;

namespace {

// Takes mesh and material from the caller so that several objects can share them, which is what
// lets their instances fall into one batch. Cubes from AddCube come out as separate batches.
engine::MeshRenderer* AddRenderer(std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material, Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Shared");
    object->transform().SetPosition(position);
    return object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Leaves out the reach argument, so batches are split only by what the renderers themselves bring.
DrawList CollectMain(engine::Camera& camera) {
    DrawList list;
    list.Collect(engine::RenderWorld::Get().renderers(), camera, camera.frustum(),
                 DrawList::Pass::Main);
    return list;
}

float DrawnZ(const DrawList& list, int instance) {
    // glm stores matrices by column, and column 3 holds the translation. `instance` indexes the
    // matrices of the whole list, not of one batch, so callers start from a batch's firstInstance.
    return list.matrices()[static_cast<size_t>(instance)][3].z;
}

TEST(DrawList, OpaqueBatchesGoNearestFirstWhateverOrderTheirMeshesWereMade) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    // Made far to near, so mesh ids alone would draw the farthest first.
    AddCube({0.0f, 0.0f, 40.0f});
    AddCube({0.0f, 0.0f, 25.0f});
    AddCube({0.0f, 0.0f, 10.0f});
    const DrawList list = CollectMain(*camera);
    // Fatal on purpose: the loop below indexes three batches and must not run on fewer.
    ASSERT_EQ(list.opaque().size(), 3u);
    const std::vector<float> expected = {10.0f, 25.0f, 40.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        const DrawBatch& batch = list.opaque()[i];
        EXPECT_FLOAT_EQ(DrawnZ(list, batch.firstInstance), expected[i]) << "batch " << i;
        // The distance goes to the object's position, not to the nearest face of the cube.
        EXPECT_FLOAT_EQ(batch.nearestDistance, expected[i]) << "batch " << i;
    }
}

TEST(DrawList, ASharedMeshAndMaterialStayOneBatchOrderedByItsNearestInstance) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    auto mesh = render_testing::UnitCube();
    auto material = std::make_shared<engine::Material>();
    AddRenderer(mesh, material, {0.0f, 0.0f, 30.0f});
    AddRenderer(mesh, material, {0.0f, 0.0f, 12.0f});
    AddRenderer(mesh, material, {0.0f, 0.0f, 20.0f});
    // Lies between the shared instances at 12 and 20. A batch is drawn whole, so the order is 12,
    // 20, 30 and then 15: the shared batch goes first because its nearest instance, 12, is closer
    // than 15.
    AddCube({0.0f, 0.0f, 15.0f});
    const DrawList list = CollectMain(*camera);
    ASSERT_EQ(list.opaque().size(), 2u);
    const DrawBatch& shared = list.opaque()[0];
    ASSERT_EQ(shared.mesh, mesh.get());
    ASSERT_EQ(shared.instanceCount, 3);
    EXPECT_FLOAT_EQ(DrawnZ(list, shared.firstInstance), 12.0f);
    EXPECT_FLOAT_EQ(DrawnZ(list, shared.firstInstance + 1), 20.0f);
    EXPECT_FLOAT_EQ(DrawnZ(list, shared.firstInstance + 2), 30.0f);
    const DrawBatch& single = list.opaque()[1];
    EXPECT_EQ(single.instanceCount, 1);
    EXPECT_FLOAT_EQ(DrawnZ(list, single.firstInstance), 15.0f);
}

TEST(DrawList, TransparentSurfacesGoFarthestFirstAfterTheOpaqueOnes) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    // Neither ascending nor descending, so an unsorted list fails. Blending mixes with what is
    // already drawn, which is why the far surfaces have to come first.
    for (float z : {10.0f, 30.0f, 20.0f}) {
        AddCube({0.0f, 0.0f, z})->sharedMaterial()->blendMode = engine::BlendMode::Transparent;
    }
    // Farther than every transparent cube, yet it belongs to the opaque list: the two kinds are
    // kept apart and never sorted against each other.
    AddCube({0.0f, 0.0f, 50.0f});
    const DrawList list = CollectMain(*camera);
    ASSERT_EQ(list.opaque().size(), 1u);
    ASSERT_EQ(list.transparent().size(), 3u);
    const std::vector<float> expected = {30.0f, 20.0f, 10.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(DrawnZ(list, list.transparent()[i].firstInstance), expected[i]);
    }
}

// A lamp reaching the near instance only, and a shadow map covering it only:
// the instances of one mesh and material split by what reaches them, so the
// far one is shaded without either.
TEST(DrawList, InstancesSplitByWhetherALightAndTheShadowMapReachThem) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    auto mesh = render_testing::UnitCube();
    auto material = std::make_shared<engine::Material>();
    for (float z : {10.0f, 13.0f, 30.0f}) {
        AddRenderer(mesh, material, {0.0f, 0.0f, z});
    }
    engine::PassReach reach;
    // The centre is 3 m above the axis and the radius is 3 m. The cube at z = 10 is 3 m from the
    // centre and touched; the one at 13 is sqrt(9 + 9) = 4.24 m away and the one at 30 over 20 m,
    // so both stay unlit.
    reach.lights = {{{0.0f, 3.0f, 10.0f}, 3.0f}};
    // A box from z = 5 to z = 15, eight metres wide and high.
    reach.shadowVolume = engine::Frustum::FromViewProjection(
        glm::orthoLH_NO(-4.0f, 4.0f, -4.0f, 4.0f, 5.0f, 15.0f));
    DrawList list;
    list.Collect(engine::RenderWorld::Get().renderers(), *camera, camera->frustum(),
                 DrawList::Pass::Main, reach);
    // One batch for each combination that occurs: lit and shadowed, shadowed only, and neither.
    // The cube at 13 is what shows that the two flags are decided separately.
    ASSERT_EQ(list.opaque().size(), 3u);
    const struct {
        float z;
        bool lit;
        bool shadowed;
    } expected[] = {{10.0f, true, true}, {13.0f, false, true}, {30.0f, false, false}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const DrawBatch& batch = list.opaque()[i];
        EXPECT_EQ(batch.instanceCount, 1) << "batch " << i;
        EXPECT_FLOAT_EQ(DrawnZ(list, batch.firstInstance), expected[i].z) << "batch " << i;
        EXPECT_EQ(batch.inLightReach, expected[i].lit) << "batch " << i;
        EXPECT_EQ(batch.receivesShadows, expected[i].shadowed) << "batch " << i;
    }
    // Shadow casters are not shaded: they stay one batch.
    list.Collect(engine::RenderWorld::Get().renderers(), *camera, camera->frustum(),
                 DrawList::Pass::Shadow, reach);
    // The same list is collected a second time, so a count of one also shows that Collect replaces
    // the earlier three batches instead of adding to them.
    ASSERT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.opaque()[0].instanceCount, 3);
}

}  // namespace
