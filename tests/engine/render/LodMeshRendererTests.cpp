/*
 * Checks which mesh a LodMeshRenderer picks for a camera as the distance between them grows: the
 * near mesh, then the far mesh if there is one, then null for nothing. The tests move one camera
 * along z and ask MeshForCamera again after each move, comparing mesh pointers.
 */
#include "RenderFixtures.h"

#include "engine/render/LodMeshRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(LodMeshRenderer, DrawsTheNearMeshThenTheFarMeshThenNothingWithDistance) {
    testing_support::HeadlessWorld world;
    // Two cubes of the same shape but separate objects, so that the pointer tells which one was
    // picked.
    auto nearMesh = render_testing::UnitCube();
    auto farMesh = render_testing::UnitCube();
    engine::GameObject* object = engine::GameObject::Create("Cell");
    auto* renderer = object->AddComponent<engine::LodMeshRenderer>(
        nearMesh, std::make_shared<engine::Material>());
    renderer->SetFarMesh(farMesh);
    renderer->farDistance = 100.0f;
    renderer->cullDistance = 300.0f;
    engine::Camera* camera = render_testing::AddCamera({0, 0, -10}, engine::Vectors::forward);
    // Distances are to the box's nearest face, half a metre before the centre.
    const struct {
        // From -99 the face is 98.5 m away, still near. From -100.5 it is exactly 100, which
        // already takes the far mesh, and from -300.5 exactly 300, which already draws nothing. At
        // 0.2 the camera is inside the box.
        float z;
        const engine::Mesh* drawn;
    } cases[] = {{-10.0f, nearMesh.get()},
                 {-99.0f, nearMesh.get()},
                 {-100.5f, farMesh.get()},
                 {-299.0f, farMesh.get()},
                 {-300.5f, nullptr},
                 {0.2f, nearMesh.get()}};
    for (const auto& c : cases) {
        camera->transform().SetPosition({0, 0, c.z});
        EXPECT_EQ(renderer->MeshForCamera(*camera), c.drawn) << c.z;
    }
}

TEST(LodMeshRenderer, WithoutAFarMeshItDrawsNothingBeyondTheFarDistance) {
    testing_support::HeadlessWorld world;
    auto nearMesh = render_testing::UnitCube();
    auto* renderer = engine::GameObject::Create("Prop")->AddComponent<engine::LodMeshRenderer>(
        nearMesh, std::make_shared<engine::Material>());
    renderer->farDistance = 50.0f;
    engine::Camera* camera = render_testing::AddCamera({0, 0, -20}, engine::Vectors::forward);
    EXPECT_EQ(renderer->MeshForCamera(*camera), nearMesh.get());
    // The face is now 59.5 m away, past the far distance of 50.
    camera->transform().SetPosition({0, 0, -60});
    EXPECT_EQ(renderer->MeshForCamera(*camera), nullptr);
}

}  // namespace
