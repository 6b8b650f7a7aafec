/*
 * Builds small scene objects for render tests: a cube mesh, a renderer that shows it, and a
 * camera. The helpers create game objects in the current world, so a test needs its world set up
 * before calling AddCube or AddCamera.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace render_testing {

// A unit cube around the origin, enough for bounds and visibility.
inline std::shared_ptr<engine::Mesh> UnitCube() {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign of x, y and z; i = 5 gives (0.5, -0.5, 0.5).
        corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    }
    mesh->SetVertices(corners);
    // Only the face at z = -0.5 gets triangles, while all eight corners still shape the bounds.
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    return mesh;
}

inline engine::MeshRenderer* AddCube(engine::Vector3 position, int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create("Cube");
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    // Each cube gets its own mesh and material, so changing one does not touch another.
    return object->AddComponent<engine::MeshRenderer>(UnitCube(),
                                                      std::make_shared<engine::Material>());
}

// A camera at `position` looking along `forward`.
inline engine::Camera* AddCamera(engine::Vector3 position, engine::Vector3 forward,
                                 const char* tag = "Untagged") {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->SetTag(tag);
    object->transform().SetPosition(position);
    object->transform().SetForward(forward);
    return object->AddComponent<engine::Camera>();
}

}  // namespace render_testing
