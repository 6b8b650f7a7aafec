#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace engine {

// A static triangle mesh (roads, kerbs, buildings). It never joins a body: a
// mesh under a Rigidbody stays where its transform puts it. Triangles are seen
// from the side their winding faces.
class MeshCollider : public Collider {
public:
    // `indices` holds triples into `vertices`; a count that is not a multiple
    // of three drops the incomplete last triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

    ColliderGeometry Geometry() const override;
    bool CanJoinRigidbody() const override { return false; }

private:
    std::vector<Vector3> vertices_;
    std::vector<int32_t> indices_;
};

}  // namespace engine
