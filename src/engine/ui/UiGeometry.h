#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/UiBatchRenderer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The triangles of a frame's interface, back to front, merged into as few
// batches as the texture and clip changes allow. Graphics add shapes in their
// own local space; the builder places them with the current matrix.
class UiGeometry {
public:
    void Clear();

    // Starts a new batch when the texture or clip differs from the last one.
    void SetState(const Texture* texture, std::optional<Rect> clip);
    void SetMatrix(const Matrix4x4& localToScreen) { matrix_ = localToScreen; }

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs,
                 Color32 color);
    void AddQuad(const Rect& area, const Rect& uvArea, Color32 color);
    void AddTriangle(const std::array<Vector2, 3>& positions, const std::array<Vector2, 3>& uvs,
                     Color32 color);

    const std::vector<UiVertex>& vertices() const { return data_.vertices; }
    const std::vector<uint32_t>& indices() const { return data_.indices; }
    const std::vector<UiBatch>& batches() const { return data_.batches; }
    const UiDrawData& data() const { return data_; }

private:
    uint32_t AddVertex(Vector2 local, Vector2 uv, Color32 color);
    void AddIndices(std::initializer_list<uint32_t> indices);

    UiDrawData data_;
    Matrix4x4 matrix_{1.0f};
};

}  // namespace engine
