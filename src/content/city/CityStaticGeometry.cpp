/*
 * Turns a finished city layout into coloured boxes and quads, sorted into the cells of a grid.
 * Each cell has three batches: the near one takes the full detail, the far one a coarser picture,
 * and the solid one plain shapes for what rises above the street. A piece goes whole into the cell
 * that holds its centre, even if it reaches over the border. A batch's colour is set before the
 * shapes that should carry it, so a new shape in another colour needs its own SetColor first.
 */
#include "content/city/CityStaticGeometry.h"

#include "content/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Lifts the paint 12 mm above the asphalt, which lies at height 0; in one plane the two would
// flicker.
constexpr float kMarkingHeight = 0.012f;
constexpr float kLineWidth = 0.12f;
// A 3 m dash in every 9 m leaves gaps of 6 m.
constexpr float kDash = 3.0f;
constexpr float kDashPeriod = 9.0f;
constexpr float kStopLineWidth = 0.45f;
constexpr float kStopLineSetBack = 1.2f;
constexpr float kBayWidth = 3.0f;
constexpr float kPavementTile = 2.0f;
constexpr float kAsphaltTile = 8.0f;
constexpr float kParapetHeight = 0.9f;
constexpr float kParapetThickness = 0.35f;
constexpr float kFencePostSpacing = 2.5f;

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kFlatRoof{0.40f, 0.40f, 0.41f, 1.0f};
const Color kTiles = palette::kRoof;
const Color kKerb = palette::kKerbStone;
const Color kRamp = palette::kConcrete;

Color SurfaceColor(game::GroundType surface) {
    switch (surface) {
        case game::GroundType::Ground:
            return palette::kGrass;
        case game::GroundType::Dirt:
            return palette::kSoil;
        case game::GroundType::Sand:
            return {0.88f, 0.78f, 0.54f, 1.0f};
        case game::GroundType::Gravel:
            return {0.58f, 0.56f, 0.52f, 1.0f};
        default:
            return {0.5f, 0.5f, 0.5f, 1.0f};
    }
}

Color WallStyleColor(WallStyle style) {
    switch (style) {
        case WallStyle::Barrier:
            return {0.80f, 0.78f, 0.74f, 1.0f};
        case WallStyle::Tunnel:
            return {0.62f, 0.62f, 0.60f, 1.0f};
        case WallStyle::Garage:
            return {0.52f, 0.58f, 0.66f, 1.0f};
    }
    // Reached only by a style that has no case above.
    return kWhite;
}

Color ContainerColor(int variant) {
    const Color colours[] = {{0.70f, 0.18f, 0.12f, 1.0f},
                             {0.14f, 0.32f, 0.58f, 1.0f},
                             {0.20f, 0.48f, 0.26f, 1.0f},
                             {0.85f, 0.52f, 0.12f, 1.0f}};
    // The cast to unsigned before the remainder keeps the index in range even for a negative
    // variant; variant 5 takes colour 1, the blue.
    return colours[static_cast<size_t>(variant) % 4];
}

Vector2 Flat(Vector3 point) {
    return {point.x, point.z};
}

// A footprint turned by a right angle when the yaw says so (props only ever
// stand square to the streets).
Vector2 TurnedSize(Vector2 size, float yaw) {
    // The sine is near 1 or -1 at 90 and 270 degrees and near 0 at 0 and 180, so the threshold
    // absorbs rounding. A 2.44 by 6.06 footprint at yaw 90 becomes 6.06 by 2.44.
    const bool across = std::abs(std::sin(glm::radians(yaw))) > 0.7f;
    return across ? Vector2(size.y, size.x) : size;
}

}  // namespace

CityStaticGeometry::CityStaticGeometry(const CityLayout& layout, CityCellGrid& grid)
    : layout_(layout), grid_(grid) {}

// Each pass reads only the layout and none looks at what another has laid, so their order carries
// no dependency.
void CityStaticGeometry::LayAll() {
    LayRoads();
    LayBlocks();
    LayPatches();
    LayBuildings();
    LayWalls();
    LayRamps();
    LayProps();
}

void CityStaticGeometry::LayRoads() {
    // Asphalt goes to the near and far batches only; the solid batch gets no street surface from
    // here.
    auto surface = [&](const CityRect& area) {
        CityCellGrid::Cell& cell = grid_.At(area.Center());
        for (CityMeshBatch* batch : {&cell.nearBatch, &cell.farBatch}) {
            batch->SetColor(kWhite);
            batch->Top(CitySurface::Asphalt, area.min, area.max, 0.0f, kAsphaltTile);
        }
    };
    for (const CityNode& node : layout_.nodes) {
        surface(node.area);
    }
    for (const CityRoad& road : layout_.roads) {
        surface(road.area);
        LayMarkings(road);
    }
}

// Takes the ends in either order but handles only lines along x or z: a slanted one would fill the
// whole rectangle between its ends. The width is added across the longer axis, so a line from (0,
// 5) to (10, 5) that is 0.12 wide covers 4.94 to 5.06. Markings exist in the near batch alone.
void CityStaticGeometry::Stripe(Vector2 a, Vector2 b, float width) {
    const Vector2 min = glm::min(a, b);
    const Vector2 max = glm::max(a, b);
    const bool alongX = (max.x - min.x) >= (max.y - min.y);
    const Vector2 half = alongX ? Vector2(0.0f, 0.5f * width) : Vector2(0.5f * width, 0.0f);
    CityCellGrid::Cell& cell = grid_.At((min + max) * 0.5f);
    cell.nearBatch.SetColor(kWhite);
    cell.nearBatch.Top(CitySurface::Marking, min - half, max + half, kMarkingHeight);
}

void CityStaticGeometry::LayMarkings(const CityRoad& road) {
    const Vector2 along = road.alongX ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
    const Vector2 across = road.alongX ? Vector2(0.0f, 1.0f) : Vector2(1.0f, 0.0f);
    const Vector2 centre = road.area.Center();
    const float length = road.alongX ? road.area.Size().x : road.area.Size().y;
    const Vector2 start = centre - along * (0.5f * length);
    const Vector2 end = centre + along * (0.5f * length);
    // A double line down the middle and a line along each kerb.
    for (float side : {-1.0f, 1.0f}) {
        // Centred 0.15 m to each side and 0.12 m wide, the two middle lines leave a gap of 0.18 m
        // between them.
        Stripe(start + across * (side * 0.15f), end + across * (side * 0.15f), kLineWidth);
        // Measured from the road's middle: a road 14 m wide has its edge lines at 6.7 m.
        const float edge = 0.5f * road.width - 0.3f;
        Stripe(start + across * (side * edge), end + across * (side * edge), kLineWidth);
    }
    // Dashes between the lanes of each direction.
    for (int lane = 1; lane < road.lanesPerDirection; ++lane) {
        for (float side : {-1.0f, 1.0f}) {
            const Vector2 offset = across * (side * static_cast<float>(lane) * road.laneWidth);
            // Only whole dashes are laid, so none runs past the road's end: a length of 30 m gets
            // dashes starting at 2, 11 and 20 m, and one at 29 m would not fit.
            for (float at = 2.0f; at + kDash < length; at += kDashPeriod) {
                Stripe(start + along * at + offset, start + along * (at + kDash) + offset,
                       kLineWidth);
            }
        }
    }
    // Stop lines where the road meets a crossing with lights, across the lanes
    // that arrive there (traffic keeps right: those on the right of the way in).
    const float lanes = static_cast<float>(road.lanesPerDirection) * road.laneWidth;
    // Here `start` is taken as the `from` end and `end` as the `to` end, so a road must run from
    // its lower coordinate to its higher one. With the ends swapped, each stop line would follow
    // the lights of the wrong crossing.
    const struct {
        int node;
        Vector2 point;
        float side;
    } ends[] = {{road.to, end - along * kStopLineSetBack, -1.0f},
                {road.from, start + along * kStopLineSetBack, 1.0f}};
    for (const auto& stop : ends) {
        if (!layout_.nodes[static_cast<size_t>(stop.node)].trafficLights) {
            continue;
        }
        // Heading +x the right is -z; heading +z the right is +x.
        const float rightSign = road.alongX ? stop.side : -stop.side;
        // Starting 0.3 m out keeps clear of the double line, whose outer edge is at 0.21 m. With
        // two 3.5 m lanes the line ends at 7 m, and being longer across the road than 0.45 m it
        // gets its width along the road.
        Stripe(stop.point + across * (rightSign * 0.3f),
               stop.point + across * (rightSign * lanes), kStopLineWidth);
    }
}

void CityStaticGeometry::LayBlocks() {
    const float kerb = layout_.kerbHeight;
    for (const CityBlock& block : layout_.blocks) {
        CityCellGrid::Cell& cell = grid_.At(block.area.Center());
        for (CityMeshBatch* batch : {&cell.nearBatch, &cell.farBatch, &cell.solidBatch}) {
            batch->SetColor(kWhite);
            batch->Top(CitySurface::Pavement, block.area.min, block.area.max, kerb, kPavementTile);
        }
        // The kerb's sides are left out of the far batch, where a block is just its raised top.
        for (CityMeshBatch* batch : {&cell.nearBatch, &cell.solidBatch}) {
            batch->SetColor(kKerb);
            batch->Box(CitySurface::Concrete, {block.area.min.x, 0.0f, block.area.min.y},
                       {block.area.max.x, kerb, block.area.max.y}, {1.0f, 1.0f}, false);
        }
    }
}

void CityStaticGeometry::LayPatches() {
    for (const CityGroundPatch& patch : layout_.patches) {
        CityCellGrid::Cell& cell = grid_.At(patch.area.Center());
        for (CityMeshBatch* batch : {&cell.nearBatch, &cell.farBatch}) {
            batch->SetColor(SurfaceColor(patch.surface));
            // The height is used as the layout gives it, with no lift added here, so the layout
            // must already place a patch clear of the surface beneath it.
            batch->Top(CitySurface::Ground, patch.area.min, patch.area.max, patch.top, 4.0f);
        }
    }
}

void CityStaticGeometry::LayBuildings() {
    for (const CityBuilding& building : layout_.buildings) {
        LayBuilding(building);
    }
}

// Walls start at kerb height and the building's height counts from there: with a 0.15 m kerb, a 12
// m building ends at 12.15 m.
void CityStaticGeometry::LayBuilding(const CityBuilding& building) {
    const float base = layout_.kerbHeight;
    const Vector3 min(building.footprint.min.x, base, building.footprint.min.y);
    const Vector3 max(building.footprint.max.x, base + building.height, building.footprint.max.y);
    CityCellGrid::Cell& cell = grid_.At(building.footprint.Center());
    for (CityMeshBatch* batch : {&cell.nearBatch, &cell.farBatch}) {
        batch->SetColor(building.wallColor);
        batch->Box(CitySurface::Facade, min, max, {kBayWidth, building.floorHeight}, false, base);
    }
    // The solid shape is one box up to the top of the walls; parapets and gables add nothing to
    // it.
    cell.solidBatch.Box(CitySurface::Facade, min, max, {1.0f, 1.0f}, true);
    // From afar each building gets a flat roof, gabled ones too; the real roof shape is laid by
    // LayRoof in the near batch only.
    cell.farBatch.SetColor(kFlatRoof);
    cell.farBatch.Top(CitySurface::Roof, building.footprint.min, building.footprint.max, max.y);
    LayRoof(cell, building);
}

void CityStaticGeometry::LayRoof(CityCellGrid::Cell& cell, const CityBuilding& building) {
    CityMeshBatch& batch = cell.nearBatch;
    const CityRect& f = building.footprint;
    const float top = layout_.kerbHeight + building.height;
    // Parapet roofs share this flat slab with plain ones and add their rim on top; a gabled roof
    // replaces it altogether.
    if (building.roof != RoofKind::Gabled) {
        batch.SetColor(kFlatRoof);
        batch.Top(CitySurface::Roof, f.min, f.max, top);
    }
    if (building.roof == RoofKind::Parapet) {
        Color rim = building.wallColor * 0.85f;
        // Scaling the colour scales its alpha as well, so the rim is made opaque again.
        rim.a = 1.0f;
        batch.SetColor(rim);
        const float t = kParapetThickness;
        const float h = top + kParapetHeight;
        batch.Box(CitySurface::Concrete, {f.min.x, top, f.min.y}, {f.max.x, h, f.min.y + t},
                  {1.0f, 1.0f}, true);
        batch.Box(CitySurface::Concrete, {f.min.x, top, f.max.y - t}, {f.max.x, h, f.max.y},
                  {1.0f, 1.0f}, true);
        // The side pieces fit between the two full-width ones, so the corners are not built twice:
        // on a footprint 10 m deep they are 9.3 m long.
        batch.Box(CitySurface::Concrete, {f.min.x, top, f.min.y + t}, {f.min.x + t, h, f.max.y - t},
                  {1.0f, 1.0f}, true);
        batch.Box(CitySurface::Concrete, {f.max.x - t, top, f.min.y + t}, {f.max.x, h, f.max.y - t},
                  {1.0f, 1.0f}, true);
    }
    if (building.roof == RoofKind::Gabled) {
        // The ridge runs along the longer side.
        const Vector2 size = f.Size();
        const bool ridgeAlongX = size.x >= size.y;
        // Tying the rise to the shorter side, which the slopes span, gives all gables the same
        // pitch: a side of 8 m rises 2.8 m over 4 m, a slope of 0.7.
        const float rise = 0.35f * std::min(size.x, size.y);
        const float ridge = top + rise;
        const Vector2 c = f.Center();
        batch.SetColor(kTiles);
        if (ridgeAlongX) {
            const Vector3 r0(f.min.x, ridge, c.y);
            const Vector3 r1(f.max.x, ridge, c.y);
            const float slope = rise / (0.5f * size.y);
            // This half climbs towards +z, so its normal leans to -z by the slope; the other half
            // mirrors it.
            batch.Quad(CitySurface::Roof,
                       {Vector3(f.min.x, top, f.min.y), Vector3(f.max.x, top, f.min.y), r1, r0},
                       engine::Normalized({0.0f, 1.0f, -slope}), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
            batch.Quad(CitySurface::Roof,
                       {Vector3(f.min.x, top, f.max.y), Vector3(f.max.x, top, f.max.y), r1, r0},
                       engine::Normalized({0.0f, 1.0f, slope}), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
            batch.SetColor(building.wallColor);
            for (float x : {f.min.x, f.max.x}) {
                const Vector3 apex(x, ridge, c.y);
                // The gable end is a triangle passed as a quad with its apex given twice, which
                // leaves one of the quad's two triangles without area.
                batch.Quad(CitySurface::Concrete,
                           {Vector3(x, top, f.min.y), Vector3(x, top, f.max.y), apex, apex},
                           {x == f.min.x ? -1.0f : 1.0f, 0.0f, 0.0f},
                           {{{0, 0}, {1, 0}, {0.5f, 1}, {0.5f, 1}}});
            }
        } else {
            const Vector3 r0(c.x, ridge, f.min.y);
            const Vector3 r1(c.x, ridge, f.max.y);
            const float slope = rise / (0.5f * size.x);
            // The same roof with the axes swapped: the ridge runs along z and the slopes lean to
            // -x and +x.
            batch.Quad(CitySurface::Roof,
                       {Vector3(f.min.x, top, f.min.y), Vector3(f.min.x, top, f.max.y), r1, r0},
                       engine::Normalized({-slope, 1.0f, 0.0f}), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
            batch.Quad(CitySurface::Roof,
                       {Vector3(f.max.x, top, f.min.y), Vector3(f.max.x, top, f.max.y), r1, r0},
                       engine::Normalized({slope, 1.0f, 0.0f}), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
            batch.SetColor(building.wallColor);
            for (float z : {f.min.y, f.max.y}) {
                const Vector3 apex(c.x, ridge, z);
                batch.Quad(CitySurface::Concrete,
                           {Vector3(f.min.x, top, z), Vector3(f.max.x, top, z), apex, apex},
                           {0.0f, 0.0f, z == f.min.y ? -1.0f : 1.0f},
                           {{{0, 0}, {1, 0}, {0.5f, 1}, {0.5f, 1}}});
            }
        }
    }
}

// Lays one box in the same place for the near and solid batches, and for the far one when `far` is
// set. The solid batch's colour is left as it was.
void CityStaticGeometry::SolidBox(CitySurface surface, Vector3 min, Vector3 max, Vector2 tile,
                                  Color color, bool far) {
    CityCellGrid::Cell& cell = grid_.At({0.5f * (min.x + max.x), 0.5f * (min.z + max.z)});
    cell.nearBatch.SetColor(color);
    cell.nearBatch.Box(surface, min, max, tile, true);
    if (far) {
        cell.farBatch.SetColor(color);
        cell.farBatch.Box(surface, min, max, tile, true);
    }
    cell.solidBatch.Box(surface, min, max, tile, true);
}

void CityStaticGeometry::LayWalls() {
    for (const CityWall& wall : layout_.walls) {
        // A wall's centre is also its middle in height, unlike a prop's position, which marks its
        // base. Walls are laid square to the axes.
        SolidBox(CitySurface::Concrete, wall.center - wall.size * 0.5f,
                 wall.center + wall.size * 0.5f, {4.0f, 4.0f}, WallStyleColor(wall.style), true);
    }
}

void CityStaticGeometry::LayRamps() {
    for (const CityRamp& ramp : layout_.ramps) {
        const float yaw = glm::radians(ramp.yaw);
        // Yaw 0 climbs towards +z and yaw 90 towards +x.
        const Vector3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
        const Vector3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
        // The length is measured along the ground, not up the slope: 10 m at 15 degrees rises
        // about 2.68 m. The angle has to stay below 90, where the tangent has no value.
        const Vector3 up(0.0f, ramp.length * std::tan(glm::radians(ramp.angle)), 0.0f);
        // The foot is the middle of the low edge. a and b are its left and right ends, and d and c
        // lie beyond them at the far end, still at foot height.
        const Vector3 a = ramp.foot - right * (0.5f * ramp.width);
        const Vector3 b = ramp.foot + right * (0.5f * ramp.width);
        const Vector3 c = b + forward * ramp.length;
        const Vector3 d = a + forward * ramp.length;
        // Perpendicular to the slope: its dot product with forward * length + up is length * up.y
        // - up.y * length, which is 0.
        const Vector3 lifted = engine::Normalized(
            Vector3(0.0f, ramp.length, 0.0f) - forward * up.y);
        CityCellGrid::Cell& cell = grid_.At(Flat(ramp.foot + forward * (0.5f * ramp.length)));
        for (CityMeshBatch* batch : {&cell.nearBatch, &cell.farBatch, &cell.solidBatch}) {
            batch->SetColor(kRamp);
            const std::array<Vector2, 4> uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
            batch->Quad(CitySurface::Concrete, {a, b, c + up, d + up}, lifted, uv);
            batch->Quad(CitySurface::Concrete, {d, c, c + up, d + up}, forward, uv);
            // The sides are triangles, so the raised corner is repeated to fill the quad; no
            // underside is laid.
            batch->Quad(CitySurface::Concrete, {a, d, d + up, d + up}, -right, uv);
            batch->Quad(CitySurface::Concrete, {b, c, c + up, c + up}, right, uv);
        }
    }
}

void CityStaticGeometry::LayFence(const CityProp& fence) {
    const float yaw = glm::radians(fence.yaw);
    const Vector2 along(std::sin(yaw), std::cos(yaw));
    const Vector2 middle = Flat(fence.position);
    const Vector2 start = middle - along * (0.5f * fence.length);
    const float base = fence.position.y;
    const Color colour = fence.variant == 0 ? Color{0.45f, 0.33f, 0.22f, 1.0f}
                                            : Color{0.22f, 0.30f, 0.26f, 1.0f};
    // Rounding down and keeping at least one gap stretches the spacing to fit: 6 m gets three
    // posts 3 m apart, and a 1 m fence still gets two. It also keeps posts - 1 above zero for the
    // division below.
    const int posts = std::max(1, static_cast<int>(fence.length / kFencePostSpacing)) + 1;
    for (int i = 0; i < posts; ++i) {
        const Vector2 at =
            start + along * (fence.length * static_cast<float>(i) / static_cast<float>(posts - 1));
        // Each post picks its own cell, as a long fence may cross several; the rails and the solid
        // block go whole into the middle's cell.
        CityCellGrid::Cell& cell = grid_.At(at);
        cell.nearBatch.SetColor(colour);
        cell.nearBatch.Box(CitySurface::Concrete, {at.x - 0.06f, base, at.y - 0.06f},
                           {at.x + 0.06f, base + 1.1f, at.y + 0.06f}, {1.0f, 1.0f}, true);
    }
    // Half the length along the fence plus 3 cm across it: 10 m at yaw 0 gives about (0.03, 5).
    // This fits only right-angled yaws; at 45 degrees the box would be a wide square.
    const Vector2 half = glm::abs(along) * (0.5f * fence.length) +
                         glm::abs(Vector2(along.y, along.x)) * 0.03f;
    CityCellGrid::Cell& cell = grid_.At(middle);
    for (float height : {0.45f, 0.95f}) {
        cell.nearBatch.SetColor(colour);
        cell.nearBatch.Box(CitySurface::Concrete, {middle.x - half.x, base + height, middle.y - half.y},
                           {middle.x + half.x, base + height + 0.07f, middle.y + half.y},
                           {1.0f, 1.0f}, true);
    }
    // One closed block as high as the posts fills the gaps between the rails.
    cell.solidBatch.Box(CitySurface::Concrete, {middle.x - half.x, base, middle.y - half.y},
                        {middle.x + half.x, base + 1.1f, middle.y + half.y}, {1.0f, 1.0f}, true);
}

// Only fences and containers become visible geometry here. Lamps, lights, trees and cars add just
// a solid block, and their shapes come from CityPropMeshes.
void CityStaticGeometry::LayProps() {
    for (const CityProp& prop : layout_.props) {
        const Vector2 at = Flat(prop.position);
        const float base = prop.position.y;
        // Stands the block on the prop's base, centred on its position, with the size given as
        // width and depth before turning.
        auto solid = [&](Vector2 size, float height) {
            const Vector2 half = TurnedSize(size, prop.yaw) * 0.5f;
            grid_.At(at).solidBatch.Box(CitySurface::Concrete, {at.x - half.x, base, at.y - half.y},
                                        {at.x + half.x, base + height, at.y + half.y},
                                        {1.0f, 1.0f}, true);
        };
        switch (prop.kind) {
            case PropKind::Fence:
                LayFence(prop);
                break;
            case PropKind::Container: {
                const Vector2 half = TurnedSize({2.44f, 6.06f}, prop.yaw) * 0.5f;
                SolidBox(CitySurface::Concrete, {at.x - half.x, base, at.y - half.y},
                         {at.x + half.x, base + 2.6f, at.y + half.y}, {1.0f, 1.0f},
                         ContainerColor(prop.variant), true);
                break;
            }
            case PropKind::StreetLamp:
                // Covers the pole over its full 7 m; the arm over the road stays out.
                solid({0.2f, 0.2f}, 7.0f);
                break;
            case PropKind::TrafficLight:
                solid({0.2f, 0.2f}, 3.4f);
                break;
            case PropKind::Tree:
                // Just the trunk, whose radius is 0.18 m and height 2.6 m, so the crown does not
                // count as solid.
                solid({0.36f, 0.36f}, 2.6f);
                break;
            case PropKind::ParkedCar:
                // A little wider and longer than the car's 1.76 by 4.2 m body.
                solid({1.8f, 4.3f}, 1.3f);
                break;
            // Benches get no solid block.
            case PropKind::Bench:
                break;
        }
    }
}

}  // namespace content
