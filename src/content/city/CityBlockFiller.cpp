/*
 * Turns the blocks and crossings of a city layout into buildings, parked cars, trees, benches,
 * fences, lamps and traffic lights, all appended to `layout_`. Positions along a block are worked
 * out as a distance along one side and a depth inwards, which CityBlockSide turns into ground
 * coordinates; a Vector2's y is the world's z. The layout's bounds, kerb height, tunnel, blocks
 * and nodes are read here, so they must be set first. Random choices come from one stream, so
 * changing the order or number of draws changes what is generated afterwards.
 */
#include "content/city/CityBlockFiller.h"

#include "content/city/CityBlockSide.h"
#include "content/city/CityPalette.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

// Sidewalk furniture, metres in from the kerb's edge.
constexpr float kLampInset = 0.6f;
constexpr float kTreeInset = 1.6f;
constexpr float kBenchInset = 2.3f;
// Keeps furniture off the corners where the crossings' lights stand.
constexpr float kCornerClearance = 4.0f;
constexpr float kTrafficLightInset = 0.7f;
constexpr float kParkedCarWidth = 2.6f;
constexpr float kParkedCarSetBack = 3.0f;
constexpr float kAlleyChance = 0.3f;
constexpr float kMaxAlley = 3.0f;
constexpr float kGabledBelow = 14.0f;
constexpr float kTunnelClearance = 2.0f;
constexpr float kParkTreeSpacing = 9.0f;
constexpr float kParkTreeJitter = 2.5f;
constexpr float kParkEntrance = 6.0f;
constexpr float kFenceInset = 0.4f;
constexpr float kPatchRise = 0.015f;

}  // namespace

CityBlockFiller::CityBlockFiller(const CityParameters& parameters, CityLayout& layout,
                                 engine::RandomStream& random)
    : parameters_(parameters), layout_(layout), random_(random) {}

// Depth is limited to a third of the lot's shorter side, but does not drop below `minDepth`, which
// keeps the range FillSide draws from in order. On a 60 by 30 m lot with a `maxDepth` of 14 the
// limit is 10, and the 30 m sides are built from 10 to 20.
void CityBlockFiller::FillWithBuildings(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const Vector2 size = lot.Size();
    // Houses on the south and north edges run the lot's whole width; those on
    // the west and east edges fit between them, so no two ever meet.
    const float maxDepth =
        std::max(parameters_.minDepth, std::min({parameters_.maxDepth, size.x / 3, size.y / 3}));
    const auto sides = CityBlockSide::Of(lot);
    FillSide(sides[0], 0.0f, sides[0].length, maxDepth);
    FillSide(sides[1], 0.0f, sides[1].length, maxDepth);
    FillSide(sides[2], maxDepth, sides[2].length - maxDepth, maxDepth);
    FillSide(sides[3], maxDepth, sides[3].length - maxDepth, maxDepth);
}

// Walks from `start` to `end`, giving each plot a building or a forecourt. With a `minFrontage` of
// 8 and 20 m left, a draw of 14 would leave 6, so the plot takes all 20 and may exceed
// `maxFrontage`. A draw longer than the space left is cut back by the same test.
void CityBlockFiller::FillSide(const CityBlockSide& side, float start, float end,
                               float maxDepth) {
    float cursor = start;
    while (end - cursor >= parameters_.minFrontage) {
        float frontage = random_.Range(parameters_.minFrontage, parameters_.maxFrontage);
        // A remainder too short for a house of its own joins this one.
        if (end - cursor - frontage < parameters_.minFrontage) {
            frontage = end - cursor;
        }
        if (random_.value() < parameters_.parkedCarChance) {
            AddForecourt(side, cursor, frontage);
        } else {
            const float depth = random_.Range(parameters_.minDepth, maxDepth);
            const Vector2 a = side.At(cursor, 0.0f);
            const Vector2 b = side.At(cursor + frontage, depth);
            // A side may run towards lower coordinates, so the two corners are sorted to give a
            // rectangle whose min is below its max.
            AddBuilding({glm::min(a, b), glm::max(a, b)});
        }
        cursor += frontage;
        if (random_.value() < kAlleyChance) {
            cursor += random_.Range(1.0f, kMaxAlley);
        }
    }
}

float CityBlockFiller::BuildingHeight(Vector2 center) {
    // Taller towards the middle of town.
    const float reach = std::max(layout_.bounds.Size().x, layout_.bounds.Size().y) * 0.5f;
    // Distance is taken from the world's origin, so the town has to be centred there. With a reach
    // of 200, a house 50 m out has a centrality of 0.75 and can use up to 0.84 of the height
    // range.
    const float centrality = 1.0f - std::min(1.0f, glm::length(center) / reach);
    float height = parameters_.minBuildingHeight +
                   (parameters_.maxBuildingHeight - parameters_.minBuildingHeight) *
                       random_.value() * (0.35f + 0.65f * centrality);
    if (centrality > 0.4f && random_.value() < parameters_.tallChance) {
        height = random_.Range(parameters_.maxBuildingHeight, parameters_.tallMaxHeight);
    }
    // Whole floors only, and at least one: 18.4 m at 3 m a floor becomes 6 floors, or 18 m.
    const float floors = std::max(1.0f, std::round(height / parameters_.floorHeight));
    return floors * parameters_.floorHeight;
}

void CityBlockFiller::AddBuilding(const CityRect& footprint) {
    CityBuilding building;
    building.footprint = footprint;
    building.height = BuildingHeight(footprint.Center());
    building.floorHeight = parameters_.floorHeight;
    building.wallColor = CityPalette::Wall(random_.Range(0, CityPalette::kWallColors));
    // One draw serves both tests: 0.3 gives a gable on a 12 m house but a parapet on a 20 m one,
    // and 0.6 or more gives a flat roof at any height.
    const float roofDraw = random_.value();
    building.roof = building.height < kGabledBelow && roofDraw < 0.5f ? RoofKind::Gabled
                    : roofDraw < 0.6f                                  ? RoofKind::Parapet
                                                                       : RoofKind::Flat;
    layout_.buildings.push_back(building);
}

void CityBlockFiller::AddForecourt(const CityBlockSide& side, float start, float frontage) {
    // One bay fewer than fit, as the first centre lies a full bay in: 12 m holds 4, so 3 cars may
    // stand at 2.6, 5.2 and 7.8 m. Under 5.2 m the count is zero or less and the loop does not
    // run.
    const int cars = static_cast<int>(frontage / kParkedCarWidth) - 1;
    for (int i = 0; i < cars; ++i) {
        if (random_.value() < 0.25f) {
            continue;  // an empty bay
        }
        const float along = start + kParkedCarWidth * (static_cast<float>(i) + 1.0f);
        const Vector2 at = side.At(along, kParkedCarSetBack);
        // Nose towards the house.
        layout_.props.push_back({PropKind::ParkedCar, {at.x, layout_.kerbHeight, at.y},
                                 side.outwardYaw + 180.0f, random_.Range(0, CityPalette::kCarColors),
                                 0.0f});
    }
}

void CityBlockFiller::FillPark(const CityBlock& block) {
    const CityRect& lot = block.lot;
    layout_.patches.push_back({lot, game::GroundType::Ground, layout_.kerbHeight + kPatchRise});
    // Trees on a loose grid, clear of the cross of paths through the middle.
    const Vector2 center = lot.Center();
    for (float x = lot.min.x + kParkTreeSpacing * 0.5f; x < lot.max.x; x += kParkTreeSpacing) {
        for (float z = lot.min.y + kParkTreeSpacing * 0.5f; z < lot.max.y; z += kParkTreeSpacing) {
            // Tests the grid point before the jitter, so a tree can still end up 2.5 m closer, 1.5
            // m from a path's middle line.
            if (std::abs(x - center.x) < 4.0f || std::abs(z - center.y) < 4.0f) {
                continue;
            }
            const Vector2 jitter(random_.Range(-kParkTreeJitter, kParkTreeJitter),
                                 random_.Range(-kParkTreeJitter, kParkTreeJitter));
            const Vector2 at = glm::clamp(Vector2(x, z) + jitter, lot.min + 1.0f, lot.max - 1.0f);
            layout_.props.push_back({PropKind::Tree, {at.x, layout_.kerbHeight, at.y},
                                     random_.Range(0.0f, 360.0f), random_.Range(0, 3), 0.0f});
        }
    }
    // Benches along the paths, facing them.
    for (float offset : {-18.0f, -9.0f, 9.0f, 18.0f}) {
        // The offsets are fixed, so the lot must reach more than 18 m from its centre to hold the
        // outer benches.
        layout_.props.push_back(
            {PropKind::Bench, {center.x + offset, layout_.kerbHeight, center.y + 3.0f}, 180.0f, 0,
             0.0f});
        layout_.props.push_back(
            {PropKind::Bench, {center.x + 3.0f, layout_.kerbHeight, center.y + offset}, -90.0f, 0,
             0.0f});
    }
    // A low fence along the lot's edges with an entrance in the middle of each.
    for (const CityBlockSide& side : CityBlockSide::Of(lot)) {
        // A 40 m side gives two fences of 17 m centred at 8.5 and 31.5 m, with the 6 m gap
        // between. The prop's last value carries the fence's length.
        const float half = 0.5f * (side.length - kParkEntrance);
        for (float start : {0.0f, half + kParkEntrance}) {
            const Vector2 middle = side.At(start + 0.5f * half, kFenceInset);
            layout_.props.push_back({PropKind::Fence, {middle.x, layout_.kerbHeight, middle.y},
                                     side.outwardYaw + 90.0f, 0, half});
        }
    }
}

// False near the tunnel, whose reserved area is widened by a further sidewalk width along x only.
// With an empty tunnel area each point is clear.
bool CityBlockFiller::Clear(Vector2 point) const {
    const CityRect& tunnel = layout_.tunnel.area;
    CityRect reserved = tunnel.Expanded(kTunnelClearance);
    reserved.min.x -= layout_.sidewalkWidth;
    reserved.max.x += layout_.sidewalkWidth;
    return tunnel.IsEmpty() || !reserved.Contains(point);
}

void CityBlockFiller::LineSidewalk(const CityBlock& block, const CityBlockSide& side) {
    const bool leafy = block.use == BlockUse::Buildings || block.use == BlockUse::Hospital ||
                       block.use == BlockUse::Garage || block.use == BlockUse::DeliveryStation;
    const float usable = side.length - 2.0f * kCornerClearance;
    // A 68 m side has 60 m usable; at a spacing of 25 that makes 3 lamps, stretched to 30 m apart
    // so that the outer two stand at the corner clearances. A single lamp goes in the middle, even
    // on a side shorter than both clearances.
    const int lamps = std::max(1, static_cast<int>(usable / parameters_.lampSpacing) + 1);
    const float lampStep = lamps > 1 ? usable / static_cast<float>(lamps - 1) : 0.0f;
    for (int i = 0; i < lamps; ++i) {
        const float along = kCornerClearance + (lamps > 1 ? lampStep * i : usable * 0.5f);
        const Vector2 at = side.At(along, kLampInset);
        if (Clear(at)) {
            layout_.props.push_back({PropKind::StreetLamp, {at.x, layout_.kerbHeight, at.y},
                                     side.outwardYaw, 0, 0.0f});
        }
    }
    if (!leafy) {
        return;
    }
    // `treeSpacing` must be above zero or the loop would not advance. A 48 m side with a spacing
    // of 10 gets trees at 9, 19, 29 and 39 m, with possible benches halfway between them.
    for (float along = kCornerClearance + parameters_.treeSpacing * 0.5f;
         along < side.length - kCornerClearance; along += parameters_.treeSpacing) {
        const Vector2 at = side.At(along, kTreeInset);
        if (!Clear(at)) {
            continue;
        }
        layout_.props.push_back({PropKind::Tree, {at.x, layout_.kerbHeight, at.y},
                                 random_.Range(0.0f, 360.0f), random_.Range(0, 3), 0.0f});
        const float benchAlong = along + 0.5f * parameters_.treeSpacing;
        if (random_.value() < parameters_.benchChance &&
            benchAlong < side.length - kCornerClearance) {
            const Vector2 bench = side.At(benchAlong, kBenchInset);
            layout_.props.push_back({PropKind::Bench, {bench.x, layout_.kerbHeight, bench.y},
                                     side.outwardYaw, 0, 0.0f});
        }
    }
}

// One pole on each corner of the crossing, facing the traffic that comes
// towards it along the road on its right.
void CityBlockFiller::PlaceTrafficLights(const CityNode& node) {
    const CityRect& square = node.area;
    const struct {
        Vector2 corner;
        Vector2 outward;
        float yaw;
    } corners[] = {
        {square.min, {-1.0f, -1.0f}, 180.0f},
        {{square.max.x, square.min.y}, {1.0f, -1.0f}, 90.0f},
        {square.max, {1.0f, 1.0f}, 0.0f},
        {{square.min.x, square.max.y}, {-1.0f, 1.0f}, -90.0f},
    };
    for (const auto& corner : corners) {
        const Vector2 at = corner.corner + corner.outward * kTrafficLightInset;
        layout_.props.push_back(
            {PropKind::TrafficLight, {at.x, layout_.kerbHeight, at.y}, corner.yaw, 0, 0.0f});
    }
}

// Works on each block's `area`, not the `lot` that buildings and parks fill. Only props are
// appended during these loops; adding blocks or nodes here could invalidate the iteration.
void CityBlockFiller::LineStreets() {
    for (const CityBlock& block : layout_.blocks) {
        if (block.use == BlockUse::StuntPark) {
            continue;
        }
        for (const CityBlockSide& side : CityBlockSide::Of(block.area)) {
            LineSidewalk(block, side);
        }
    }
    for (const CityNode& node : layout_.nodes) {
        if (node.trafficLights) {
            PlaceTrafficLights(node);
        }
    }
}

}  // namespace content
