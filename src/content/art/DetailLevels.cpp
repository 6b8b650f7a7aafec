/*
 * Clusters a mesh on a grid and hands back the copy only when it is worth drawing instead.
 */
#include "content/art/DetailLevels.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshSimplifier.h"

namespace content::detail_levels {

std::shared_ptr<engine::Mesh> CoarseCopy(const engine::Mesh& mesh, float cellSize) {
    std::shared_ptr<engine::Mesh> coarse = engine::MeshSimplifier::Cluster(mesh, cellSize);
    const bool smaller = coarse->AllIndices().size() < mesh.AllIndices().size();
    const float kept = engine::MeshSimplifier::SurfaceArea(*coarse);
    // With a share of 0.85, a part of 2 square metres must keep at least 1.7.
    const bool faithful = kept >= kKeptSurface * engine::MeshSimplifier::SurfaceArea(mesh);
    return smaller && faithful ? coarse : nullptr;
}

}  // namespace content::detail_levels
