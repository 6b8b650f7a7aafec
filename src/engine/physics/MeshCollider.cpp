/*
 * Stores a triangle mesh after checking its indices and describes it to the physics module by
 * pointer.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices) {
    // Eight indices are cut to six, so the check below sees whole triangles.
    indices.resize(indices.size() - indices.size() % 3);
    const auto vertexCount = static_cast<int32_t>(vertices.size());
    for (int32_t index : indices) {
        if (index < 0 || index >= vertexCount) {
            Log::Error(
                "MeshCollider on '{}' refused a mesh whose index {} is out of its {} vertices",
                name(), index, vertexCount);
            // A refused mesh leaves the previous one in place.
            return;
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    GeometryChanged();
}

ColliderGeometry MeshCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Mesh;
    // Points at this collider's own vectors, whose contents the next SetMesh replaces.
    geometry.vertices = &vertices_;
    geometry.indices = &indices_;
    return geometry;
}

}  // namespace engine
