/*
 * Checks static surfaces built in code, a flat two-triangle mesh and a grid of heights, with rays
 * and a falling box. Each test constructs its PhysicsScene before it calls FlatMesh or Terrain.
 * The table test holds ray and box to the same expected height; the single tests cover the mesh's
 * back face and rejected input.
 */
#include "PhysicsScene.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace physics_tests {
namespace {

// A 10 m square of two triangles at height 0, facing up, centred on the origin.
MeshCollider* FlatMesh() {
    GameObject* object = GameObject::Create("Mesh");
    auto* mesh = object->AddComponent<MeshCollider>();
    // Winding decides the facing: for corners 0, 1, 2 the edges (0, 0, 10) and (10, 0, 10) have
    // the cross product (0, 100, 0), straight up.
    mesh->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    return mesh;
}

// A 10 m square terrain from (-5, -5), rising by `slope` metres per metre along x.
TerrainCollider* Terrain(float slope) {
    GameObject* object = GameObject::Create("Terrain");
    object->transform().SetPosition(Vector3(-5, 0, -5));
    auto* terrain = object->AddComponent<TerrainCollider>();
    // Eleven samples leave ten gaps, so over 10 m they stand 1 m apart and the index x equals
    // metres from the edge.
    const int samples = 11;
    std::vector<float> heights;
    for (int z = 0; z < samples; ++z) {
        for (int x = 0; x < samples; ++x) {
            heights.push_back(slope * static_cast<float>(x));
        }
    }
    terrain->SetHeights(samples, samples, heights, 10.0f, 10.0f);
    return terrain;
}

struct SurfaceCase {
    const char* label;
    bool terrain;
    float slope;
    Vector3 probe;
    float expectedHeight;
};

class StaticSurfaces : public testing::TestWithParam<SurfaceCase> {};

TEST_P(StaticSurfaces, RaysFindTheSurfaceAndABoxRestsOnIt) {
    PhysicsScene scene;
    const SurfaceCase& c = GetParam();
    if (c.terrain) {
        Terrain(c.slope);
    } else {
        FlatMesh();
    }
    RaycastHit hit;
    // Cast before the box exists, or the box would stand between the ray and the surface.
    ASSERT_TRUE(Physics::Raycast(c.probe + Vector3(0, 20, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, c.expectedHeight, 1e-3f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    Rigidbody* box = PhysicsScene::BoxBody("Box", c.probe + Vector3(0, 3, 0), Vector3(0.5f), 1.0f);
    scene.Seconds(1.5);
    // The centre rests half the 0.5 m edge above the ground: 0.5 + 0.25 = 0.75 m on the gentle
    // terrain.
    EXPECT_NEAR(box->transform().position().y, c.expectedHeight + 0.25f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StaticSurfaces,
    testing::Values(SurfaceCase{"mesh", false, 0.0f, Vector3(1, 0, 2), 0.0f},
                    SurfaceCase{"flat_terrain", true, 0.0f, Vector3(2, 0, -1), 0.0f},
                    // 0.1 m per metre from x = -5: at x = 0 the ground is 0.5 m up.
                    SurfaceCase{"gentle_terrain", true, 0.1f, Vector3(0, 0, 1), 0.5f}),
    [](const testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.label); });

TEST(StaticSurfaces, MeshIsSolidOnlyFromTheSideItFaces) {
    PhysicsScene scene;
    FlatMesh();
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, -1, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, -1, 0), Vector3(0, 1, 0)));
}

TEST(StaticSurfaces, BadGeometryIsRefusedAndLogged) {
    PhysicsScene scene;
    TerrainCollider* terrain = Terrain(0.0f);
    // A 3 by 3 grid needs nine heights and gets three, so the 11 * 11 = 121 old ones stay.
    terrain->SetHeights(3, 3, {0, 1, 2}, 10.0f, 10.0f);
    EXPECT_EQ(terrain->heights().size(), 121u) << "keeps the heights it had";
    MeshCollider* mesh = FlatMesh();
    // Indices 1 and 2 point past the only vertex.
    mesh->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_EQ(mesh->vertices().size(), 4u);
    EXPECT_TRUE(scene.world().log().Contains("refused"));
}

}  // namespace
}  // namespace physics_tests
