#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace content {

// The basic shapes later art is assembled from. Every mesh is centred on its
// object's origin with y up (cylinders, capsules and tori stand on the y axis),
// carries normals and texture coordinates, and faces outwards.
class ProceduralMeshes {
public:
    static std::shared_ptr<engine::Mesh> Box(engine::Vector3 size);
    static std::shared_ptr<engine::Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    static std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments = 24);
    // `height` is the whole length, end caps included (at least 2 * radius).
    static std::shared_ptr<engine::Mesh> Capsule(float radius, float height, int segments = 24,
                                                 int capRings = 8);
    // A ring around the y axis: `radius` to the middle of the tube.
    static std::shared_ptr<engine::Mesh> Torus(float radius, float tubeRadius, int segments = 32,
                                               int sides = 12);
    // A flat rectangle facing up in the xz plane, split into cells; uv spans
    // 0..1 over the whole plane (materials tile it by texture scale).
    static std::shared_ptr<engine::Mesh> Plane(float width, float depth, int cellsX = 1,
                                               int cellsZ = 1);
    // A box whose edges and corners are rounded to `roundness` (at most half the
    // smallest side).
    static std::shared_ptr<engine::Mesh> RoundedBox(engine::Vector3 size, float roundness,
                                                    int cornerSegments = 4);
    // The style's box: every edge softened over `bevel` by two smooth-shaded
    // facets, which catch a highlight line and keep the silhouette crisp.
    static std::shared_ptr<engine::Mesh> BevelledBox(engine::Vector3 size, float bevel);
    // A profile of (distance from the y axis, height) points revolved around
    // the y axis. Walk it from the bottom to the top around the outside; a
    // point given twice in a row is a sharp crease, elsewhere the surface is
    // smooth. A point on the axis closes the shape there.
    static std::shared_ptr<engine::Mesh> Lathe(const std::vector<engine::Vector2>& profile,
                                               int segments = 24);
    // A closed outline in the xy plane (a simple polygon, either turning order)
    // pushed `depth` along z, centred on z = 0, with flat end caps.
    static std::shared_ptr<engine::Mesh> ExtrudedProfile(
        const std::vector<engine::Vector2>& outline, float depth);
};

}  // namespace content
