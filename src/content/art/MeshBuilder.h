#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace content {

// Accumulates vertices and triangles for a procedural mesh. Triangles and
// quads are given by corner indices in either turning order: they are wound so
// that their front faces the side their vertices' normals point to, which keeps
// every shape right for the renderer's clockwise front faces without each
// shape having to get its winding right by hand.
class MeshBuilder {
public:
    // Colour given to the vertices added from now on.
    void SetColor(engine::Color32 color) { color_ = color; }

    uint32_t AddVertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order around the quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // A flat quad with its own four vertices and the given normal; uv runs
    // (0, 0) at a, (1, 0) at b, (1, 1) at c, (0, 1) at d.
    void AddFlatQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                     engine::Vector3 normal);

    int vertexCount() const { return static_cast<int>(positions_.size()); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

    std::shared_ptr<engine::Mesh> Build() const;

private:
    engine::Vector3 NormalSum(uint32_t a, uint32_t b, uint32_t c) const;
    // Adds the triangle as given unless it has collapsed: two corners on one
    // point, or all three on one line.
    void AddUnlessCollapsed(uint32_t a, uint32_t b, uint32_t c);

    engine::Color32 color_{255, 255, 255, 255};
    std::vector<engine::Vector3> positions_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector2> uvs_;
    std::vector<engine::Color32> colors_;
    std::vector<uint32_t> indices_;
};

}  // namespace content
