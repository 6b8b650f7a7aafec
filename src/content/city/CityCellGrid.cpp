/*
 * Cuts an area into equal square cells stored row by row, and finds the cell for a point by the
 * same row-by-row index.
 */
#include "content/city/CityCellGrid.h"

#include <algorithm>
#include <cmath>

namespace content {

// Counts round up, with a minimum of one: a width of 250 with cells of 120 gives 3 columns, the
// last reaching past the area.
CityCellGrid::CityCellGrid(const CityRect& area, float cellSize)
    : area_(area),
      cellSize_(cellSize),
      columns_(std::max(1, static_cast<int>(std::ceil(area.Size().x / cellSize)))),
      rows_(std::max(1, static_cast<int>(std::ceil(area.Size().y / cellSize)))) {
    cells_.reserve(static_cast<size_t>(columns_ * rows_));
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const engine::Vector3 origin(area.min.x + (static_cast<float>(column) + 0.5f) * cellSize,
                                         0.0f,
                                         area.min.y + (static_cast<float>(row) + 0.5f) * cellSize);
            cells_.push_back(
                {origin, CityMeshBatch(origin), CityMeshBatch(origin), CityMeshBatch(origin), column,
                 row});
        }
    }
}

// Points outside the area are clamped to the nearest edge cell, so a cell always comes back.
CityCellGrid::Cell& CityCellGrid::At(engine::Vector2 point) {
    const int column = std::clamp(static_cast<int>((point.x - area_.min.x) / cellSize_), 0,
                                  columns_ - 1);
    const int row =
        std::clamp(static_cast<int>((point.y - area_.min.y) / cellSize_), 0, rows_ - 1);
    return cells_[static_cast<size_t>(row * columns_ + column)];
}

}  // namespace content
