/*
 * Welds the vertices of a mesh that fall in the same cell of a cubic grid and rebuilds its
 * triangles on the welded points. Cluster first builds a Clusters table, which maps each input
 * vertex to a cell and holds running sums of position, uv and colour. It then walks the triangles,
 * drops those that collapse, and creates an output vertex the first time a pair of cell and facing
 * bucket is met. Normals are summed along the way and normalised last, once all triangles have
 * contributed. SurfaceArea stands apart from this, so that a caller can compare a copy with its
 * source.
 */
#include "engine/render/MeshSimplifier.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// A direction rounded to one of the 26 directions to the neighbours of a
// cube (and zero), as a number below 27.
uint32_t DirectionBucket(Vector3 direction) {
    // A component of the unit vector counts as a step once it reaches a third, since 1/3 * 1.5
    // rounds to 1; the clamp brings the 2 that a full component may round to back to 1. Straight
    // up, (0, 1, 0), becomes steps (1, 2, 1) after the shift by one, hence bucket 1 + 2 * 3 + 1 *
    // 9 = 16.
    const float length = glm::length(direction);
    if (length <= 0.0f) {
        // The number of the zero step, 1 + 3 + 9, returned early to avoid dividing by a zero
        // length.
        return 13;
    }
    const Vector3 rounded = glm::round(direction / length * 1.5f);
    const glm::ivec3 step = glm::clamp(glm::ivec3(rounded), glm::ivec3(-1), glm::ivec3(1)) + 1;
    return static_cast<uint32_t>(step.x + step.y * 3 + step.z * 9);
}

struct ClusterSum {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Vector4 color{0.0f};
    int count = 0;
};

// The vertices of one grid cell, averaged.
class Clusters {
public:
    // Numbers the clusters in the order their first vertex appears, so the numbering depends on
    // the vertex order alone and not on the hash map.
    Clusters(const Mesh& mesh, float cellSize) {
        const Bounds& bounds = mesh.bounds();
        const Vector3 origin = bounds.min();
        std::unordered_map<uint64_t, uint32_t> cellToCluster;
        clusterOf_.reserve(static_cast<size_t>(mesh.vertexCount()));
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            // Cells count from the lowest corner of the mesh's box. The floor at zero matters
            // because converting a negative float to unsigned is undefined.
            const Vector3 position = mesh.vertices()[static_cast<size_t>(i)];
            const glm::uvec3 cell = glm::uvec3(glm::max(
                glm::floor((position - origin) / cellSize), Vector3(0.0f)));
            // Packs 21 bits per axis into one 63-bit key, which keeps cells apart up to 2097151
            // steps from the corner on each axis.
            const uint64_t key = (static_cast<uint64_t>(cell.x) & 0x1fffff) |
                                 ((static_cast<uint64_t>(cell.y) & 0x1fffff) << 21) |
                                 ((static_cast<uint64_t>(cell.z) & 0x1fffff) << 42);
            auto [entry, added] =
                cellToCluster.try_emplace(key, static_cast<uint32_t>(sums_.size()));
            if (added) {
                sums_.emplace_back();
            }
            // Taken after the emplace_back above, which may move the whole vector.
            ClusterSum& sum = sums_[entry->second];
            const Color32 color = mesh.colors()[static_cast<size_t>(i)];
            sum.position += position;
            sum.uv += mesh.uv()[static_cast<size_t>(i)];
            // Summed as floats, since a byte channel would overflow at the second bright vertex.
            sum.color += Vector4(color.r, color.g, color.b, color.a);
            ++sum.count;
            clusterOf_.push_back(entry->second);
        }
    }

    uint32_t Of(uint32_t vertex) const { return clusterOf_[vertex]; }
    // The count is at least one: a cluster is created only for a vertex that is then added to it.
    Vector3 Position(uint32_t cluster) const {
        return sums_[cluster].position / static_cast<float>(sums_[cluster].count);
    }
    Vector2 Uv(uint32_t cluster) const {
        return sums_[cluster].uv / static_cast<float>(sums_[cluster].count);
    }
    // Rounds because the cast to a byte truncates: reds of 10, 11 and 11 average 10.67 and give
    // 11, not 10.
    Color32 Colour(uint32_t cluster) const {
        const Vector4 mean = glm::round(sums_[cluster].color / static_cast<float>(sums_[cluster].count));
        return {static_cast<uint8_t>(mean.r), static_cast<uint8_t>(mean.g),
                static_cast<uint8_t>(mean.b), static_cast<uint8_t>(mean.a)};
    }

private:
    std::vector<ClusterSum> sums_;
    std::vector<uint32_t> clusterOf_;
};

}  // namespace

// Half the length of the cross product of two edges is a triangle's area. Leftover indices that do
// not make up a whole triangle are skipped.
float MeshSimplifier::SurfaceArea(const Mesh& mesh) {
    float area = 0.0f;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<uint32_t>& indices = mesh.GetTriangles(subMesh);
        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const Vector3 a = mesh.vertices()[indices[corner]];
            const Vector3 b = mesh.vertices()[indices[corner + 1]];
            const Vector3 c = mesh.vertices()[indices[corner + 2]];
            area += 0.5f * glm::length(glm::cross(b - a, c - a));
        }
    }
    return area;
}

std::shared_ptr<Mesh> MeshSimplifier::Cluster(const Mesh& mesh, float cellSize) {
    auto coarse = std::make_shared<Mesh>();
    // Written as a negated comparison so that NaN fails it too. The caller then gets an empty
    // mesh, never a null pointer.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        Log::Error("MeshSimplifier: the cell size must be positive (got {})", cellSize);
        return coarse;
    }
    const Clusters clusters(mesh, cellSize);
    // An output vertex per cluster and way its triangles face.
    std::unordered_map<uint64_t, uint32_t> vertexOf;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<std::vector<uint32_t>> subMeshes(static_cast<size_t>(mesh.subMeshCount()));
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<uint32_t>& indices = mesh.GetTriangles(subMesh);
        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const uint32_t original[3] = {indices[corner], indices[corner + 1],
                                          indices[corner + 2]};
            uint32_t cluster[3];
            for (int k = 0; k < 3; ++k) {
                cluster[k] = clusters.Of(original[k]);
            }
            // Two corners in one cell leave a line or a point, which has no area to draw.
            if (cluster[0] == cluster[1] || cluster[1] == cluster[2] || cluster[0] == cluster[2]) {
                continue;
            }
            // Only the direction of the sum counts, so it needs no averaging. Normals that cancel
            // out land in the zero bucket.
            const Vector3 facing = mesh.normals()[original[0]] + mesh.normals()[original[1]] +
                                   mesh.normals()[original[2]];
            const uint32_t bucket = DirectionBucket(facing);
            for (int k = 0; k < 3; ++k) {
                // Buckets stay below 27, so no two pairs share a key: cluster 2 with bucket 16
                // gives 70, and cluster 3 starts at 81. The map outlives the sub-mesh loop, so
                // sub-meshes meeting at a cluster share the vertex.
                const uint64_t key = static_cast<uint64_t>(cluster[k]) * 27 + bucket;
                auto [entry, added] =
                    vertexOf.try_emplace(key, static_cast<uint32_t>(positions.size()));
                if (added) {
                    positions.push_back(clusters.Position(cluster[k]));
                    normals.push_back(Vector3(0.0f));
                    uvs.push_back(clusters.Uv(cluster[k]));
                    colors.push_back(clusters.Colour(cluster[k]));
                }
                // Added once per triangle corner, so a source vertex used by more of the surviving
                // triangles weighs more.
                normals[entry->second] += mesh.normals()[original[k]];
                subMeshes[static_cast<size_t>(subMesh)].push_back(entry->second);
            }
        }
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        // Opposite normals can sum to zero; up stands in for them instead of a division by zero.
        normal = length > 0.0f ? normal / length : Vector3(0.0f, 1.0f, 0.0f);
    }
    coarse->SetVertices(std::move(positions));
    coarse->SetNormals(std::move(normals));
    coarse->SetUVs(std::move(uvs));
    coarse->SetColors(std::move(colors));
    // A sub-mesh that lost all its triangles is still set, empty, so that later ones keep their
    // index and with it their material.
    for (size_t subMesh = 0; subMesh < subMeshes.size(); ++subMesh) {
        coarse->SetTriangles(std::move(subMeshes[subMesh]), static_cast<int>(subMesh));
    }
    return coarse;
}

}  // namespace engine
