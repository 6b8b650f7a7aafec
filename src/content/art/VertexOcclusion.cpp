/*
 * Darkens a mesh's vertex colours where its own surface closes in around a vertex. Bake marks the
 * grid cells that the triangles pass through, then walks short rays out from each vertex and
 * counts the directions that meet a marked cell. The grid has to be complete before the first ray,
 * since rays see marked cells and not triangles. Offsets, steps and sampling are all measured in
 * cells, so the cell size sets the detail.
 */
#include "content/art/VertexOcclusion.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

using engine::Vector3;

namespace {

constexpr int kMaxCellsPerSide = 64;
constexpr int kDirections = 16;
// Rays start this many cells off the surface, so that a vertex does not find
// the cells its own faces fill.
constexpr float kStartCells = 1.5f;
// Less than one cell along any axis, so a ray cannot jump over a whole layer of cells between two
// samples.
constexpr float kStepCells = 0.75f;
// At most this many samples along a triangle's side when it is voxelised.
constexpr int kMaxSamplesPerSide = 96;

// Which cells of a box around the mesh its surface passes through.
class OccupancyGrid {
public:
    OccupancyGrid(const engine::Bounds& bounds, float reach) {
        const Vector3 extent = bounds.size() + Vector3(2.0f * reach);
        const float largest = std::max({extent.x, extent.y, extent.z});
        // Cells are cubes sized by the longest side: a mesh 2.6 m long with a reach of 0.3 m spans
        // 3.2 m, which gives cells of 5 cm.
        cell_ = std::max(largest / kMaxCellsPerSide, 1e-3f);
        origin_ = bounds.min() - Vector3(reach);
        for (int axis = 0; axis < 3; ++axis) {
            counts_[axis] = std::max(1, static_cast<int>(std::ceil(extent[axis] / cell_)));
        }
        filled_.assign(static_cast<size_t>(counts_[0]) * counts_[1] * counts_[2], false);
    }

    float cell() const { return cell_; }

    void FillTriangle(Vector3 a, Vector3 b, Vector3 c) {
        const float longest = std::max(
            {engine::Magnitude(b - a), engine::Magnitude(c - b), engine::Magnitude(a - c)});
        // Samples are at most half a cell apart along the longest side until the cap: 10 cells
        // take 20 steps, anything over 48 cells takes 96 wider ones. The lower limit of 1 avoids
        // dividing by zero when the three corners coincide.
        const int samples =
            std::clamp(static_cast<int>(std::ceil(longest / (cell_ * 0.5f))), 1, kMaxSamplesPerSide);
        for (int i = 0; i <= samples; ++i) {
            for (int j = 0; i + j <= samples; ++j) {
                const float u = static_cast<float>(i) / static_cast<float>(samples);
                const float v = static_cast<float>(j) / static_cast<float>(samples);
                Fill(a + (b - a) * u + (c - a) * v);
            }
        }
    }

    bool Filled(Vector3 point) const {
        const int index = IndexOf(point);
        return index >= 0 && filled_[static_cast<size_t>(index)];
    }

private:
    void Fill(Vector3 point) {
        const int index = IndexOf(point);
        if (index >= 0) {
            filled_[static_cast<size_t>(index)] = true;
        }
    }

    // Gives -1 outside the box; Fill then does nothing and Filled answers false, so the part of a
    // ray beyond the grid counts as open.
    int IndexOf(Vector3 point) const {
        int at[3];
        for (int axis = 0; axis < 3; ++axis) {
            // Rounds down before the cast, which alone would turn -0.3 into 0 and put an outside
            // point in the first cell.
            at[axis] = static_cast<int>(std::floor((point[axis] - origin_[axis]) / cell_));
            if (at[axis] < 0 || at[axis] >= counts_[axis]) {
                return -1;
            }
        }
        return (at[2] * counts_[1] + at[1]) * counts_[0] + at[0];
    }

    Vector3 origin_{0.0f};
    float cell_ = 1.0f;
    std::array<int, 3> counts_{1, 1, 1};
    std::vector<bool> filled_;
};

// Directions over the upper hemisphere (z up), spread evenly by a golden-angle
// spiral and denser towards the pole, as a cosine-weighted sky is.
std::array<Vector3, kDirections> HemisphereDirections() {
    std::array<Vector3, kDirections> directions{};
    constexpr float kGoldenAngle = std::numbers::pi_v<float> * (3.0f - 2.2360680f);
    for (int i = 0; i < kDirections; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / kDirections;
        // The two squares add up to 1, so each direction has unit length. The first stands nearly
        // upright (cosine 0.98), the last lies almost flat (0.18).
        const float sine = std::sqrt(fraction);
        const float cosine = std::sqrt(1.0f - fraction);
        const float angle = kGoldenAngle * static_cast<float>(i);
        directions[static_cast<size_t>(i)] =
            Vector3(sine * std::cos(angle), sine * std::sin(angle), cosine);
    }
    return directions;
}

// Of the directions turned to face along `normal`, the share that meets the surface.
float OccludedShare(const OccupancyGrid& grid, Vector3 point, Vector3 normal, float reach,
                    const std::array<Vector3, kDirections>& directions) {
    // A helper nearly parallel to the normal would give a cross product close to zero, with no
    // reliable direction to normalise.
    const Vector3 helper = std::abs(normal.y) < 0.9f ? engine::Vectors::up : engine::Vectors::right;
    const Vector3 tangent = engine::Normalized(engine::Cross(helper, normal));
    const Vector3 bitangent = engine::Cross(normal, tangent);
    const Vector3 start = point + normal * (grid.cell() * kStartCells);
    const float step = grid.cell() * kStepCells;
    int blocked = 0;
    for (const Vector3& local : directions) {
        const Vector3 direction = tangent * local.x + bitangent * local.y + normal * local.z;
        for (float travelled = 0.0f; travelled < reach; travelled += step) {
            if (grid.Filled(start + direction * travelled)) {
                ++blocked;
                break;
            }
        }
    }
    return static_cast<float>(blocked) / kDirections;
}

}  // namespace

void VertexOcclusion::Bake(engine::Mesh& mesh, float reach, float strength) {
    const std::vector<Vector3>& positions = mesh.vertices();
    if (positions.empty() || reach <= 0.0f || strength <= 0.0f) {
        return;
    }
    mesh.RecalculateBounds();
    OccupancyGrid grid(mesh.bounds(), reach);
    const std::vector<uint32_t> indices = mesh.AllIndices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        grid.FillTriangle(positions[indices[i]], positions[indices[i + 1]],
                          positions[indices[i + 2]]);
    }
    const auto directions = HemisphereDirections();
    // The loop indexes colours and normals by vertex, so the mesh must already hold one of each
    // per vertex.
    std::vector<engine::Color32> colors = mesh.colors();
    for (size_t v = 0; v < positions.size(); ++v) {
        const float share =
            OccludedShare(grid, positions[v], mesh.normals()[v], reach, directions);
        // With a strength of 0.5 and 8 of 16 directions blocked, light is 1 - 0.5 * 0.5 = 0.75.
        // Baking again multiplies the darkened colours once more.
        const float light = 1.0f - std::clamp(strength, 0.0f, 1.0f) * share;
        engine::Color color = engine::ToColor(colors[v]);
        color = engine::Color{color.r * light, color.g * light, color.b * light, color.a};
        colors[v] = engine::ToColor32(color);
    }
    mesh.SetColors(std::move(colors));
}

}  // namespace content
