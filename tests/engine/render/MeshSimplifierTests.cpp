/*
 * Checks MeshSimplifier::Cluster, which makes a coarser mesh by bringing together vertices that
 * fall in one cell of a given size and dropping the triangles that collapse. The helpers build
 * small meshes whose result can be worked out by hand: a flat grid, a cube and a thin plate. The
 * tests then look at triangle counts, areas, positions and normals, at the order of sub-meshes,
 * and at cell sizes that must be refused.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshSimplifier.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::Mesh;
using engine::MeshSimplifier;
using engine::Vector3;

namespace {

// Three indices make a triangle; the count runs over all sub-meshes.
int Triangles(const Mesh& mesh) {
    int count = 0;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        count += static_cast<int>(mesh.GetTriangles(subMesh).size() / 3);
    }
    return count;
}

float SmallestTriangleArea(const Mesh& mesh) {
    // A mesh without triangles gives infinity, which passes any lower bound, so the tests check
    // the triangle count before the area.
    float smallest = std::numeric_limits<float>::infinity();
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const auto& indices = mesh.GetTriangles(subMesh);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = mesh.vertices()[indices[i]];
            const Vector3 b = mesh.vertices()[indices[i + 1]];
            const Vector3 c = mesh.vertices()[indices[i + 2]];
            smallest = std::min(smallest, 0.5f * glm::length(glm::cross(b - a, c - a)));
        }
    }
    return smallest;
}

// A square metre of floor facing up, cut into `cuts` x `cuts` quads.
std::shared_ptr<Mesh> Floor(int cuts) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    const auto row = static_cast<uint32_t>(cuts + 1);
    for (int z = 0; z <= cuts; ++z) {
        for (int x = 0; x <= cuts; ++x) {
            vertices.push_back({static_cast<float>(x) / static_cast<float>(cuts), 0.0f,
                                static_cast<float>(z) / static_cast<float>(cuts)});
        }
    }
    for (uint32_t z = 0; z < static_cast<uint32_t>(cuts); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cuts); ++x) {
            // A row holds one vertex more than it has quads. With 2 cuts a row is 3 vertices, so
            // the quad at x = 1, z = 1 starts at vertex 4 and gives the triangles 4, 7, 5 and 5,
            // 7, 8. In that order the edges' cross product points up, like the normals.
            const uint32_t corner = z * row + x;
            indices.insert(indices.end(), {corner, corner + row, corner + 1, corner + 1,
                                           corner + row, corner + row + 1});
        }
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), engine::Vectors::up));
    mesh->SetTriangles(indices);
    return mesh;
}

// Quads with their own four corners each, so that their normals stay apart
// where they meet: faces of a cube, or the two sides of a plate.
struct QuadMesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;

    // u and v reach from the centre to the middle of an edge, so half a metre each makes a square
    // metre. The winding follows u cross v, while the normal is stored as given.
    void Add(Vector3 center, Vector3 normal, Vector3 u, Vector3 v) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (Vector3 corner : {-u - v, u - v, u + v, -u + v}) {
            vertices.push_back(center + corner);
            normals.push_back(normal);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    std::shared_ptr<Mesh> Build() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetTriangles(indices);
        return mesh;
    }
};

TEST(MeshSimplifier, DetailFinerThanTheCellsGoesAndTheSurfaceStays) {
    const auto fine = Floor(20);
    const auto coarse = MeshSimplifier::Cluster(*fine, 0.25f);
    // 20 by 20 quads of two triangles.
    ASSERT_EQ(Triangles(*fine), 800);
    // The bounds are 5 by 5 and 3 by 3 quads of two triangles, which leaves room for where the
    // cell borders fall across the metre.
    EXPECT_LE(Triangles(*coarse), 50);
    EXPECT_GE(Triangles(*coarse), 18);
    // A triangle of half a 0.25 m cell has about 0.03 square metres, so this catches slivers that
    // should have been dropped.
    EXPECT_GT(SmallestTriangleArea(*coarse), 1e-4f);
    for (size_t i = 0; i < coarse->vertices().size(); ++i) {
        const Vector3 position = coarse->vertices()[i];
        EXPECT_FLOAT_EQ(position.y, 0.0f);
        EXPECT_GE(position.x, 0.0f);
        EXPECT_LE(position.x, 1.0f);
        EXPECT_NEAR(glm::length(coarse->normals()[i] - engine::Vectors::up), 0.0f, 1e-5f);
    }
    // Cells wider than the whole floor leave nothing to draw.
    EXPECT_EQ(Triangles(*MeshSimplifier::Cluster(*fine, 2.0f)), 0);
}

// A cube's corners stay sharp: each face keeps its own normal where three meet.
TEST(MeshSimplifier, HardCornersStaySharp) {
    QuadMesh cube;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = side;
            Vector3 u(0.0f);
            // The other two axes follow by wrapping round: for axis 2, u runs along x and v along
            // y.
            u[(axis + 1) % 3] = 0.5f;
            Vector3 v(0.0f);
            v[(axis + 2) % 3] = 0.5f;
            cube.Add(normal * 0.5f, normal, u, v);
        }
    }
    const auto coarse = MeshSimplifier::Cluster(*cube.Build(), 0.1f);
    ASSERT_EQ(Triangles(*coarse), 12);
    // Six faces with four corners each. Had the faces been joined where they meet, 8 vertices
    // would be left.
    ASSERT_EQ(coarse->vertexCount(), 24);
    for (int i = 0; i < coarse->vertexCount(); ++i) {
        const Vector3 normal = coarse->normals()[static_cast<size_t>(i)];
        const Vector3 position = coarse->vertices()[static_cast<size_t>(i)];
        EXPECT_NEAR(glm::length(glm::abs(normal)), 1.0f, 1e-5f) << i;
        // Together with the unit length above, this holds only for a normal along one axis. One
        // averaged over three faces would have about 0.577 in each part and sum to 1.73.
        EXPECT_NEAR(std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z), 1.0f, 1e-5f)
            << i;
        EXPECT_NEAR(glm::length(glm::abs(position) - Vector3(0.5f)), 0.0f, 1e-5f) << i;
    }
}

// A plate thinner than a cell keeps both its sides, brought together, so it
// still hides what lies behind it from either side.
TEST(MeshSimplifier, APlateThinnerThanACellKeepsBothSides) {
    QuadMesh plate;
    // u and v change places between the two sides, so that each winding agrees with its normal: y
    // cross x is -z, x cross y is +z.
    plate.Add({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 0.0f});
    plate.Add({0.0f, 0.0f, 0.01f}, {0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f});
    const auto coarse = MeshSimplifier::Cluster(*plate.Build(), 0.03f);
    ASSERT_EQ(Triangles(*coarse), 4);
    int facingBack = 0;
    for (size_t i = 0; i < coarse->normals().size(); ++i) {
        facingBack += coarse->normals()[i].z < 0.0f ? 1 : 0;
        // Halfway between the sides at 0 and 0.01.
        EXPECT_NEAR(coarse->vertices()[i].z, 0.005f, 1e-5f);
    }
    // The back keeps four vertices of its own. Shared with the front, the opposite normals would
    // cancel out.
    EXPECT_EQ(facingBack, 4);
    // Half of the square metre is 0.5, so neither side has shrunk.
    EXPECT_GT(SmallestTriangleArea(*coarse), 0.4f);
}

TEST(MeshSimplifier, SubMeshesKeepTheirOrderEvenWhenOneEmpties) {
    auto mesh = Floor(4);
    // A copy, because the mesh's own lists are replaced below and these indices go back in as
    // sub-meshes 0 and 2.
    const std::vector<uint32_t> floor = mesh->GetTriangles(0);
    std::vector<Vector3> vertices = mesh->vertices();
    // A crumb of a triangle, a millimetre across, as the second sub-mesh.
    const auto crumb = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{0.5f, 0.2f, 0.5f}, {0.501f, 0.2f, 0.5f}, {0.5f, 0.201f, 0.5f}});
    mesh->SetVertices(vertices);
    mesh->SetTriangles(floor, 0);
    mesh->SetTriangles({crumb, crumb + 1, crumb + 2}, 1);
    mesh->SetTriangles(floor, 2);
    // Neighbouring floor vertices lie 0.25 m apart, too far to share a cell, so the floor keeps
    // all its triangles while the crumb collapses.
    const auto coarse = MeshSimplifier::Cluster(*mesh, 0.1f);
    // The emptied sub-mesh keeps its place; otherwise the last one would slide from index 2 to 1
    // and no longer match its material.
    ASSERT_EQ(coarse->subMeshCount(), 3);
    EXPECT_EQ(coarse->GetTriangles(0).size(), floor.size());
    EXPECT_TRUE(coarse->GetTriangles(1).empty());
    EXPECT_EQ(coarse->GetTriangles(2).size(), floor.size());
}

TEST(MeshSimplifier, ACellSizeThatIsNoSizeIsRefused) {
    // NaN fails every ordered comparison and infinity is greater than zero, so a plain test for
    // zero or less would let both through.
    for (float cell : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()}) {
        // A new world for each value, made before the call, since its log must hold the message
        // that goes with the empty mesh.
        testing_support::HeadlessWorld world;
        const auto coarse = MeshSimplifier::Cluster(*Floor(2), cell);
        EXPECT_EQ(coarse->vertexCount(), 0) << cell;
        EXPECT_EQ(coarse->subMeshCount(), 0) << cell;
        EXPECT_TRUE(world.log().Contains("the cell size must be positive")) << cell;
    }
}

}  // namespace
