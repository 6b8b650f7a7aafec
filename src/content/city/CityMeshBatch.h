#pragma once

#include "content/art/MeshBuilder.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace content {

// The materials a cell of the city is drawn with, one sub-mesh each.
enum class CitySurface {
    Asphalt,
    Marking,
    Pavement,
    Facade,
    Roof,
    Concrete,
    Ground,
    Count
};

// Collects the static geometry of one cell of the city, world positions made
// relative to the cell's origin, into one mesh with a sub-mesh per surface:
// everything of one material in a cell is one draw.
class CityMeshBatch {
public:
    static constexpr int kSurfaces = static_cast<int>(CitySurface::Count);

    explicit CityMeshBatch(engine::Vector3 origin) : origin_(origin) {}

    void SetColor(engine::Color color);
    // A quad whose corners go round in order; uv per corner.
    void Quad(CitySurface surface, const std::array<engine::Vector3, 4>& corners,
              engine::Vector3 normal, const std::array<engine::Vector2, 4>& uv);
    // A horizontal rectangle facing up, uv in metres divided by `tile`.
    void Top(CitySurface surface, engine::Vector2 min, engine::Vector2 max, float height,
             float tile = 1.0f);
    // An upright box's four sides (uv: metres along the side over `tile.x`,
    // height above `base` over `tile.y`) and, with `top`, its lid.
    void Box(CitySurface surface, engine::Vector3 min, engine::Vector3 max, engine::Vector2 tile,
             bool top, float base = 0.0f);

    bool empty() const;
    // Null when nothing was added.
    std::shared_ptr<engine::Mesh> Build() const;
    // Only the given surfaces, one sub-mesh each in the order given; null when
    // none of them has anything.
    std::shared_ptr<engine::Mesh> Build(const std::vector<CitySurface>& surfaces) const;

private:
    MeshBuilder& Builder(CitySurface surface) {
        return builders_[static_cast<size_t>(surface)];
    }

    engine::Vector3 origin_;
    std::array<MeshBuilder, kSurfaces> builders_;
};

}  // namespace content
