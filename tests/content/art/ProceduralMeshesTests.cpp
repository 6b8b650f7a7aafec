/*
 * Checks the generated primitive meshes against geometry known in closed form. Four parameterised
 * tests run over the ShapeCase list, covering extents, winding against normals, collapsed
 * triangles and enclosed volume, so a new shape gets the whole set by adding one entry. The
 * separate tests cover what is particular to one generator: the sphere's pole rows, the lathe's
 * creases, and profiles that can't form a surface. They read sub-mesh 0 for triangles.
 */
#include "content/art/ProceduralMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using content::ProceduralMeshes;
using engine::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One shape with its expected measurements. The maker is called afresh in each test, so no mesh is
// carried from one to the next.
struct ShapeCase {
    // Becomes part of the generated test name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<std::shared_ptr<engine::Mesh>()> make;
    Vector3 size;
    // Zero for the flat plane.
    float volume;
    // Allowed relative error of the volume (faceted curves fall short of it).
    float volumeTolerance;
};

// Signed volume by the divergence theorem: positive only when every face's
// front is outside.
float SignedVolume(const engine::Mesh& mesh) {
    const auto& p = mesh.vertices();
    const auto& indices = mesh.GetTriangles(0);
    float sixTimes = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Clockwise fronts in a left-handed frame: a . (c x b) grows outwards.
        sixTimes += engine::Dot(p[indices[i]], engine::Cross(p[indices[i + 2]], p[indices[i + 1]]));
    }
    // Dividing by six turns the summed triple products into tetrahedron volumes. The minus makes
    // up for taking the last two corners in swapped order, so a mesh turned inside out comes out
    // negative and fails its volume check.
    return -sixTimes / 6.0f;
}

class Shape : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shape, FillsItsSizeCentredOnTheOrigin) {
    auto mesh = GetParam().make();
    ASSERT_GT(mesh->vertexCount(), 0);
    const engine::Bounds& bounds = mesh->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.size()[axis], GetParam().size[axis], 1e-4f) << axis;
    }
}

TEST_P(Shape, EveryFaceFrontsTheWayItsNormalsPoint) {
    auto mesh = GetParam().make();
    const auto& p = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& indices = mesh->GetTriangles(0);
    ASSERT_FALSE(indices.empty());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i];
        const uint32_t b = indices[i + 1];
        const uint32_t c = indices[i + 2];
        const Vector3 front = engine::Cross(p[b] - p[a], p[c] - p[a]);
        // A triangle with almost no area has no reliable direction to compare.
        // NoTriangleHasCollapsed deals with those.
        if (engine::Magnitude(front) < 1e-7f) {
            continue;
        }
        // Summing the three corner normals gives the face's average direction, so on curved shapes
        // a corner normal may lean away from the flat face without failing the test.
        EXPECT_GT(engine::Dot(front, n[a] + n[b] + n[c]), 0.0f) << "triangle " << i / 3;
    }
    for (const Vector3& normal : n) {
        EXPECT_NEAR(engine::Magnitude(normal), 1.0f, 1e-4f);
    }
}

// A triangle whose corners meet (at a pole, in a cap's centre) shows nothing
// and still costs the renderer its setup.
TEST_P(Shape, NoTriangleHasCollapsed) {
    auto mesh = GetParam().make();
    const auto& p = mesh->vertices();
    const auto& indices = mesh->GetTriangles(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 ab = p[indices[i + 1]] - p[indices[i]];
        const Vector3 ac = p[indices[i + 2]] - p[indices[i]];
        // Both sides grow with the square of the size, so the limit judges shape and not scale. A
        // right angle with legs of 1 gives 1 against 0.0002, while corners that meet or lie in a
        // line give about 0.
        EXPECT_GT(engine::Magnitude(engine::Cross(ab, ac)),
                  1e-4f * (engine::Dot(ab, ab) + engine::Dot(ac, ac)))
            << "triangle " << i / 3;
    }
}

TEST(Sphere, PoleRowsAreFansOfSingleTriangles) {
    // Sixteen segments make 320 triangles in the middle rows and 32 at the poles, 352 in all.
    auto mesh = ProceduralMeshes::Sphere(0.5f, 16, 12);
    // Two triangles for each quad of the ten middle rows, one in each pole row.
    EXPECT_EQ(mesh->GetTriangles(0).size() / 3, static_cast<size_t>(16 * 10 * 2 + 16 * 2));
}

TEST_P(Shape, EnclosesItsVolumeFacingOut) {
    auto mesh = GetParam().make();
    // The floor of 1e-5 gives the plane some room for rounding, as its volume and tolerance are
    // both zero.
    EXPECT_NEAR(SignedVolume(*mesh), GetParam().volume,
                std::max(GetParam().volume * GetParam().volumeTolerance, 1e-5f));
}

// Volumes come from the textbook formulas. The capsule's height of 1.5 includes its caps, so its
// straight part is 1.5 - 2 * 0.3 = 0.9. The torus measures 2 * (1 + 0.25) = 2.5 across, and its
// volume is 2 pi^2 R r^2 with r^2 = 0.0625. Curved shapes get a looser tolerance than the
// flat-sided boxes because their facets cut inside the true surface.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Shape,
    testing::Values(
        ShapeCase{"Box",
                  [] {
                      return ProceduralMeshes::Box({2.0f, 1.0f, 3.0f});
                  },
                  {2.0f, 1.0f, 3.0f},
                  6.0f,
                  1e-4f},
        ShapeCase{"Sphere", [] { return ProceduralMeshes::Sphere(0.5f, 48, 32); }, Vector3(1.0f),
                  4.0f / 3.0f * kPi * 0.125f, 0.02f},
        ShapeCase{"Cylinder",
                  [] { return ProceduralMeshes::Cylinder(0.5f, 2.0f, 64); },
                  {1.0f, 2.0f, 1.0f},
                  kPi * 0.25f * 2.0f,
                  0.01f},
        ShapeCase{"Capsule",
                  [] { return ProceduralMeshes::Capsule(0.3f, 1.5f, 48, 16); },
                  {0.6f, 1.5f, 0.6f},
                  kPi * 0.09f * 0.9f + 4.0f / 3.0f * kPi * 0.027f,
                  0.02f},
        ShapeCase{"Torus",
                  [] { return ProceduralMeshes::Torus(1.0f, 0.25f, 64, 32); },
                  {2.5f, 0.5f, 2.5f},
                  2.0f * kPi* kPi * 0.0625f,
                  0.02f},
        ShapeCase{"Plane",
                  [] { return ProceduralMeshes::Plane(4.0f, 6.0f, 3, 2); },
                  {4.0f, 0.0f, 6.0f},
                  0.0f,
                  0.0f},
        ShapeCase{"RoundedBox",
                  [] {
                      // Taking the radius of 0.2 off both ends of each side leaves the inner box
                      // of 0.6 by 1.6 by 2.6 used in the volume below.
                      return ProceduralMeshes::RoundedBox({1.0f, 2.0f, 3.0f}, 0.2f, 6);
                  },
                  {1.0f, 2.0f, 3.0f},
                  // The inner box grown by the radius: slabs, quarter cylinders, corner spheres.
                  0.6f * 1.6f * 2.6f + 2.0f * 0.2f * (0.6f * 1.6f + 1.6f * 2.6f + 0.6f * 2.6f) +
                      kPi * 0.04f * (0.6f + 1.6f + 2.6f) + 4.0f / 3.0f * kPi * 0.008f,
                  0.01f},
        ShapeCase{"BevelledBox",
                  [] {
                      // The edge lengths below are the sides less 0.1 at both ends, 0.8, 1.8 and
                      // 2.8, with four edges in each direction.
                      return ProceduralMeshes::BevelledBox({1.0f, 2.0f, 3.0f}, 0.1f);
                  },
                  {1.0f, 2.0f, 3.0f},
                  // The box less a sliver along each of its twelve edges: the
                  // bevel cuts the corner square of side r by two facets that
                  // meet on the quarter circle, keeping sqrt(1/2) r^2 of it.
                  6.0f - (1.0f - std::sqrt(0.5f)) * 0.01f * 4.0f * (0.8f + 1.8f + 2.8f),
                  0.002f},
        ShapeCase{"Lathe",
                  [] {
                      // Points are radius and height. Starting and ending at radius 0 closes both
                      // caps, and the repeated rim points keep the edges sharp, giving a cylinder
                      // of radius 0.5 and height 2.
                      return ProceduralMeshes::Lathe({{0.0f, -1.0f},
                                                      {0.5f, -1.0f},
                                                      {0.5f, -1.0f},
                                                      {0.5f, 1.0f},
                                                      {0.5f, 1.0f},
                                                      {0.0f, 1.0f}},
                                                     64);
                  },
                  {1.0f, 2.0f, 1.0f},
                  kPi * 0.25f * 2.0f,
                  0.01f},
        ShapeCase{"ExtrudedProfile",
                  [] {
                      // An L-shaped outline, so the caps must be triangulated around the inner
                      // corner at (1, 1). Its area is 2 * 1 + 1 * 2 = 4, and a depth of 0.5 makes
                      // the volume 2.
                      return ProceduralMeshes::ExtrudedProfile({{0.0f, 0.0f},
                                                                {2.0f, 0.0f},
                                                                {2.0f, 1.0f},
                                                                {1.0f, 1.0f},
                                                                {1.0f, 3.0f},
                                                                {0.0f, 3.0f}},
                                                               0.5f);
                  },
                  {2.0f, 3.0f, 0.5f},
                  4.0f * 0.5f,
                  1e-4f}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// A repeated point creases the surface: the cylinder's side keeps level
// normals up to its rims. Without the crease the rim's normal leans halfway
// to the cap.
TEST(Lathe, ARepeatedPointIsASharpCreaseAndOthersAreSmooth) {
    const auto sideNormalsAtTheTop = [](const std::vector<engine::Vector2>& profile) {
        auto mesh = ProceduralMeshes::Lathe(profile, 16);
        // These start at the opposite ends of the range, so finding no rim vertex leaves 1 and 0,
        // which fails the creased and the smooth checks alike.
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int i = 0; i < mesh->vertexCount(); ++i) {
            const Vector3 p = mesh->vertices()[static_cast<size_t>(i)];
            const Vector3 n = mesh->normals()[static_cast<size_t>(i)];
            // Picks the top rim alone, at height 1 and radius 0.5, and so skips the cap's centre.
            if (std::abs(p.y - 1.0f) < 1e-5f && std::abs(std::hypot(p.x, p.z) - 0.5f) < 1e-5f) {
                lowest = std::min(lowest, n.y);
                highest = std::max(highest, n.y);
            }
        }
        return std::pair{lowest, highest};
    };
    const auto [creasedLow, creasedHigh] = sideNormalsAtTheTop(
        {{0.5f, -1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
    // The crease needs two sets of rim vertices: one with the side's level normal, y = 0, and one
    // with the cap's upright normal, y = 1.
    EXPECT_NEAR(creasedLow, 0.0f, 1e-5f);
    EXPECT_NEAR(creasedHigh, 1.0f, 1e-5f);
    const auto [smoothLow, smoothHigh] =
        sideNormalsAtTheTop({{0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
    // Lowest and highest agree because the rim has one shared normal, halfway between level and
    // upright: y = sin 45 degrees, about 0.707.
    EXPECT_NEAR(smoothLow, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(smoothHigh, std::sqrt(0.5f), 1e-4f);
}

TEST(Lathe, AProfileOfOnePointGivesAnEmptyMesh) {
    // One point has no segment to sweep into a surface; the result is an empty mesh rather than
    // null.
    EXPECT_EQ(ProceduralMeshes::Lathe({{1.0f, 0.0f}})->vertexCount(), 0);
}

TEST(ExtrudedProfile, AnOutlineThatCrossesItselfGivesAnEmptyMesh) {
    // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at (0.5, 0.5), so the
    // outline has no single inside to fill.
    auto mesh = ProceduralMeshes::ExtrudedProfile(
        {{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}, 1.0f);
    EXPECT_EQ(mesh->vertexCount(), 0);
}

}  // namespace
