/*
 * Gathers the vertices, indices and batches that draw the interface. SetState chooses the batch
 * that the following shapes join, and the Add calls append to the shared arrays and extend that
 * last batch. Each batch is one unbroken run of the index list, so the order of calls is the order
 * of drawing. Corners are transformed as they are added, so SetMatrix affects only later shapes.
 */
#include "engine/ui/UiGeometry.h"

namespace engine {

// The matrix goes back to its initial value too, so a new pass does not inherit the last
// placement.
void UiGeometry::Clear() {
    data_.vertices.clear();
    data_.indices.clear();
    data_.batches.clear();
    matrix_ = Matrix4x4{1.0f};
}

void UiGeometry::SetState(const Texture* texture, std::optional<Rect> clip) {
    if (!data_.batches.empty()) {
        UiBatch& last = data_.batches.back();
        // Clips match when both are absent or when all four numbers are equal. Comparing has_value
        // first keeps last.clip from being read while it is empty.
        const bool sameClip =
            last.clip.has_value() == clip.has_value() &&
            (!clip || (last.clip->x == clip->x && last.clip->y == clip->y &&
                       last.clip->width == clip->width && last.clip->height == clip->height));
        if (last.texture == texture && sameClip) {
            return;
        }
        // A batch without indices is retargeted, so two state changes in a row leave no empty
        // batch behind.
        if (last.indexCount == 0) {
            last.texture = texture;
            last.clip = clip;
            return;
        }
    }
    // The batch starts at the current end of the index list: after two quads, that is index 12.
    data_.batches.push_back({texture, clip, static_cast<uint32_t>(data_.indices.size()), 0});
}

uint32_t UiGeometry::AddVertex(Vector2 local, Vector2 uv, Color32 color) {
    const Vector4 placed = matrix_ * Vector4{local.x, local.y, 0.0f, 1.0f};
    data_.vertices.push_back({{placed.x, placed.y}, uv, color});
    return static_cast<uint32_t>(data_.vertices.size() - 1);
}

void UiGeometry::AddIndices(std::initializer_list<uint32_t> indices) {
    if (data_.batches.empty()) {
        SetState(nullptr, std::nullopt);
    }
    data_.indices.insert(data_.indices.end(), indices);
    data_.batches.back().indexCount += static_cast<uint32_t>(indices.size());
}

void UiGeometry::AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs,
                         Color32 color) {
    const uint32_t first = AddVertex(positions[0], uvs[0], color);
    AddVertex(positions[1], uvs[1], color);
    AddVertex(positions[2], uvs[2], color);
    AddVertex(positions[3], uvs[3], color);
    // Both triangles share the diagonal from corner 0 to corner 2. With first = 8 they are 8, 9,
    // 10 and 8, 10, 11.
    AddIndices({first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiGeometry::AddQuad(const Rect& area, const Rect& uvArea, Color32 color) {
    AddQuad({Vector2{area.xMin(), area.yMin()}, Vector2{area.xMin(), area.yMax()},
             Vector2{area.xMax(), area.yMax()}, Vector2{area.xMax(), area.yMin()}},
            {Vector2{uvArea.xMin(), uvArea.yMin()}, Vector2{uvArea.xMin(), uvArea.yMax()},
             Vector2{uvArea.xMax(), uvArea.yMax()}, Vector2{uvArea.xMax(), uvArea.yMin()}},
            color);
}

void UiGeometry::AddTriangle(const std::array<Vector2, 3>& positions,
                             const std::array<Vector2, 3>& uvs, Color32 color) {
    const uint32_t first = AddVertex(positions[0], uvs[0], color);
    AddVertex(positions[1], uvs[1], color);
    AddVertex(positions[2], uvs[2], color);
    AddIndices({first, first + 1, first + 2});
}

}  // namespace engine
