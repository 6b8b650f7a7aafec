/*
 * Gathers quads into one MeshBuilder per surface, then joins the builders into a single mesh. Box
 * and Top work out corners and texture coordinates in world space and hand them to Quad, where the
 * cell's origin is taken off. Build only reads the builders, so one batch can give several meshes
 * from different choices of surfaces.
 */
#include "content/city/CityMeshBatch.h"

#include <algorithm>

namespace content {

using engine::Vector2;
using engine::Vector3;

// The colour goes to every builder, so callers need not know which surface they will draw next.
void CityMeshBatch::SetColor(engine::Color color) {
    const engine::Color32 packed = engine::ToColor32(color);
    for (MeshBuilder& builder : builders_) {
        builder.SetColor(packed);
    }
}

void CityMeshBatch::Quad(CitySurface surface, const std::array<Vector3, 4>& corners,
                         Vector3 normal, const std::array<Vector2, 4>& uv) {
    MeshBuilder& builder = Builder(surface);
    uint32_t index[4];
    for (int i = 0; i < 4; ++i) {
        index[i] = builder.AddVertex(corners[i] - origin_, normal, uv[i]);
    }
    builder.AddQuad(index[0], index[1], index[2], index[3]);
}

// Texture coordinates come from the world position, not from the rectangle's corner, so the
// pattern runs on unbroken between adjoining rectangles. With a tile of 4, x from 10 to 18 gives u
// from 2.5 to 4.5. The tile must not be zero.
void CityMeshBatch::Top(CitySurface surface, Vector2 min, Vector2 max, float height, float tile) {
    const float u0 = min.x / tile;
    const float u1 = max.x / tile;
    const float v0 = min.y / tile;
    const float v1 = max.y / tile;
    Quad(surface,
         {Vector3(min.x, height, min.y), Vector3(max.x, height, min.y),
          Vector3(max.x, height, max.y), Vector3(min.x, height, max.y)},
         engine::Vectors::up, {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)});
}

void CityMeshBatch::Box(CitySurface surface, Vector3 min, Vector3 max, Vector2 tile, bool top,
                        float base) {
    const float vLow = (min.y - base) / tile.y;
    const float vHigh = (max.y - base) / tile.y;
    // The ends of each side hold x and z, so their y member is the world's z.
    const struct {
        Vector2 a;
        Vector2 b;
        Vector3 normal;
    } sides[] = {
        {{min.x, min.z}, {max.x, min.z}, engine::Vectors::back},
        {{max.x, min.z}, {max.x, max.z}, engine::Vectors::right},
        {{max.x, max.z}, {min.x, max.z}, engine::Vectors::forward},
        {{min.x, max.z}, {min.x, min.z}, engine::Vectors::left},
    };
    for (const auto& side : sides) {
        const float width = glm::distance(side.a, side.b) / tile.x;
        Quad(surface,
             {Vector3(side.a.x, min.y, side.a.y), Vector3(side.b.x, min.y, side.b.y),
              Vector3(side.b.x, max.y, side.b.y), Vector3(side.a.x, max.y, side.a.y)},
             side.normal,
             {Vector2(0.0f, vLow), Vector2(width, vLow), Vector2(width, vHigh),
              Vector2(0.0f, vHigh)});
    }
    if (top) {
        Top(surface, {min.x, min.z}, {max.x, max.z}, max.y, tile.x);
    }
}

bool CityMeshBatch::empty() const {
    return std::all_of(builders_.begin(), builders_.end(),
                       [](const MeshBuilder& builder) { return builder.vertexCount() == 0; });
}

// Listing the surfaces in enum order makes sub-mesh numbers equal CitySurface values, which is
// also how CityMaterials::surfaces is indexed.
std::shared_ptr<engine::Mesh> CityMeshBatch::Build() const {
    std::vector<CitySurface> all;
    for (int surface = 0; surface < kSurfaces; ++surface) {
        all.push_back(static_cast<CitySurface>(surface));
    }
    return Build(all);
}

std::shared_ptr<engine::Mesh> CityMeshBatch::Build(const std::vector<CitySurface>& surfaces) const {
    const bool anything = std::any_of(surfaces.begin(), surfaces.end(), [&](CitySurface surface) {
        return builders_[static_cast<size_t>(surface)].vertexCount() > 0;
    });
    if (!anything) {
        return nullptr;
    }
    const int count = static_cast<int>(surfaces.size());
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<engine::Color32> colors;
    std::vector<std::vector<uint32_t>> triangles(surfaces.size());
    // A chosen surface without geometry still takes its slot, so the sub-meshes stay in step with
    // the caller's list.
    for (int slot = 0; slot < count; ++slot) {
        const std::shared_ptr<engine::Mesh> part =
            builders_[static_cast<size_t>(surfaces[static_cast<size_t>(slot)])].Build();
        // Each part numbers its vertices from 0, so its indices move up by the vertices already
        // joined: after a part of 4 vertices, the next part's index 0 becomes 4.
        const auto offset = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), part->vertices().begin(), part->vertices().end());
        normals.insert(normals.end(), part->normals().begin(), part->normals().end());
        uvs.insert(uvs.end(), part->uv().begin(), part->uv().end());
        colors.insert(colors.end(), part->colors().begin(), part->colors().end());
        for (uint32_t index : part->GetTriangles(0)) {
            triangles[static_cast<size_t>(slot)].push_back(index + offset);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    for (int slot = 0; slot < count; ++slot) {
        mesh->SetTriangles(std::move(triangles[static_cast<size_t>(slot)]), slot);
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content
