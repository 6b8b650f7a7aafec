#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// Draws a mesh at its object's transform, sub-mesh i with material i (the last
// material also draws any sub-meshes beyond the list).
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // A coarser stand-in for the mesh in the shadow map, with the same
    // sub-meshes: detail finer than the map's texels costs triangles and
    // casts nothing a player could see. None by default.
    const std::shared_ptr<Mesh>& shadowMesh() const { return shadowMesh_; }
    void SetShadowMesh(std::shared_ptr<Mesh> mesh) { shadowMesh_ = std::move(mesh); }

    // The mesh's box carried into the world by the transform; an empty box at
    // the object's position without a mesh.
    Bounds bounds() const override;
    const Mesh* MeshForCamera(const Camera& camera) override;
    // The shadow mesh where the camera would draw the mesh itself.
    const Mesh* ShadowMeshForCamera(const Camera& camera) override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Mesh> shadowMesh_;
};

}  // namespace engine
