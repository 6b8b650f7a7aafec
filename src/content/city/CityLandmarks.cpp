/*
 * Writes the landmarks into a shared CityLayout as buildings, walls, props, ramps, ground patches,
 * zones and markers, measured in metres from the edges or centre of a block's lot. AssignUses has
 * to come before PlaceDropOffs, which considers only blocks still marked Buildings, and Build
 * before PlaceRespawns, which looks up the LocalBike marker the garage leaves. The blocks must be
 * in the layout before either, and the nodes before Build. Colours, the patrol goal and the
 * drop-off shuffle share one random stream, so adding, removing or reordering a draw changes the
 * later ones for the same seed.
 */
#include "content/city/CityLandmarks.h"

#include "content/city/CityBlockSide.h"
#include "content/city/CityPalette.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Out of a landmark's front, towards the street on its block's west side.
constexpr float kFrontYaw = -90.0f;

constexpr float kGaragePlaza = 24.0f;
// The garage faces west, so its width runs along z and its depth along x.
constexpr float kGarageWidth = 26.0f;
constexpr float kGarageDepth = 22.0f;
constexpr float kGarageHeight = 7.0f;
constexpr float kGarageWall = 0.4f;
constexpr float kDoorWidth = 8.0f;
constexpr float kDoorHeight = 4.5f;
constexpr float kWorkshopZoneSize = 10.0f;
constexpr float kZoneHeight = 3.0f;
constexpr float kCityBikeSpacing = 2.0f;
constexpr float kParkedCarPitch = 2.8f;
constexpr float kDropOffInset = 2.2f;
// Must stay below 1: each failed round in PlaceDropOffs multiplies the spacing by it, and the loop
// ends by shrinking that spacing.
constexpr float kDropOffSpacingRelax = 0.8f;
constexpr float kFenceInset = 0.4f;
// Lifts a patch clear of the surface beneath, so that two tops never lie in the same plane.
constexpr float kPatchRise = 0.015f;

const Color kStationColor{0.95f, 0.55f, 0.15f, 1.0f};
const Color kHospitalColor{0.94f, 0.95f, 0.96f, 1.0f};
const Color kPoliceColor{0.28f, 0.36f, 0.55f, 1.0f};
const Color kWarehouseColor{0.55f, 0.57f, 0.55f, 1.0f};

}  // namespace

// Keeps references to all three arguments, so they must outlive this object.
CityLandmarks::CityLandmarks(const CityParameters& parameters, CityLayout& layout,
                             engine::RandomStream& random)
    : parameters_(parameters), layout_(layout), random_(random) {}

// Blocks are stored row by row: with 5 block columns, row 2, column 3 is index 13. The coordinate
// must lie on the block grid, as the index is not checked here.
CityBlock& CityLandmarks::BlockAt(BlockCoordinate coordinate) {
    const int index = coordinate.row * parameters_.blockColumns() + coordinate.column;
    return layout_.blocks[static_cast<size_t>(index)];
}

void CityLandmarks::AssignUses() {
    for (BlockCoordinate park : parameters_.parks) {
        BlockAt(park).use = BlockUse::Park;
    }
    // Landmarks after the parks: a landmark wins a block both name.
    BlockAt(parameters_.garage).use = BlockUse::Garage;
    // Should two landmarks name the same block, the later assignment decides its use, yet Build
    // still raises both there.
    BlockAt(parameters_.deliveryStation).use = BlockUse::DeliveryStation;
    BlockAt(parameters_.hospital).use = BlockUse::Hospital;
    BlockAt(parameters_.policeStation).use = BlockUse::PoliceStation;
    BlockAt(parameters_.stuntPark).use = BlockUse::StuntPark;
    BlockAt(parameters_.industrial).use = BlockUse::Industrial;
}

// Goes by the parameters' coordinates, not by the blocks' uses. The order of the calls is also the
// order of their random draws.
void CityLandmarks::Build() {
    BuildGarage(BlockAt(parameters_.garage));
    BuildDeliveryStation(BlockAt(parameters_.deliveryStation));
    BuildHospital(BlockAt(parameters_.hospital));
    BuildPoliceStation(BlockAt(parameters_.policeStation));
    BuildStuntPark(BlockAt(parameters_.stuntPark));
    BuildIndustrial(BlockAt(parameters_.industrial));
}

// The y of `at` becomes world z, and `height` is measured up from the kerb, so points on the road
// surface cannot go through here.
void CityLandmarks::AddMarker(const char* name, const char* group, Vector2 at, float yaw,
                              const char* tag, float height) {
    layout_.markers.push_back(
        {name, tag, group, {at.x, layout_.kerbHeight + height, at.y}, yaw});
}

void CityLandmarks::AddLandmarkBuilding(const char* name, const CityRect& footprint, float height,
                                        Color color) {
    CityBuilding building;
    building.footprint = footprint;
    building.height = height;
    building.floorHeight = parameters_.floorHeight;
    building.wallColor = color;
    building.roof = RoofKind::Parapet;
    building.name = name;
    layout_.buildings.push_back(building);
}

// Takes one colour draw per car, so changing a count also shifts every later draw.
void CityLandmarks::ParkCars(Vector2 first, Vector2 step, int count, float yaw) {
    for (int i = 0; i < count; ++i) {
        const Vector2 at = first + step * static_cast<float>(i);
        layout_.props.push_back({PropKind::ParkedCar, {at.x, layout_.kerbHeight, at.y}, yaw,
                                 random_.Range(0, CityPalette::kCarColors), 0.0f});
    }
}

void CityLandmarks::FenceAround(const CityRect& rect, float entranceWidth) {
    for (const CityBlockSide& side : CityBlockSide::Of(rect)) {
        // Each side gets two equal runs with the entrance centred between them: a 60 m side with a
        // 10 m entrance has 25 m runs starting at 0 and 35. The entrance must be narrower than the
        // shortest side, or the runs' length drops to zero or below.
        const float half = 0.5f * (side.length - entranceWidth);
        for (float start : {0.0f, half + entranceWidth}) {
            const Vector2 middle = side.At(start + 0.5f * half, kFenceInset);
            layout_.props.push_back({PropKind::Fence, {middle.x, layout_.kerbHeight, middle.y},
                                     side.outwardYaw + 90.0f, 1, half});
        }
    }
}

// A hollow shell with the double door in its front wall; `front` is the
// middle of the front wall's foot.
void CityLandmarks::BuildGarageShell(Vector2 front, float width, float depth, float height) {
    const float base = layout_.kerbHeight;
    const float halfWidth = 0.5f * width;
    const float jamb = 0.5f * kDoorWidth;
    // What is left of the front wall on each side of the door: 13 - 4 = 9 m for the 26 m garage.
    const float sideLength = halfWidth - jamb;
    // Callers give centres as heights above the garage floor; the kerb height is added here once.
    auto wall = [&](Vector3 center, Vector3 size) {
        layout_.walls.push_back({center + Vector3(0.0f, base, 0.0f), size, WallStyle::Garage});
    };
    // Each pass adds one piece of the front wall and the side wall on the same hand. The front
    // piece is centred 4 + 4.5 = 8.5 m from the middle, so it spans 4 to 13 m.
    for (float side : {-1.0f, 1.0f}) {
        wall({front.x, 0.5f * height, front.y + side * (jamb + 0.5f * sideLength)},
             {kGarageWall, height, sideLength});
        wall({front.x + 0.5f * depth, 0.5f * height, front.y + side * halfWidth},
             {depth, height, kGarageWall});
    }
    // The lintel fills the front wall above the door, from 4.5 m up to 7 m.
    wall({front.x, 0.5f * (kDoorHeight + height), front.y},
         {kGarageWall, height - kDoorHeight, kDoorWidth});
    wall({front.x + depth, 0.5f * height, front.y}, {kGarageWall, height, width});
    // The slab is 0.3 m thick and raised by half of that, so its underside rests on the wall tops.
    // The extra wall thickness carries it to the walls' outer faces, since the walls are centred
    // on the outline.
    wall({front.x + 0.5f * depth, height + 0.15f, front.y},
         {depth + kGarageWall, 0.3f, width + kGarageWall});
    layout_.garageDoor = {{front.x, base, front.y}, kFrontYaw, kDoorWidth, kDoorHeight};
}

void CityLandmarks::BuildGarage(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const float middle = lot.Center().y;
    const Vector2 front(lot.min.x + kGaragePlaza, middle);
    BuildGarageShell(front, kGarageWidth, kGarageDepth, kGarageHeight);

    const Vector2 zone(front.x + 0.5f * kGarageDepth, middle);
    // A zone's position is its centre, so it is raised by half its height to stand on the floor.
    layout_.zones.push_back({"Oficina", "Workshop",
                             {zone.x, layout_.kerbHeight + 0.5f * kZoneHeight, zone.y},
                             {kWorkshopZoneSize, kZoneHeight, kWorkshopZoneSize}, false});
    AddMarker("Oficina-Icon", "Workshop", zone, 0.0f, "Untagged", 3.2f);
    AddMarker("Oficina-Root", "Workshop", zone, 0.0f, "Untagged", 0.8f);
    // Stands 5 m towards the door from the zone's middle and looks east, back at it. Its group is
    // the name of the marker added just above.
    AddMarker("Oficina-Camera", "Oficina-Root", zone + Vector2(-5.0f, 0.0f), 90.0f, "Untagged",
              2.3f);

    // The player's vehicles wait on the forecourt, facing the street.
    AddMarker("LocalBike", "Spawns", {lot.min.x + 10.0f, middle + 1.5f}, kFrontYaw);
    AddMarker("LocalPlayer", "Spawns", {lot.min.x + 10.0f, middle + 4.0f}, kFrontYaw);
    AddMarker("LocalCar", "Spawns", {lot.min.x + 12.0f, middle - 8.0f}, kFrontYaw);
    for (int i = 0; i < parameters_.cityBikeSpawns; ++i) {
        const std::string name = "LocalCityBike-" + std::to_string(i + 1);
        layout_.markers.push_back(
            {name, "Untagged", "LocalCityBikes",
             {lot.min.x + 18.0f, layout_.kerbHeight,
              middle + 10.0f + kCityBikeSpacing * static_cast<float>(i)},
             kFrontYaw});
    }
    ParkCars({lot.min.x + 4.0f, lot.min.y + 4.0f}, {kParkedCarPitch, 0.0f}, 6, 0.0f);
    // Offices behind the garage.
    const float backX = front.x + kGarageDepth + 2.0f;
    // The offices start 24 + 22 + 2 = 48 m into the lot. On a lot too shallow for them neither is
    // built and their two colour draws are skipped.
    if (lot.max.x - backX > parameters_.minDepth * 0.5f) {
        AddLandmarkBuilding("", {{backX, lot.min.y}, {lot.max.x, middle - 6.0f}}, 12.8f,
                            CityPalette::Wall(random_.Range(0, CityPalette::kWallColors)));
        AddLandmarkBuilding("", {{backX, middle + 6.0f}, {lot.max.x, lot.max.y}}, 16.0f,
                            CityPalette::Wall(random_.Range(0, CityPalette::kWallColors)));
    }
}

void CityLandmarks::BuildDeliveryStation(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const float middle = lot.Center().y;
    AddLandmarkBuilding("Entrega-Kiosk",
                        {{lot.min.x + 14.0f, middle - 5.0f}, {lot.min.x + 22.0f, middle + 5.0f}},
                        4.0f, kStationColor);
    // Covers 5 to 11 m from the lot's west edge, leaving 3 m clear before the kiosk at 14 m.
    layout_.zones.push_back({"Entrega", "Delivery",
                             {lot.min.x + 8.0f, layout_.kerbHeight + 0.5f * kZoneHeight, middle},
                             {6.0f, kZoneHeight, 6.0f}, false});
    ParkCars({lot.min.x + 4.0f, lot.max.y - 4.0f}, {kParkedCarPitch, 0.0f}, 5, 180.0f);
    AddLandmarkBuilding("", {{lot.min.x + 30.0f, lot.min.y}, {lot.max.x, middle - 4.0f}}, 19.2f,
                        CityPalette::Wall(random_.Range(0, CityPalette::kWallColors)));
    AddLandmarkBuilding("", {{lot.min.x + 30.0f, middle + 4.0f}, {lot.max.x, lot.max.y}}, 25.6f,
                        CityPalette::Wall(random_.Range(0, CityPalette::kWallColors)));
}

void CityLandmarks::BuildHospital(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const float middle = lot.Center().y;
    // Starts 26 m in, which keeps the three markers below, at 22, 15 and 8 m, out in front of the
    // building.
    AddLandmarkBuilding("Hospital", {{lot.min.x + 26.0f, lot.min.y + 8.0f},
                                     {lot.max.x - 2.0f, lot.max.y - 8.0f}},
                        28.8f, kHospitalColor);
    // Where a knocked-down rider comes round, the vehicle is left and the police wait.
    AddMarker("HospitalPosition-0", "Hospital", {lot.min.x + 22.0f, middle}, kFrontYaw);
    AddMarker("HospitalPosition-1", "Hospital", {lot.min.x + 15.0f, middle + 5.0f}, kFrontYaw);
    AddMarker("HospitalPosition-2", "Hospital", {lot.min.x + 8.0f, middle - 12.0f}, kFrontYaw);
    ParkCars({lot.min.x + 4.0f, lot.min.y + 4.0f}, {kParkedCarPitch, 0.0f}, 6, 0.0f);
}

void CityLandmarks::BuildPoliceStation(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const float middle = lot.Center().y;
    AddLandmarkBuilding("Police", {{lot.min.x + 20.0f, middle - 16.0f},
                                   {lot.min.x + 44.0f, middle + 16.0f}},
                        12.8f, kPoliceColor);
    AddMarker("LocalPolice", "Police", {lot.min.x + 10.0f, middle}, kFrontYaw);
    // The patrol goal starts on a crossing drawn the way the chaser draws its
    // next goals: any node but the first and the last.
    const int count = static_cast<int>(layout_.nodes.size());
    // Range's upper bound is exclusive, so this picks from 1 to count - 2 and needs at least three
    // nodes.
    const CityNode& goal = layout_.nodes[static_cast<size_t>(random_.Range(1, count - 1))];
    // Pushed directly because AddMarker would lift it by the kerb height, while a crossing lies at
    // height 0.
    layout_.markers.push_back({"TrafficDestino", "Untagged", "Police",
                               {goal.position.x, 0.0f, goal.position.y}, 0.0f});
    AddLandmarkBuilding("", {{lot.min.x + 50.0f, lot.min.y}, {lot.max.x, lot.max.y}}, 22.4f,
                        CityPalette::Wall(random_.Range(0, CityPalette::kWallColors)));
}

void CityLandmarks::BuildStuntPark(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const Vector2 size = lot.Size();
    // Dirt over the whole park, sand and gravel over the dirt at either end.
    const float dirt = layout_.kerbHeight + kPatchRise;
    layout_.patches.push_back({lot, game::GroundType::Dirt, dirt});
    // Sand and gravel can share one height because they cover the first 25% and last 22% of the
    // depth and never overlap.
    layout_.patches.push_back({{lot.min, {lot.max.x, lot.min.y + size.y * 0.25f}},
                               game::GroundType::Sand, dirt + kPatchRise});
    layout_.patches.push_back({{{lot.min.x, lot.max.y - size.y * 0.22f}, lot.max},
                               game::GroundType::Gravel, dirt + kPatchRise});
    // A line of kickers, lowest first, all taken heading north.
    const struct {
        float angle;
        float length;
    } kickers[] = {{8.0f, 10.0f}, {12.0f, 9.0f}, {16.0f, 8.0f}, {22.0f, 7.0f}};
    // Fifths of the width put four kickers evenly between the edges: at 12, 24, 36 and 48 m on a
    // 60 m lot.
    const float spacing = size.x / 5.0f;
    for (int i = 0; i < 4; ++i) {
        const float x = lot.min.x + spacing * static_cast<float>(i + 1);
        layout_.ramps.push_back({{x, layout_.kerbHeight, lot.min.y + size.y * 0.32f}, 0.0f,
                                 kickers[i].angle, kickers[i].length, 5.0f});
    }
    // The bowl: four banks facing one another round a flat floor.
    const Vector2 bowl(lot.Center().x, lot.min.y + size.y * 0.62f);
    const float floorHalf = 8.0f;
    const float bankLength = 7.0f;
    // Each bank is 16 + 14 = 30 m wide, reaching 15 m to either side, as far as floorHalf plus
    // bankLength, so neighbouring banks close the corners of the bowl.
    const float bankWidth = 2.0f * floorHalf + 2.0f * bankLength;
    // The offset is the bank's foot at the edge of the floor, and the yaw points away from the
    // centre, so each bank rises outwards.
    const struct {
        Vector2 offset;
        float yaw;
    } banks[] = {{{0.0f, floorHalf}, 0.0f},
                 {{0.0f, -floorHalf}, 180.0f},
                 {{floorHalf, 0.0f}, 90.0f},
                 {{-floorHalf, 0.0f}, -90.0f}};
    for (const auto& bank : banks) {
        const Vector2 foot = bowl + bank.offset;
        layout_.ramps.push_back(
            {{foot.x, layout_.kerbHeight, foot.y}, bank.yaw, 24.0f, bankLength, bankWidth});
    }
    FenceAround(lot, 10.0f);
}

void CityLandmarks::BuildIndustrial(const CityBlock& block) {
    const CityRect& lot = block.lot;
    const Vector2 size = lot.Size();
    // The warehouses take 40% and 35% of the depth from opposite ends, each 4 m in: on a 60 m deep
    // lot that leaves 7 m between them.
    AddLandmarkBuilding("Warehouse-1", {{lot.max.x - 26.0f, lot.min.y + 4.0f},
                                        {lot.max.x - 2.0f, lot.min.y + 4.0f + size.y * 0.4f}},
                        9.6f, kWarehouseColor);
    AddLandmarkBuilding("Warehouse-2", {{lot.max.x - 26.0f, lot.max.y - 4.0f - size.y * 0.35f},
                                        {lot.max.x - 2.0f, lot.max.y - 4.0f}},
                        12.8f, kWarehouseColor);
    const Vector2 yard(lot.min.x + 22.0f, lot.Center().y);
    AddMarker("IndustrialYard", "Industrial", yard, 0.0f);
    // The row does not scale with the lot: its centres run from 10 to 38 m along the west side.
    for (int i = 0; i < 5; ++i) {
        const Vector2 at(lot.min.x + 5.0f, lot.min.y + 10.0f + 7.0f * static_cast<float>(i));
        layout_.props.push_back({PropKind::Container, {at.x, layout_.kerbHeight, at.y}, 90.0f,
                                 random_.Range(0, 4), 0.0f});
    }
    FenceAround(lot, 12.0f);
}

// Gathers the middle of each side of the ordinary blocks, shuffles them, then accepts them
// greedily by distance. It is the shuffle that spreads the points over the city instead of
// favouring the first blocks.
void CityLandmarks::PlaceDropOffs() {
    std::vector<Vector2> candidates;
    for (const CityBlock& block : layout_.blocks) {
        if (block.use != BlockUse::Buildings) {
            continue;
        }
        for (const CityBlockSide& side : CityBlockSide::Of(block.area)) {
            candidates.push_back(side.At(0.5f * side.length, kDropOffInset));
        }
    }
    // A fixed shuffle of the candidates, then the first that keep apart.
    for (size_t i = candidates.size(); i > 1; --i) {
        // Swaps the last unsettled entry with one at 0 to i - 1, itself included, so each order is
        // equally likely given even draws.
        std::swap(candidates[i - 1], candidates[static_cast<size_t>(
                                         random_.Range(0, static_cast<int>(i)))]);
    }
    const auto wanted = static_cast<size_t>(parameters_.dropOffCount);
    std::vector<Vector2> chosen;
    // A round that finds too few points is repeated with less spacing: 100 m, then 80, then 64.
    // With none wanted, the loop does not run.
    for (float spacing = parameters_.dropOffMinSpacing; chosen.size() < wanted;
         spacing *= kDropOffSpacingRelax) {
        // Each round starts afresh, so all the points kept satisfy the same spacing.
        chosen.clear();
        for (Vector2 candidate : candidates) {
            const bool apart = std::all_of(chosen.begin(), chosen.end(), [&](Vector2 other) {
                return glm::distance(other, candidate) >= spacing;
            });
            if (apart && chosen.size() < wanted) {
                chosen.push_back(candidate);
            }
        }
        // Ends the search once a round under 1 m has run, and keeps what that round found even if
        // it is short of the count.
        if (spacing < 1.0f) {
            break;  // fewer candidates than drop-offs wanted
        }
    }
    for (Vector2 at : chosen) {
        const Vector3 position(at.x, layout_.kerbHeight, at.y);
        layout_.dropOffs.push_back({position, layout_.MapPosition(position)});
    }
    if (!layout_.dropOffs.empty()) {
        layout_.markers.push_back(
            {"Customer", "Untagged", "Delivery", layout_.dropOffs.front().position, 0.0f});
    }
}

void CityLandmarks::PlaceRespawns() {
    int number = 1;
    auto add = [&](Vector3 position, float yaw) {
        layout_.markers.push_back(
            {"Respawn-" + std::to_string(number++), "Respawn", "Respawns", position, yaw});
    };
    // The first is where the game starts: the motorcycle's place at the garage.
    const std::vector<const CityMarker*> bike = layout_.MarkersNamed("LocalBike");
    // The add lambda takes its position and yaw by value, which matters here: pushing a marker can
    // move the vector's storage and leave the pointers in `bike` dangling. Do not read them after
    // the call.
    if (!bike.empty()) {
        add(bike.front()->position, bike.front()->yaw);
    }
    for (BlockCoordinate coordinate : parameters_.respawnBlocks) {
        // The garage already has its respawn at the motorcycle's place, so a second one is left
        // out.
        if (coordinate == parameters_.garage) {
            continue;
        }
        // On the right-hand outer lane of the street south of the block, heading east.
        const CityBlock& block = BlockAt(coordinate);
        // One and a half lanes from the centre line is the middle of the second lane: 5.25 m with
        // 3.5 m lanes. It is subtracted because the right-hand side, heading east, is towards -z.
        const float laneOffset = 1.5f * parameters_.laneWidth;
        add({block.area.Center().x, 0.0f, layout_.rowsZ[static_cast<size_t>(block.row)] - laneOffset},
            90.0f);
    }
}

}  // namespace content
