#include "content/art/MeshBuilder.h"

namespace content {

using engine::Vector3;

namespace {

constexpr float kCollapsedRatio = 1e-5f;

}  // namespace

uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, engine::Vector2 uv) {
    positions_.push_back(position);
    normals_.push_back(engine::Normalized(normal));
    uvs_.push_back(uv);
    colors_.push_back(color_);
    return static_cast<uint32_t>(positions_.size() - 1);
}

Vector3 MeshBuilder::NormalSum(uint32_t a, uint32_t b, uint32_t c) const {
    return normals_[a] + normals_[b] + normals_[c];
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Clockwise fronts in our left-handed frame: Cross(b - a, c - a) points out of the front.
    const Vector3 facing =
        engine::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    if (engine::Dot(facing, NormalSum(a, b, c)) < 0.0f) {
        std::swap(b, c);
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The diagonals' cross product still knows the facing when one side has
    // collapsed to a point (the poles of a sphere).
    const Vector3 facing =
        engine::Cross(positions_[c] - positions_[a], positions_[d] - positions_[b]);
    if (engine::Dot(facing, NormalSum(a, b, c) + normals_[d]) < 0.0f) {
        std::swap(b, d);
    }
    // A corner collapsed onto its neighbour leaves one real triangle; the
    // other would have no area and cost the renderer its setup all the same.
    AddUnlessCollapsed(a, b, c);
    AddUnlessCollapsed(a, c, d);
}

void MeshBuilder::AddUnlessCollapsed(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 ab = positions_[b] - positions_[a];
    const Vector3 ac = positions_[c] - positions_[a];
    // Twice the area against the squared sides: zero when corners meet,
    // whatever the triangle's size (a pole's sine leaves it a hair off zero).
    const float area = engine::Magnitude(engine::Cross(ab, ac));
    if (area > kCollapsedRatio * (engine::Dot(ab, ab) + engine::Dot(ac, ac))) {
        indices_.insert(indices_.end(), {a, b, c});
    }
}

void MeshBuilder::AddFlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const uint32_t first = AddVertex(a, normal, {0.0f, 0.0f});
    AddVertex(b, normal, {1.0f, 0.0f});
    AddVertex(c, normal, {1.0f, 1.0f});
    AddVertex(d, normal, {0.0f, 1.0f});
    AddQuad(first, first + 1, first + 2, first + 3);
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(positions_);
    mesh->SetNormals(normals_);
    mesh->SetUVs(uvs_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(indices_);
    return mesh;
}

}  // namespace content
