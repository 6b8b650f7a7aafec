/*
 * Works out the whole city as plain data in layout_, from the parameters and a seed. Generate lays
 * a lattice of street lines, then derives crossings, roads, blocks, boundary walls and the tunnel,
 * with steps reading what earlier ones stored. The blocks are then given uses and filled, and the
 * routes come last. Random numbers come into play only when the blocks are filled, so the street
 * plan depends on the parameters alone.
 */
#include "content/city/CityGenerator.h"

#include "content/city/CityBlockFiller.h"
#include "content/city/CityLandmarks.h"
#include "content/city/CityRoutes.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kWallThickness = 2.0f;
constexpr float kWallHeight = 3.0f;
// An upper limit: LayTunnel shortens the tube where the stretch of boulevard is too short.
constexpr float kTunnelLength = 70.0f;
constexpr float kTunnelHeight = 6.5f;
constexpr float kTunnelWallThickness = 1.0f;
constexpr float kTunnelRoofThickness = 1.2f;
// The reverb triggers at each mouth: the outer one switches the reverb off,
// the inner one on, whichever way a vehicle passes.
constexpr float kReverbTriggerDepth = 2.0f;
constexpr float kReverbTriggerGap = 3.0f;

// Evenly spaced lines `pitch` apart centred on 0, with one more line `margin`
// beyond each end.
std::vector<float> LatticeLines(int inner, float pitch, float margin) {
    // The result has inner + 2 lines. With 4 inner lines, a pitch of 100 and a margin of 50, half
    // is 150 and the lines are -200, -150, -50, 50, 150 and 200.
    std::vector<float> lines;
    const float half = 0.5f * static_cast<float>(inner - 1) * pitch;
    lines.push_back(-half - margin);
    for (int i = 0; i < inner; ++i) {
        lines.push_back(-half + static_cast<float>(i) * pitch);
    }
    lines.push_back(half + margin);
    return lines;
}

}  // namespace

CityGenerator::CityGenerator(const CityParameters& parameters, uint64_t seed)
    : parameters_(parameters), random_(seed) {
    layout_.seed = seed;
}

// The order matters: roads look up nodes, and the tunnel needs the lattice lines. The layout is
// moved out at the end, so a generator can be used only once.
CityLayout CityGenerator::Generate() {
    layout_.kerbHeight = parameters_.kerbHeight;
    layout_.sidewalkWidth = parameters_.sidewalkWidth;
    layout_.mapUnitsPerMetre = parameters_.mapUnitsPerMetre;
    LayLattice();
    LayNodes();
    LayRoads();
    LayBlocks();
    LayBoundary();
    LayTunnel();
    FillBlocks();
    CityRoutes(parameters_, layout_).Lay();
    return std::move(layout_);
}

bool CityGenerator::IsRingColumn(int column) const {
    return column == 0 || column == parameters_.latticeColumns() - 1;
}

bool CityGenerator::IsRingRow(int row) const {
    return row == 0 || row == parameters_.latticeRows() - 1;
}

// The ring is tested before the boulevard, so an outermost column keeps the ring's width. LayRoads
// picks the road kind in the same order, and the two have to agree.
float CityGenerator::ColumnWidth(int column) const {
    if (IsRingColumn(column)) {
        return parameters_.ringWidth;
    }
    return column == parameters_.boulevardColumn ? parameters_.boulevardWidth
                                                 : parameters_.streetWidth;
}

float CityGenerator::RowWidth(int row) const {
    return IsRingRow(row) ? parameters_.ringWidth : parameters_.streetWidth;
}

// Counts the whole lanes that fit in half the width, but at least one: with lanes of 3.5, a width
// of 14 gives 2 and a width of 10 gives 1. The boulevard takes its count from the parameters
// instead.
int CityGenerator::LanesFor(float width, RoadKind kind) const {
    if (kind == RoadKind::Boulevard) {
        return parameters_.boulevardLanes;
    }
    return std::max(1, static_cast<int>(std::floor(0.5f * width / parameters_.laneWidth)));
}

void CityGenerator::LayLattice() {
    layout_.columnsX = LatticeLines(parameters_.columns, parameters_.pitch, parameters_.ringMarginX);
    layout_.rowsZ = LatticeLines(parameters_.rows, parameters_.pitch, parameters_.ringMarginZ);
}

void CityGenerator::LayNodes() {
    const int columns = parameters_.latticeColumns();
    const int rows = parameters_.latticeRows();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            CityNode node;
            node.column = column;
            node.row = row;
            node.position = Vector2(layout_.columnsX[column], layout_.rowsZ[row]);
            node.area = CityRect::Around(node.position, {ColumnWidth(column), RowWidth(row)});
            // Lights where two city streets cross; the ring and its junctions give way.
            node.trafficLights = !IsRingColumn(column) && !IsRingRow(row);
            layout_.nodes.push_back(node);
        }
    }
    // Neighbours need a second pass because they are indices into the full node list. NodeAt gives
    // a negative index beyond the lattice, so nodes at the edge get fewer than four.
    for (CityNode& node : layout_.nodes) {
        const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : around) {
            const int neighbour = layout_.NodeAt(node.column + step[0], node.row + step[1]);
            if (neighbour >= 0) {
                node.neighbours.push_back(neighbour);
            }
        }
    }
}

// Lays the roads along x first, then those along z. Each one runs from the lower to the higher
// column or row and stops at the edges of the crossings, so road and crossing areas do not
// overlap.
void CityGenerator::LayRoads() {
    const int columns = parameters_.latticeColumns();
    const int rows = parameters_.latticeRows();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const CityNode& from = layout_.nodes[layout_.NodeAt(column, row)];
            const CityNode& to = layout_.nodes[layout_.NodeAt(column + 1, row)];
            CityRoad road;
            road.from = layout_.NodeAt(column, row);
            road.to = layout_.NodeAt(column + 1, row);
            road.kind = IsRingRow(row) ? RoadKind::Ring : RoadKind::Street;
            road.alongX = true;
            road.width = RowWidth(row);
            road.laneWidth = parameters_.laneWidth;
            road.lanesPerDirection = LanesFor(road.width, road.kind);
            road.area = {{from.area.max.x, from.position.y - 0.5f * road.width},
                         {to.area.min.x, to.position.y + 0.5f * road.width}};
            layout_.roads.push_back(road);
        }
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row + 1 < rows; ++row) {
            const CityNode& from = layout_.nodes[layout_.NodeAt(column, row)];
            const CityNode& to = layout_.nodes[layout_.NodeAt(column, row + 1)];
            CityRoad road;
            road.from = layout_.NodeAt(column, row);
            road.to = layout_.NodeAt(column, row + 1);
            road.kind = IsRingColumn(column)                      ? RoadKind::Ring
                        : column == parameters_.boulevardColumn ? RoadKind::Boulevard
                                                                  : RoadKind::Street;
            road.alongX = false;
            road.width = ColumnWidth(column);
            road.laneWidth = parameters_.laneWidth;
            road.lanesPerDirection = LanesFor(road.width, road.kind);
            road.area = {{from.position.x - 0.5f * road.width, from.area.max.y},
                         {to.position.x + 0.5f * road.width, to.area.min.y}};
            layout_.roads.push_back(road);
        }
    }
}

void CityGenerator::LayBlocks() {
    for (int row = 0; row < parameters_.blockRows(); ++row) {
        for (int column = 0; column < parameters_.blockColumns(); ++column) {
            CityBlock block;
            block.column = column;
            block.row = row;
            // Lattice lines are road centres, so half of each bordering road is taken off. Between
            // lines at 0 and 100 with roads 10 and 20 wide, the block runs from 5 to 90.
            block.area = {{layout_.columnsX[column] + 0.5f * ColumnWidth(column),
                           layout_.rowsZ[row] + 0.5f * RowWidth(row)},
                          {layout_.columnsX[column + 1] - 0.5f * ColumnWidth(column + 1),
                           layout_.rowsZ[row + 1] - 0.5f * RowWidth(row + 1)}};
            block.lot = block.area.Expanded(-parameters_.sidewalkWidth);
            layout_.blocks.push_back(block);
        }
    }
}

void CityGenerator::LayBoundary() {
    // Measured from the ring road's centre line, so the margin starts at the road's outer edge.
    const float outer = 0.5f * parameters_.ringWidth + parameters_.boundaryMargin;
    layout_.bounds = {{layout_.columnsX.front() - outer, layout_.rowsZ.front() - outer},
                      {layout_.columnsX.back() + outer, layout_.rowsZ.back() + outer}};
    const CityRect& b = layout_.bounds;
    const Vector2 size = b.Size();
    const Vector2 center = b.Center();
    const float half = 0.5f * kWallThickness;
    const float y = 0.5f * kWallHeight;
    // Shifting by half the thickness puts the inner faces on the bounds. These two walls are
    // longer by a thickness at each end and close the corners; the other two fit between them.
    layout_.walls.push_back(
        {{b.min.x - half, y, center.y}, {kWallThickness, kWallHeight, size.y + 2 * kWallThickness}});
    layout_.walls.push_back(
        {{b.max.x + half, y, center.y}, {kWallThickness, kWallHeight, size.y + 2 * kWallThickness}});
    layout_.walls.push_back({{center.x, y, b.min.y - half}, {size.x, kWallHeight, kWallThickness}});
    layout_.walls.push_back({{center.x, y, b.max.y + half}, {size.x, kWallHeight, kWallThickness}});
}

// Over the boulevard between the last city street and the ring: a concrete
// tube with a reverb trigger pair at each mouth.
void CityGenerator::LayTunnel() {
    const int column = parameters_.boulevardColumn;
    const int lastRow = parameters_.latticeRows() - 1;
    const float x = layout_.columnsX[column];
    const float startZ = layout_.rowsZ[lastRow - 1] + 0.5f * RowWidth(lastRow - 1);
    const float endZ = layout_.rowsZ[lastRow] - 0.5f * RowWidth(lastRow);
    const float middle = 0.5f * (startZ + endZ);
    const float halfWidth = 0.5f * ColumnWidth(column);
    // Leaves at least two trigger gaps, 6 units, of open road beyond each mouth, enough for the
    // outer trigger, which reaches 4 out. A stretch of 60 gives a tube of 48.
    const float length = std::min(kTunnelLength, endZ - startZ - 4.0f * kReverbTriggerGap);
    CityTunnel& tunnel = layout_.tunnel;
    tunnel.area = {{x - halfWidth, middle - 0.5f * length}, {x + halfWidth, middle + 0.5f * length}};
    tunnel.height = kTunnelHeight;
    tunnel.alongZ = true;
    const float wallX = halfWidth + 0.5f * kTunnelWallThickness;
    for (float side : {-1.0f, 1.0f}) {
        layout_.walls.push_back({{x + side * wallX, 0.5f * kTunnelHeight, middle},
                                 {kTunnelWallThickness, kTunnelHeight, length},
                                 WallStyle::Tunnel});
    }
    // The roof also covers the tops of the side walls, hence a wall thickness added on each side.
    layout_.walls.push_back(
        {{x, kTunnelHeight + 0.5f * kTunnelRoofThickness, middle},
         {2.0f * (halfWidth + kTunnelWallThickness), kTunnelRoofThickness, length},
         WallStyle::Tunnel});
    const Vector3 triggerSize(2.0f * halfWidth, kTunnelHeight, kReverbTriggerDepth);
    const float mouths[2] = {tunnel.area.min.y, tunnel.area.max.y};
    for (int end = 0; end < 2; ++end) {
        // Points away from the tube, so one formula serves both ends. For a mouth at 10 on the
        // lower end, the inner trigger is centred at 13 and the outer one at 7.
        const float outward = end == 0 ? -1.0f : 1.0f;
        const float inner = mouths[end] - outward * kReverbTriggerGap;
        const float outer = mouths[end] + outward * kReverbTriggerGap;
        layout_.zones.push_back({"On", "TunnelReverb", {x, 0.5f * kTunnelHeight, inner},
                                 triggerSize, true});
        layout_.zones.push_back({"Off", "TunnelReverb", {x, 0.5f * kTunnelHeight, outer},
                                 triggerSize, true});
    }
}

// Uses have to be assigned before the loop, which fills only building and park blocks. The
// landmarks and the filler draw from the same random stream, so reordering these calls changes the
// city that a given seed produces.
void CityGenerator::FillBlocks() {
    CityLandmarks landmarks(parameters_, layout_, random_);
    landmarks.AssignUses();
    CityBlockFiller filler(parameters_, layout_, random_);
    for (CityBlock& block : layout_.blocks) {
        if (block.use == BlockUse::Buildings) {
            filler.FillWithBuildings(block);
        } else if (block.use == BlockUse::Park) {
            filler.FillPark(block);
        }
    }
    landmarks.Build();
    filler.LineStreets();
    landmarks.PlaceDropOffs();
    landmarks.PlaceRespawns();
}

}  // namespace content
