#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

// Triangle geometry: one vertex stream of positions, normals, texture
// coordinates and colours, and one or more index ranges (sub-meshes), each drawn
// with its own material. The renderer uploads a mesh again whenever its version
// changes, so code that edits the arrays calls the setters.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Identifies the mesh's GPU copy for as long as the mesh lives.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    const std::vector<Vector3>& vertices() const { return positions_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uvs_; }
    const std::vector<Color32>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(positions_.size()); }

    // Setting the positions resizes the other streams to match: missing
    // normals read as up, texture coordinates as zero and colours as white.
    void SetVertices(std::vector<Vector3> positions);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color32> colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Replaces the triangles of one sub-mesh (adding sub-meshes up to it);
    // indices outside the vertex array are refused with an error.
    bool SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    const std::vector<uint32_t>& GetTriangles(int subMesh = 0) const;
    // All sub-meshes' indices back to back, the order the GPU copy keeps them in.
    std::vector<uint32_t> AllIndices() const;
    // Offset of a sub-mesh within AllIndices.
    int IndexStart(int subMesh) const;

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Empties every stream; the mesh keeps its id.
    void Clear();

private:
    void FitStreams();
    void Touch() { ++version_; }

    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color32> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_;
    Bounds bounds_;
};

}  // namespace engine
