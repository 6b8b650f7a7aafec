/*
 * Guards against tunnelling: bodies fast enough to cross a thin obstacle within a single step must
 * still be stopped by it, yet must be free to slide over the ground. The table-driven cases throw
 * a box or a sphere at a wall and watch its position after each step; the two plain tests cover a
 * sled on the ground and a crate thrown down on a triangle mesh.
 */
#include "PhysicsScene.h"

#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

namespace physics_tests {
namespace {

// A body thrown flat at a static obstacle at a speed that covers more than the
// obstacle's thickness in one step.
struct FastCase {
    const char* label;
    // At a 0.02 s step, 60 m/s covers 1.2 m, more than the 1 m wall.
    float speed;            // m/s
    float wallThickness;    // m
    bool sphere;            // a sphere body, else a box
};

class FastBodies : public testing::TestWithParam<FastCase> {};

TEST_P(FastBodies, StopAtAThinWallInsteadOfPassingThrough) {
    const FastCase& c = GetParam();
    PhysicsScene scene;
    PhysicsScene::Ground(400.0f);
    constexpr float kWallZ = 20.0f;
    PhysicsScene::StaticBox("Wall", Vector3(0, 1, kWallZ), Vector3(10, 2, c.wallThickness));
    Rigidbody* body = c.sphere ? PhysicsScene::SphereBody("Ball", Vector3(0, 0.6f, 0), 0.3f, 100)
                               : PhysicsScene::BoxBody("Crate", Vector3(0, 0.6f, 0),
                                                       Vector3(0.6f, 0.6f, 1.5f), 100);
    body->SetVelocity(Vector3(0, 0, c.speed));
    float farthest = 0.0f;
    for (int step = 0; step < 150; ++step) {
        scene.Steps(1);
        // The farthest point is kept from step to step, since a body that crossed the wall and
        // came back would look right at the end.
        farthest = std::max(farthest, body->transform().position().z);
    }
    EXPECT_LT(farthest, kWallZ) << "passed the wall at " << c.speed << " m/s";
    EXPECT_LT(body->transform().position().z, kWallZ - c.wallThickness * 0.5f);
    EXPECT_GT(body->transform().position().y, 0.0f) << "never pushed into the ground";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FastBodies,
    testing::Values(FastCase{"box_at_60_into_1m", 60.0f, 1.0f, false},
                    FastCase{"box_at_120_into_0_3m", 120.0f, 0.3f, false},
                    FastCase{"ball_at_80_into_0_2m", 80.0f, 0.2f, true},
                    FastCase{"ball_at_200_into_1m", 200.0f, 1.0f, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FastBodies, SlideAlongTheGroundUnhindered) {
    PhysicsScene scene;
    PhysicsScene::Ground(400.0f);
    Rigidbody* body =
        PhysicsScene::BoxBody("Sled", Vector3(0, 0.3f, -150), Vector3(0.6f, 0.6f, 1.5f), 100);
    // Lets the sled settle on the ground first, so the steps that follow test sliding contact and
    // not a landing.
    scene.Seconds(0.3);
    body->SetVelocity(Vector3(0, 0, 60.0f));
    scene.Steps(5);
    // Ground friction slows it a little; a swept stop would have halted it.
    EXPECT_GT(body->velocity().z, 50.0f);
    EXPECT_GT(body->transform().position().z, -150.0f + 5 * 0.02f * 50.0f);
}

TEST(FastBodies, FallThroughNoThinFloorOfTriangles) {
    PhysicsScene scene;
    GameObject* object = GameObject::Create("Deck");
    object->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                  {0, 1, 2, 0, 2, 3});
    Rigidbody* body = PhysicsScene::BoxBody("Crate", Vector3(0, 5, 0), Vector3(1, 0.4f, 1), 50);
    // This is 1.8 m per 0.02 s step, against a crate 0.4 m high and a deck without thickness.
    body->SetVelocity(Vector3(0, -90.0f, 0));
    scene.Seconds(1.0);
    EXPECT_GT(body->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace physics_tests
