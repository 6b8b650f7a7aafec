/*
 * Picks the mesh by distance from the camera to the renderer's bounds.
 */
#include "engine/render/LodMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

const Mesh* LodMeshRenderer::MeshForCamera(const Camera& camera) {
    const float distance = std::sqrt(bounds().SqrDistance(camera.transform().position()));
    // Tested first, so culling wins even when cullDistance is below farDistance.
    if (distance >= cullDistance) {
        return nullptr;
    }
    if (distance >= farDistance) {
        return farMesh_.get();
    }
    return MeshRenderer::MeshForCamera(camera);
}

}  // namespace engine
