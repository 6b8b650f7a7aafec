#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace content {

// A block of the lattice by column and row (0 at -x, -z).
struct BlockCoordinate {
    int column = 0;
    int row = 0;

    bool operator==(const BlockCoordinate&) const = default;
};

// Everything the city generator is told: sizes, densities, speed limits, seeds
// and where the landmarks stand. Read from data/city/city.json and
// data/city/landmarks.json; the defaults are the city the game ships with.
struct CityParameters {
    // The inner grid of intersections and the ring road around it.
    int columns = 7;
    int rows = 7;
    float pitch = 90.0f;
    float ringMarginX = 90.0f;
    float ringMarginZ = 140.0f;

    float streetWidth = 14.0f;
    float laneWidth = 3.5f;
    float sidewalkWidth = 3.0f;
    float kerbHeight = 0.12f;
    // Lattice column (the ring's western line is column 0) the boulevard runs along.
    int boulevardColumn = 4;
    float boulevardWidth = 24.0f;
    int boulevardLanes = 3;
    float ringWidth = 14.0f;
    // Open ground between the ring road's outer edge and the boundary wall.
    float boundaryMargin = 12.0f;

    float minBuildingHeight = 9.0f;
    float maxBuildingHeight = 54.0f;
    float tallChance = 0.2f;
    float tallMaxHeight = 90.0f;
    float floorHeight = 3.2f;
    float minFrontage = 12.0f;
    float maxFrontage = 26.0f;
    float minDepth = 14.0f;
    float maxDepth = 30.0f;

    float lampSpacing = 30.0f;
    float treeSpacing = 15.0f;
    float parkedCarChance = 0.35f;
    float benchChance = 0.3f;

    // km/h, as the data file gives them; the routes carry metres per second.
    float straightSpeedLimit = 50.0f;
    float cornerSpeedLimit = 18.0f;
    float raceSpeedLimit = 120.0f;
    float raceCornerSpeedLimit = 45.0f;
    float waypointSpacing = 30.0f;
    // Traffic loops as rectangles of lattice lines: first column, first row,
    // last column, last row.
    std::vector<std::array<int, 4>> trafficRoutes = {
        {1, 1, 3, 3}, {4, 4, 6, 6}, {4, 1, 6, 3}, {1, 4, 3, 6}, {2, 2, 5, 5}};

    float mapUnitsPerMetre = 1.0f;

    uint64_t daySeed = 20260101;
    uint64_t duskSeed = 777;

    BlockCoordinate garage{4, 4};
    BlockCoordinate deliveryStation{5, 4};
    BlockCoordinate hospital{7, 0};
    BlockCoordinate policeStation{1, 2};
    BlockCoordinate stuntPark{0, 7};
    BlockCoordinate industrial{7, 7};
    std::vector<BlockCoordinate> parks = {{2, 3}, {3, 5}, {6, 2}};
    int dropOffCount = 14;
    float dropOffMinSpacing = 120.0f;
    int cityBikeSpawns = 6;
    std::vector<BlockCoordinate> respawnBlocks = {{4, 4}, {1, 1}, {6, 6}, {1, 6}, {6, 1}, {3, 3}};

    // Lattice lines along x (and z): the inner grid plus the ring's two.
    int latticeColumns() const { return columns + 2; }
    int latticeRows() const { return rows + 2; }
    int blockColumns() const { return columns + 1; }
    int blockRows() const { return rows + 1; }

    // The shipped files, read from the asset folder; a file that cannot be
    // read keeps the defaults above, a bad value keeps its default; both log.
    static CityParameters Load();
};

}  // namespace content
