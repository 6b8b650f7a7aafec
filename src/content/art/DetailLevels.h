#pragma once

#include <memory>

namespace engine {
class Mesh;
}

namespace content::detail_levels {

// The coarser copies of the procedural models (see engine::MeshSimplifier).
//
// Shadow casters: the sun's shadow map spans 3.9 cm (High) to 7.8 cm (Low) a
// texel, so detail within 2 cm cells casts nothing a player could tell apart.
inline constexpr float kShadowCell = 0.02f;
// From 30 m on a pixel of a 1280x720 picture at the chase camera's field of
// view is about 5 cm wide: 6 cm cells move no corner by more than a pixel.
inline constexpr float kFarCell = 0.06f;
inline constexpr float kFarDistance = 30.0f;
// Parts of fewer triangles keep their one mesh at every distance: they cost
// little, and small parts (a lamp's lens) would lose their shape first.
inline constexpr int kSmallestFarPart = 300;
// A coarse copy must keep this share of the part's surface: one that lost
// more (thin tubes, spokes and rims folded away) would change the outline,
// and the part keeps its full mesh instead.
inline constexpr float kKeptSurface = 0.85f;

// The mesh clustered on `cellSize` cells, or null when that saved nothing or
// lost too much of it.
std::shared_ptr<engine::Mesh> CoarseCopy(const engine::Mesh& mesh, float cellSize);

}  // namespace content::detail_levels
