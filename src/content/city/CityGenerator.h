#pragma once

#include "content/city/CityLayout.h"
#include "content/city/CityParameters.h"

#include "engine/core/RandomStream.h"

#include <cstdint>

namespace content {

// Lays out a whole city from its parameters and a seed: the lattice of
// streets and the ring road, the boulevard and its tunnel, the blocks and what
// stands on them, the landmarks, the graphs and routes. It draws only from its
// own random stream, so the same parameters and seed give the same city
// whatever the run's --seed.
class CityGenerator {
public:
    CityGenerator(const CityParameters& parameters, uint64_t seed);

    CityLayout Generate();

private:
    void LayLattice();
    void LayNodes();
    void LayRoads();
    void LayBlocks();
    void LayBoundary();
    void LayTunnel();
    void FillBlocks();

    float ColumnWidth(int column) const;
    float RowWidth(int row) const;
    int LanesFor(float width, RoadKind kind) const;
    bool IsRingColumn(int column) const;
    bool IsRingRow(int row) const;

    CityParameters parameters_;
    engine::RandomStream random_;
    CityLayout layout_;
};

}  // namespace content
