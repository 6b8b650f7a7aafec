/*
 * Builds meshes for basic solids by feeding vertices and index quads or triangles to a local
 * MeshBuilder, so no state is kept between calls. Round shapes are first reduced to strips of
 * profile points, which AddLathe sweeps around the y axis; hand-drawn profiles pass through
 * SmoothStrips beforehand to gain normals. The plain, rounded and bevelled boxes share one routine
 * that projects face grids onto a rounded surface. Extrusion takes its caps from
 * PolygonTriangulation and makes its own side walls. Wherever several parts go into one builder,
 * the vertex count is read before a part is added and serves as its index offset.
 */
#include "content/art/ProceduralMeshes.h"

#include "content/art/MeshBuilder.h"
#include "content/art/PolygonTriangulation.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;

// One point of a profile revolved around the y axis: its distance from the
// axis, its height, and its normal in the (outwards, up) plane.
struct ProfilePoint {
    float radius;
    float height;
    Vector2 normal;
};

// Revolves each strip of profile points around the y axis. Separate strips do
// not share vertices, so the edge between them stays sharp (a cylinder's rims).
void AddLathe(MeshBuilder& builder, const std::vector<std::vector<ProfilePoint>>& strips,
              int segments) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    for (const auto& strip : strips) {
        const auto first = static_cast<uint32_t>(builder.vertexCount());
        // One column more than there are segments: the last lies on the first in space but carries
        // u = 1 instead of 0, so the texture does not run backwards across the seam.
        const auto columns = static_cast<uint32_t>(segments + 1);
        for (size_t row = 0; row < strip.size(); ++row) {
            const ProfilePoint& point = strip[row];
            // v advances by row number, not by distance along the profile, so three rows get 0,
            // 0.5 and 1 however far apart they lie. The single-point case avoids dividing by zero.
            const float v = strip.size() > 1 ? static_cast<float>(row) / (strip.size() - 1) : 0.0f;
            for (int column = 0; column <= segments; ++column) {
                const float u = static_cast<float>(column) / static_cast<float>(segments);
                // Angle 0 faces +z; growing angles turn towards +x.
                const Vector3 out{std::sin(u * kTwoPi), 0.0f, std::cos(u * kTwoPi)};
                builder.AddVertex(out * point.radius + Vector3(0.0f, point.height, 0.0f),
                                  out * point.normal.x + Vector3(0.0f, point.normal.y, 0.0f),
                                  {u, v});
            }
        }
        // Writing row + 1 on the left keeps the unsigned arithmetic from wrapping; a strip of one
        // point adds vertices but no quads. Where a profile touches the axis, the whole row falls
        // on one point and its quads shrink to triangles.
        for (uint32_t row = 0; row + 1 < strip.size(); ++row) {
            for (uint32_t column = 0; column < static_cast<uint32_t>(segments); ++column) {
                // With 4 segments there are 5 columns, so row 1, column 2 of the first strip is
                // vertex 7 and its quad is 7, 8, 13, 12.
                const uint32_t at = first + row * columns + column;
                builder.AddQuad(at, at + 1, at + 1 + columns, at + columns);
            }
        }
    }
}

// A quarter circle of profile points from the equator to a pole (up or down).
std::vector<ProfilePoint> HemisphereProfile(float radius, float centerHeight, int rings,
                                            bool upper) {
    std::vector<ProfilePoint> points;
    rings = std::max(rings, 1);
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = kHalfPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float up = upper ? std::sin(angle) : -std::sin(angle);
        points.push_back(
            {radius * std::cos(angle), centerHeight + radius * up, Vector2(std::cos(angle), up)});
    }
    // The loop runs from equator to pole. The lower half is turned round so that it runs pole to
    // equator and the upper half can be appended, giving one walk from bottom to top.
    if (!upper) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

// Coordinates along one side of a rounded box: the rounded stretch at each end
// sampled by angle, joined by the flat middle.
std::vector<float> RoundedSideSamples(float half, float roundness, int cornerSegments) {
    // Zero segments means sharp edges: the two ends are enough, and the division by cornerSegments
    // below is never reached.
    if (cornerSegments == 0) {
        return {-half, half};
    }
    // Gives 2 * (cornerSegments + 1) values in ascending order. For half 1, roundness 0.25 and one
    // segment they are -1, -0.75, 0.75 and 1.
    std::vector<float> samples;
    for (int i = 0; i <= cornerSegments; ++i) {
        const float angle = kHalfPi * static_cast<float>(i) / static_cast<float>(cornerSegments);
        samples.push_back(-half + roundness - roundness * std::cos(angle));
    }
    // Counts down so that the values keep rising towards +half, mirroring the first stretch.
    for (int i = cornerSegments; i >= 0; --i) {
        const float angle = kHalfPi * static_cast<float>(i) / static_cast<float>(cornerSegments);
        samples.push_back(half - roundness + roundness * std::cos(angle));
    }
    return samples;
}

// The outward normal of the profile's run from a to b, walked bottom to top.
Vector2 RunNormal(Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Turns the run a quarter clockwise: straight up (0, 1) gives (1, 0), away from the axis.
    // Walking the profile downwards on the outside would point the normals inwards. A zero-length
    // run has no direction and falls back to straight outwards.
    return length > 0.0f ? Vector2(along.y, -along.x) / length : Vector2(1.0f, 0.0f);
}

// Splits a profile at its creases (repeated points) into smooth strips whose
// points carry the average normal of the runs beside them.
std::vector<std::vector<ProfilePoint>> SmoothStrips(const std::vector<Vector2>& profile) {
    // At a crease the first copy of the point ends a strip with the normal of the run before it,
    // and the second copy opens the next strip with the normal of the run after. The profile
    // (0,0), (1,0), (1,0), (1,2) gives one strip with normals (0,-1) and another with (1,0). The
    // repeat is found by exact comparison, so nearly equal points do not crease.
    std::vector<std::vector<ProfilePoint>> strips(1);
    for (size_t i = 0; i < profile.size(); ++i) {
        const bool creaseAfter = i + 1 < profile.size() && profile[i + 1] == profile[i];
        const bool creaseBefore = i > 0 && profile[i - 1] == profile[i];
        Vector2 normal{0.0f};
        if (i > 0 && !creaseBefore) {
            normal += RunNormal(profile[i - 1], profile[i]);
        }
        if (i + 1 < profile.size() && !creaseAfter) {
            normal += RunNormal(profile[i], profile[i + 1]);
        }
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
        // The runs add unit normals, so a long run weighs no more than a short one. Opposite
        // normals can cancel to zero, which is why the length is checked before dividing.
        normal = length > 0.0f ? normal / length : Vector2(1.0f, 0.0f);
        strips.back().push_back({profile[i].x, profile[i].y, normal});
        if (creaseAfter) {
            strips.emplace_back();
        }
    }
    return strips;
}

}  // namespace

std::shared_ptr<engine::Mesh> ProceduralMeshes::Box(Vector3 size) {
    // RoundedBox sets the segment count to 0 when the roundness is 0, so the 1 passed here has no
    // effect.
    return RoundedBox(size, 0.0f, 1);
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::Sphere(float radius, int segments, int rings) {
    MeshBuilder builder;
    // Each half gets rings / 2 bands, rounded down: 5 rings give 2 per half, 4 in all.
    // HemisphereProfile raises a result of 0 to 1.
    std::vector<ProfilePoint> profile = HemisphereProfile(radius, 0.0f, rings / 2, false);
    std::vector<ProfilePoint> upper = HemisphereProfile(radius, 0.0f, rings / 2, true);
    // Skips the upper half's first point, because the lower half already ends on the same equator.
    profile.insert(profile.end(), upper.begin() + 1, upper.end());
    AddLathe(builder, {profile}, segments);
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::Cylinder(float radius, float height, int segments) {
    const float half = height * 0.5f;
    MeshBuilder builder;
    // Bottom cap, wall and top cap are separate strips, so each rim position appears twice with
    // different normals.
    AddLathe(builder,
             {{{0.0f, -half, {0.0f, -1.0f}}, {radius, -half, {0.0f, -1.0f}}},
              {{radius, -half, {1.0f, 0.0f}}, {radius, half, {1.0f, 0.0f}}},
              {{radius, half, {0.0f, 1.0f}}, {0.0f, half, {0.0f, 1.0f}}}},
             segments);
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::Capsule(float radius, float height, int segments,
                                                        int capRings) {
    // Half the length of the straight wall: height 2 and radius 0.5 give 0.5. A height below 2 *
    // radius gives 0, and the result is a sphere 2 * radius tall.
    const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    std::vector<ProfilePoint> profile = HemisphereProfile(radius, -straight, capRings, false);
    std::vector<ProfilePoint> upper = HemisphereProfile(radius, straight, capRings, true);
    // Both equators are kept, unlike in Sphere: the band between them is the straight wall.
    profile.insert(profile.end(), upper.begin(), upper.end());
    MeshBuilder builder;
    AddLathe(builder, {profile}, segments);
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::Torus(float radius, float tubeRadius, int segments,
                                                      int sides) {
    sides = std::max(sides, 3);
    std::vector<ProfilePoint> profile;
    // Runs one step past the last side to repeat the starting point, which closes the tube and
    // lets v reach 1.
    for (int side = 0; side <= sides; ++side) {
        const float angle = kTwoPi * static_cast<float>(side) / static_cast<float>(sides);
        const Vector2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({radius + tubeRadius * normal.x, tubeRadius * normal.y, normal});
    }
    MeshBuilder builder;
    AddLathe(builder, {profile}, segments);
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::Plane(float width, float depth, int cellsX,
                                                      int cellsZ) {
    // At least one cell each way, since the texture coordinates divide by these counts.
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    MeshBuilder builder;
    const auto columns = static_cast<uint32_t>(cellsX + 1);
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            const Vector2 uv{static_cast<float>(x) / static_cast<float>(cellsX),
                             static_cast<float>(z) / static_cast<float>(cellsZ)};
            builder.AddVertex({(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth},
                              engine::Vectors::up, uv);
        }
    }
    for (uint32_t z = 0; z < static_cast<uint32_t>(cellsZ); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cellsX); ++x) {
            const uint32_t at = z * columns + x;
            builder.AddQuad(at, at + 1, at + 1 + columns, at + columns);
        }
    }
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::RoundedBox(Vector3 size, float roundness,
                                                           int cornerSegments) {
    const Vector3 half = size * 0.5f;
    const float smallestHalf = std::min({half.x, half.y, half.z});
    // Capping at the smallest half side keeps the inner box from turning inside out, which would
    // swap the bounds of the glm::clamp below. The sides must be above zero, as the texture
    // coordinates divide by them.
    roundness = std::clamp(roundness, 0.0f, smallestHalf);
    cornerSegments = roundness > 0.0f ? std::max(cornerSegments, 1) : 0;
    const Vector3 inner = half - Vector3(roundness);
    const std::vector<float> samples[3] = {RoundedSideSamples(half.x, roundness, cornerSegments),
                                           RoundedSideSamples(half.y, roundness, cornerSegments),
                                           RoundedSideSamples(half.z, roundness, cornerSegments)};
    MeshBuilder builder;
    // Each face is a grid over the two axes across it; points on the flat box
    // are pulled onto the rounded surface around the inner box.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const int acrossU = (axis + 1) % 3;
            const int acrossV = (axis + 2) % 3;
            const auto& us = samples[acrossU];
            const auto& vs = samples[acrossV];
            const auto first = static_cast<uint32_t>(builder.vertexCount());
            for (size_t j = 0; j < vs.size(); ++j) {
                for (size_t i = 0; i < us.size(); ++i) {
                    Vector3 onBox{0.0f};
                    onBox[axis] = sign * half[axis];
                    onBox[acrossU] = us[i];
                    onBox[acrossV] = vs[j];
                    // The nearest point of the inner box; the normal points from there to the flat
                    // box. With half 1 and roundness 0.25, corner (1,1,1) has core
                    // (0.75,0.75,0.75) and a normal of about 0.577 per axis, so the vertex lands
                    // near 0.894 on each. Neighbouring faces compute matching positions and
                    // normals along their common edge, so the shading stays smooth without shared
                    // vertices.
                    const Vector3 core = glm::clamp(onBox, -inner, inner);
                    Vector3 normal{0.0f};
                    normal[axis] = sign;
                    if (roundness > 0.0f) {
                        normal = engine::Normalized(onBox - core);
                    }
                    // Taken from the flat position before rounding, so each face spans 0..1.
                    const Vector2 uv{(us[i] + half[acrossU]) / size[acrossU],
                                     (vs[j] + half[acrossV]) / size[acrossV]};
                    builder.AddVertex(roundness > 0.0f ? core + normal * roundness : onBox, normal,
                                      uv);
                }
            }
            const auto columns = static_cast<uint32_t>(us.size());
            for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (uint32_t i = 0; i + 1 < us.size(); ++i) {
                    const uint32_t at = first + j * columns + i;
                    builder.AddQuad(at, at + 1, at + 1 + columns, at + columns);
                }
            }
        }
    }
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::BevelledBox(Vector3 size, float bevel) {
    // One corner segment samples only the ends of each rounded stretch, leaving one facet on
    // either side of an edge.
    return RoundedBox(size, bevel, 1);
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::Lathe(const std::vector<Vector2>& profile,
                                                      int segments) {
    MeshBuilder builder;
    if (profile.size() < 2) {
        engine::Log::Error("Lathe: a profile needs at least two points, got {}", profile.size());
        return builder.Build();
    }
    AddLathe(builder, SmoothStrips(profile), segments);
    return builder.Build();
}

std::shared_ptr<engine::Mesh> ProceduralMeshes::ExtrudedProfile(const std::vector<Vector2>& outline,
                                                                float depth) {
    // These indices follow the order of `outline` as given, so the caps below take their vertices
    // from it and not from the possibly reversed `points`, where index 0 would be a different
    // corner.
    const std::vector<uint32_t> cap = PolygonTriangulation::Triangulate(outline);
    if (cap.empty()) {
        engine::Log::Error("Extruded profile: the outline of {} points is not a simple polygon",
                           outline.size());
        return std::make_shared<engine::Mesh>();
    }
    const float half = depth * 0.5f;
    // Walk the outline counter-clockwise (seen from +z) so side normals point out.
    std::vector<Vector2> points = outline;
    if (PolygonTriangulation::SignedArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    MeshBuilder builder;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 along = b - a;
        // A quarter turn clockwise from the edge's direction, which is outwards on a
        // counter-clockwise walk. Repeated neighbouring points have already failed the
        // triangulation, so the edge has a length to normalize.
        const Vector3 normal = engine::Normalized(Vector3(along.y, -along.x, 0.0f));
        builder.AddFlatQuad({a, -half}, {b, -half}, {b, half}, {a, half}, normal);
    }
    for (float sign : {-1.0f, 1.0f}) {
        const auto first = static_cast<uint32_t>(builder.vertexCount());
        for (const Vector2& point : outline) {
            // The outline's own coordinates serve as uv, so the cap texture scales with the
            // shape's size instead of fitting 0..1.
            builder.AddVertex({point, sign * half}, {0.0f, 0.0f, sign}, point);
        }
        for (size_t i = 0; i + 2 < cap.size(); i += 3) {
            builder.AddTriangle(first + cap[i], first + cap[i + 1], first + cap[i + 2]);
        }
    }
    return builder.Build();
}

}  // namespace content
