#pragma once

#include "content/city/CityCellGrid.h"
#include "content/city/CityLayout.h"

namespace content {

// Lays the layout's static pieces into the cells of a grid: road surfaces and
// markings, sidewalks with kerbs, ground patches, houses with their roofs,
// walls, ramps, fences and containers, and the solid shapes of the props that
// stand in the street (poles, trunks, parked cars).
class CityStaticGeometry {
public:
    CityStaticGeometry(const CityLayout& layout, CityCellGrid& grid);

    void LayAll();

private:
    void LayRoads();
    void LayMarkings(const CityRoad& road);
    void LayBlocks();
    void LayPatches();
    void LayBuildings();
    void LayBuilding(const CityBuilding& building);
    void LayRoof(CityCellGrid::Cell& cell, const CityBuilding& building);
    void LayWalls();
    void LayRamps();
    void LayProps();
    void LayFence(const CityProp& fence);
    // A box into the near, far (when `far`) and solid batches of its cell.
    void SolidBox(CitySurface surface, engine::Vector3 min, engine::Vector3 max,
                  engine::Vector2 tile, engine::Color color, bool far);
    void Stripe(engine::Vector2 a, engine::Vector2 b, float width);

    const CityLayout& layout_;
    CityCellGrid& grid_;
};

}  // namespace content
