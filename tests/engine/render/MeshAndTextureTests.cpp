/*
 * Covers mesh streams, bounds, submeshes, normals and version counting, then pixel storage in
 * textures. Many of the mesh tests start from one triangle, which gives the refusal cases a known
 * state to compare with afterwards. Refused input is expected to return false, log a single error
 * and leave the earlier data as it was.
 */
#include "engine/core/LogCapture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using engine::Mesh;
using engine::Vector3;

namespace {

// Positions go in before indices, because SetTriangles rejects an index that has no vertex.
void MakeTriangle(Mesh& mesh) {
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    mesh.SetTriangles({0, 1, 2});
}

TEST(Mesh, SettingPositionsFitsTheOtherStreamsAndTheBounds) {
    Mesh mesh;
    // The two points are mixed on purpose: the minimum takes x from the first and z from the
    // second, so bounds must be worked out per axis.
    mesh.SetVertices({{-1.0f, 0.0f, 2.0f}, {3.0f, 4.0f, -2.0f}});
    EXPECT_EQ(mesh.normals().size(), 2u);
    EXPECT_EQ(mesh.uv().size(), 2u);
    EXPECT_EQ(mesh.colors().size(), 2u);
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1.0f, 0.0f, -2.0f));
    EXPECT_EQ(mesh.bounds().max(), Vector3(3.0f, 4.0f, 2.0f));
}

struct BadTriangles {
    const char* name;
    std::vector<uint32_t> indices;
    int subMesh;
};

class MeshRefuses : public testing::TestWithParam<BadTriangles> {};

// With three vertices, index 3 is one past the end; two indices do not make a triangle; and -1 is
// no submesh. The old triangle must survive each case.
TEST_P(MeshRefuses, TrianglesItCannotDrawAndKeepsWhatItHad) {
    Mesh mesh;
    MakeTriangle(mesh);
    engine::LogCapture log;
    EXPECT_FALSE(mesh.SetTriangles(GetParam().indices, GetParam().subMesh));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<uint32_t>{0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshRefuses,
                         testing::Values(BadTriangles{"IndexPastTheVertices", {0, 1, 3}, 0},
                                         BadTriangles{"NotWholeTriangles", {0, 1}, 0},
                                         BadTriangles{"NegativeSubMesh", {0, 1, 2}, -1}),
                         [](const testing::TestParamInfo<BadTriangles>& info) {
                             return info.param.name;
                         });

TEST(Mesh, SubMeshesLieBackToBackInTheIndexBuffer) {
    Mesh mesh;
    MakeTriangle(mesh);
    // Filling submesh 2 directly leaves submesh 1 empty, so the count becomes 3 and submesh 2
    // starts at 3 + 0 = 3.
    mesh.SetTriangles({2, 1, 0}, 2);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    EXPECT_EQ(mesh.IndexStart(2), 3);
    EXPECT_EQ(mesh.AllIndices(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 0}));
}

TEST(Mesh, RecalculatedNormalsPointOutOfTheClockwiseFront) {
    // Clockwise seen from -z, so the front faces the viewer at -z.
    Mesh mesh;
    MakeTriangle(mesh);
    // The edges from the first vertex are (0, 1, 0) and (1, 0, 0); their cross product is (0, 0,
    // -1), hence the expected z.
    mesh.RecalculateNormals();
    for (const Vector3& normal : mesh.normals()) {
        EXPECT_NEAR(normal.z, -1.0f, 1e-6f);
    }
}

TEST(Mesh, EveryChangeMovesTheVersionOn) {
    Mesh mesh;
    MakeTriangle(mesh);
    const uint64_t before = mesh.version();
    mesh.SetColors({{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}});
    EXPECT_GT(mesh.version(), before);
    // Ids tell two meshes apart, which version numbers alone could not do.
    Mesh other;
    EXPECT_NE(other.id(), mesh.id());
}

TEST(Texture, PixelsRoundTripAndWrongSizesAreRefused) {
    engine::Texture texture(4, 2);
    const uint64_t before = texture.version();
    texture.SetPixel(3, 1, {10, 20, 30, 40});
    EXPECT_EQ(texture.GetPixel(3, 1), (engine::Color32{10, 20, 30, 40}));
    texture.Apply();
    EXPECT_GT(texture.version(), before);

    engine::LogCapture log;
    // A 4 by 2 texture needs 8 pixels, so 5 are refused and the pixel written earlier stays.
    EXPECT_FALSE(texture.SetPixels(std::vector<engine::Color32>(5)));
    EXPECT_EQ(texture.GetPixel(3, 1), (engine::Color32{10, 20, 30, 40}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
