/*
 * Keeps a mesh's vertex streams the same length and its bounds in step with the positions, raising
 * the version on each accepted change so the GPU copy can be refreshed. Positions come first: the
 * other streams are cut or padded to their count, and triangles are checked against it.
 * RecalculateNormals goes last, since it reads both.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/RenderResourceId.h"

#include <atomic>

namespace engine {

namespace {

// Atomic, so threads creating resources at once get distinct ids; counting from 1 leaves 0 unused.
std::atomic<uint64_t> nextResourceId{1};

// GetTriangles returns a reference, so its empty answer needs storage that outlives the call.
const std::vector<uint32_t> kNoTriangles;

}  // namespace

uint64_t NextRenderResourceId() {
    return nextResourceId++;
}

Mesh::Mesh() : id_(NextRenderResourceId()) {}

void Mesh::SetVertices(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    FitStreams();
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    FitStreams();
    Touch();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    uvs_ = std::move(uvs);
    FitStreams();
    Touch();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    FitStreams();
    Touch();
}

void Mesh::FitStreams() {
    normals_.resize(positions_.size(), Vectors::up);
    uvs_.resize(positions_.size(), Vectors2::zero);
    colors_.resize(positions_.size(), Color32{255, 255, 255, 255});
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || indices.size() % 3 != 0) {
        Log::Error("Mesh: sub-mesh {} needs whole triangles ({} indices given)", subMesh,
                   indices.size());
        return false;
    }
    // Every index is checked before anything is stored, so a refused call leaves the mesh and its
    // version as they were.
    for (uint32_t index : indices) {
        if (index >= positions_.size()) {
            Log::Error("Mesh: index {} is outside the {} vertices", index, positions_.size());
            return false;
        }
    }
    // Setting sub-mesh 2 of an empty mesh also adds empty sub-meshes 0 and 1.
    if (subMesh >= subMeshCount()) {
        subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    }
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        return kNoTriangles;
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<uint32_t> Mesh::AllIndices() const {
    std::vector<uint32_t> all;
    for (const auto& indices : subMeshes_) {
        all.insert(all.end(), indices.begin(), indices.end());
    }
    return all;
}

// With sub-meshes of 6, 12 and 3 indices, sub-mesh 2 starts at 18. A number past the end gives the
// total.
int Mesh::IndexStart(int subMesh) const {
    int start = 0;
    for (int i = 0; i < subMesh && i < subMeshCount(); ++i) {
        start += static_cast<int>(subMeshes_[static_cast<size_t>(i)].size());
    }
    return start;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(positions_.size(), Vectors::zero);
    for (const auto& indices : subMeshes_) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector3 a = positions_[indices[i]];
            Vector3 b = positions_[indices[i + 1]];
            Vector3 c = positions_[indices[i + 2]];
            // Clockwise front faces in a left-handed frame: this cross points outwards.
            Vector3 faceNormal = Cross(b - a, c - a);
            // The cross product's length is twice the triangle's area, so larger faces weigh more
            // in a shared vertex's normal.
            sums[indices[i]] += faceNormal;
            sums[indices[i + 1]] += faceNormal;
            sums[indices[i + 2]] += faceNormal;
        }
    }
    for (auto& sum : sums) {
        sum = Normalized(sum);
    }
    normals_ = std::move(sums);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (positions_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts at a real vertex; a box starting at the origin would always include it.
    Bounds box(positions_.front(), Vectors::zero);
    for (const auto& position : positions_) {
        box.Encapsulate(position);
    }
    bounds_ = box;
}

void Mesh::Clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    subMeshes_.clear();
    bounds_ = Bounds{};
    Touch();
}

}  // namespace engine
