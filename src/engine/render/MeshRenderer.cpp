/*
 * Supplies a renderer's world box and its meshes for drawing and shadows.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    if (!mesh_) {
        // Without a mesh the box shrinks to a point at the object's position.
        return Bounds(Vector3(toWorld[3]), Vectors::zero);
    }
    // The box around the eight transformed corners of the local box.
    const Bounds& local = mesh_->bounds();
    Vector3 center = Vector3(toWorld * Vector4(local.center, 1.0f));
    Vector3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values make each axis add its full reach: half-extents (1, 2, 3) turned 90
        // degrees about y become (3, 2, 1).
        extents += glm::abs(Vector3(toWorld[axis])) * local.extents[axis];
    }
    return Bounds(center, extents * 2.0f);
}

const Mesh* MeshRenderer::MeshForCamera(const Camera&) {
    return mesh_.get();
}

const Mesh* MeshRenderer::ShadowMeshForCamera(const Camera& camera) {
    // The virtual call lets a subclass's choice through; the shadow mesh replaces only the
    // renderer's own mesh.
    const Mesh* drawn = MeshForCamera(camera);
    return shadowMesh_ && drawn == mesh_.get() ? shadowMesh_.get() : drawn;
}

}  // namespace engine
