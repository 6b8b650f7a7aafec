#pragma once

#include "content/city/CityMeshBatch.h"
#include "content/city/CityRect.h"

#include <memory>
#include <vector>

namespace content {

// The city cut into square cells, each with three batches: what is drawn
// near, the simpler far version, and the solid surfaces the physics collides
// with. A piece goes to the cell that holds its middle.
class CityCellGrid {
public:
    struct Cell {
        engine::Vector3 origin;
        CityMeshBatch nearBatch;
        CityMeshBatch farBatch;
        CityMeshBatch solidBatch;
        int column;
        int row;
    };

    CityCellGrid(const CityRect& area, float cellSize);

    Cell& At(engine::Vector2 point);
    std::vector<Cell>& cells() { return cells_; }

private:
    CityRect area_;
    float cellSize_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace content
