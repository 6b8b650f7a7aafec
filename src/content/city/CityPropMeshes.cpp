#include "content/city/CityPropMeshes.h"

#include "content/art/ProceduralMeshes.h"

#include <algorithm>

namespace content {

namespace {

using engine::Vector3;

// Pieces of a prop: a shape placed at an offset, scaled, into a sub-mesh.
struct Piece {
    std::shared_ptr<engine::Mesh> shape;
    Vector3 offset;
    int subMesh;
};

std::shared_ptr<engine::Mesh> Assemble(const std::vector<Piece>& pieces) {
    int subMeshes = 0;
    for (const Piece& piece : pieces) {
        subMeshes = std::max(subMeshes, piece.subMesh + 1);
    }
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<std::vector<uint32_t>> triangles(static_cast<size_t>(subMeshes));
    for (const Piece& piece : pieces) {
        const auto offset = static_cast<uint32_t>(positions.size());
        for (const Vector3& vertex : piece.shape->vertices()) {
            positions.push_back(vertex + piece.offset);
        }
        normals.insert(normals.end(), piece.shape->normals().begin(), piece.shape->normals().end());
        uvs.insert(uvs.end(), piece.shape->uv().begin(), piece.shape->uv().end());
        for (uint32_t index : piece.shape->GetTriangles(0)) {
            triangles[static_cast<size_t>(piece.subMesh)].push_back(index + offset);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    for (int i = 0; i < subMeshes; ++i) {
        mesh->SetTriangles(std::move(triangles[static_cast<size_t>(i)]), i);
    }
    mesh->RecalculateBounds();
    return mesh;
}

// The style's box for a prop's main forms: a small bevel gives every edge
// its highlight.
std::shared_ptr<engine::Mesh> Box(Vector3 size) {
    const float smallest = std::min({size.x, size.y, size.z});
    return ProceduralMeshes::BevelledBox(size, std::min(0.03f, 0.25f * smallest));
}

// Parts a few centimetres across (arms, lenses, legs, wheels seen edge on):
// a bevel there is smaller than a pixel at any distance the props are drawn,
// and there are hundreds of each prop in view.
std::shared_ptr<engine::Mesh> SmallBox(Vector3 size) {
    return ProceduralMeshes::Box(size);
}

}  // namespace

CityPropModel CityPropMeshes::StreetLamp(const CityMaterials& m) {
    // A 7 m pole with an arm reaching over the road (+z) and the lamp under its end.
    return {Assemble({{ProceduralMeshes::Cylinder(0.09f, 7.0f, 12), {0, 3.5f, 0}, 0},
                      {SmallBox({0.12f, 0.12f, 1.8f}), {0, 6.95f, 0.85f}, 0},
                      {SmallBox({0.34f, 0.16f, 0.7f}), {0, 6.82f, 1.55f}, 1}}),
            {m.metal, m.lampGlass}};
}

CityPropModel CityPropMeshes::TrafficLight(const CityMaterials& m) {
    // Lights face +z, towards the traffic that stops in front of them.
    return {Assemble({{ProceduralMeshes::Cylinder(0.08f, 3.4f, 8), {0, 1.7f, 0}, 0},
                      {Box({0.36f, 1.0f, 0.28f}), {0, 3.3f, 0}, 0},
                      {SmallBox({0.22f, 0.22f, 0.06f}), {0, 3.62f, 0.15f}, 1},
                      {SmallBox({0.22f, 0.22f, 0.06f}), {0, 3.32f, 0.15f}, 2},
                      {SmallBox({0.22f, 0.22f, 0.06f}), {0, 3.02f, 0.15f}, 3}}),
            {m.metal, m.signalRed, m.signalAmber, m.signalGreen}};
}

CityPropModel CityPropMeshes::Tree(const CityMaterials& m) {
    // Few faces: the city has well over a thousand of them.
    return {Assemble({{ProceduralMeshes::Cylinder(0.18f, 2.6f, 6), {0, 1.3f, 0}, 0},
                      {ProceduralMeshes::Sphere(1.9f, 7, 4), {0, 3.9f, 0}, 1},
                      {ProceduralMeshes::Sphere(1.3f, 6, 4), {0.6f, 5.0f, 0.3f}, 1}}),
            {m.bark, m.leaves}};
}

CityPropModel CityPropMeshes::Bench(const CityMaterials& m) {
    return {Assemble({{Box({1.8f, 0.08f, 0.45f}), {0, 0.45f, 0}, 0},
                      {Box({1.8f, 0.4f, 0.06f}), {0, 0.7f, -0.22f}, 0},
                      {SmallBox({0.08f, 0.45f, 0.45f}), {-0.8f, 0.22f, 0}, 1},
                      {SmallBox({0.08f, 0.45f, 0.45f}), {0.8f, 0.22f, 0}, 1}}),
            {m.wood, m.metal}};
}

CityPropModel CityPropMeshes::ParkedCar(const CityMaterials& m, int paint) {
    const float wheelY = 0.33f;
    std::vector<Piece> pieces = {{Box({1.76f, 0.62f, 4.2f}), {0, 0.62f, 0}, 0},
                                 {Box({1.56f, 0.52f, 2.2f}), {0, 1.19f, -0.2f}, 1}};
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {-1.35f, 1.35f}) {
            pieces.push_back({SmallBox({0.24f, 0.66f, 0.66f}), {x, wheelY, z}, 2});
        }
    }
    const auto colour = static_cast<size_t>(paint) % m.carPaints.size();
    return {Assemble(pieces), {m.carPaints[colour], m.carGlass, m.tyre}};
}

}  // namespace content
