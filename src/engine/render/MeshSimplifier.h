#pragma once

#include <memory>

namespace engine {

class Mesh;

// Coarser copies of a mesh for where its detail cannot show: far from the
// camera, or in a shadow map whose texels are wider than the detail. Vertices
// are clustered on a grid of `cellSize` cubes, each cluster drawn at the
// average of its vertices, and triangles that collapse are dropped. The
// clusters' positions are shared by every triangle meeting there, so the
// surface stays closed; corners stay hard where the triangles meeting at a
// cluster face apart (their normals are averaged only with triangles facing
// roughly the same way). Sub-meshes keep their order and their materials.
// Thin parts thinner than a cell (a tube, a spoke) fold away; a coarse copy
// that kept less of the surface than a caller accepts is better not used.
class MeshSimplifier {
public:
    static std::shared_ptr<Mesh> Cluster(const Mesh& mesh, float cellSize);
    // The total area of the mesh's triangles, in square units.
    static float SurfaceArea(const Mesh& mesh);
};

}  // namespace engine
