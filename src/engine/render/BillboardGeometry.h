#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

// Collects camera-facing quads and ribbon strips into one mesh, rebuilt every
// frame by particle systems and trails.
class BillboardGeometry {
public:
    void Begin();
    // A square of the given size centred on `center`, spanned by the camera's
    // right and up axes.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, float size, Color color);
    // One cross-section of a ribbon: two vertices at center -/+ side * width / 2.
    // `joinPrevious` links it to the section before with two triangles.
    void AddRibbonSection(Vector3 center, Vector3 side, float width, float v, Color color,
                          bool joinPrevious);
    // Hands the built geometry to the mesh.
    const Mesh& End();

private:
    void PushVertex(Vector3 position, Vector2 uv, Color32 color);

    Mesh mesh_;
    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Color32> colors_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
