#pragma once

#include "engine/render/MeshRenderer.h"

#include <limits>
#include <memory>

namespace engine {

// A mesh renderer that draws less with distance: from `farDistance` on (the
// camera's distance to the nearest point of the renderer's box) it draws the
// simpler far mesh, or nothing when it has none, and from `cullDistance` on
// nothing at all. Both meshes share the materials sub-mesh for sub-mesh; the
// box is the near mesh's.
class LodMeshRenderer : public MeshRenderer {
public:
    LodMeshRenderer() = default;
    LodMeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : MeshRenderer(std::move(mesh), std::move(material)) {}

    const std::shared_ptr<Mesh>& farMesh() const { return farMesh_; }
    void SetFarMesh(std::shared_ptr<Mesh> mesh) { farMesh_ = std::move(mesh); }

    // Infinite by default: the near mesh at every distance.
    float farDistance = std::numeric_limits<float>::infinity();
    float cullDistance = std::numeric_limits<float>::infinity();

    const Mesh* MeshForCamera(const Camera& camera) override;

private:
    std::shared_ptr<Mesh> farMesh_;
};

}  // namespace engine
