/*
 * Gathers quads and ribbon sections as four parallel CPU arrays and copies them into one mesh. The
 * calls run Begin, then AddQuad and AddRibbonSection in drawing order, then End. The returned mesh
 * is a member, so the next End overwrites it.
 */
#include "engine/render/BillboardGeometry.h"

namespace engine {

void BillboardGeometry::Begin() {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
}

void BillboardGeometry::PushVertex(Vector3 position, Vector2 uv, Color32 color) {
    positions_.push_back(position);
    uvs_.push_back(uv);
    colors_.push_back(color);
}

void BillboardGeometry::AddQuad(Vector3 center, Vector3 right, Vector3 up, float size,
                                Color color) {
    const uint32_t first = static_cast<uint32_t>(positions_.size());
    const Vector3 halfRight = right * (size * 0.5f);
    const Vector3 halfUp = up * (size * 0.5f);
    const Color32 packed = ToColor32(color);
    PushVertex(center - halfRight - halfUp, {0.0f, 0.0f}, packed);
    PushVertex(center - halfRight + halfUp, {0.0f, 1.0f}, packed);
    PushVertex(center + halfRight + halfUp, {1.0f, 1.0f}, packed);
    PushVertex(center + halfRight - halfUp, {1.0f, 0.0f}, packed);
    // Indices count from the quad's first vertex: a second quad has first = 4 and adds triangles
    // 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void BillboardGeometry::AddRibbonSection(Vector3 center, Vector3 side, float width, float v,
                                         Color color, bool joinPrevious) {
    const uint32_t first = static_cast<uint32_t>(positions_.size());
    const Color32 packed = ToColor32(color);
    PushVertex(center - side * (width * 0.5f), {0.0f, v}, packed);
    PushVertex(center + side * (width * 0.5f), {1.0f, v}, packed);
    // Joins to the last two vertices pushed, so sections of one strip must follow each other
    // directly. With first = 2 this adds 0, 2, 3 and 0, 3, 1; below 2 the unsigned subtraction
    // would wrap.
    if (joinPrevious && first >= 2) {
        indices_.insert(indices_.end(),
                        {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    }
}

const Mesh& BillboardGeometry::End() {
    mesh_.Clear();
    mesh_.SetVertices(positions_);
    mesh_.SetUVs(uvs_);
    mesh_.SetColors(colors_);
    mesh_.SetTriangles(indices_);
    return mesh_;
}

}  // namespace engine
