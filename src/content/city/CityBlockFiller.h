#pragma once

#include "content/city/CityLayout.h"
#include "content/city/CityParameters.h"

#include "engine/core/RandomStream.h"

namespace content {

struct CityBlockSide;

// Puts what an ordinary city block holds on it: houses along the lot's edges
// with forecourts of parked cars between some of them, or a park of trees,
// benches and a fence; and lines every block's sidewalks with lamps, trees and
// benches and every city crossing with traffic lights.
class CityBlockFiller {
public:
    CityBlockFiller(const CityParameters& parameters, CityLayout& layout,
                    engine::RandomStream& random);

    void FillWithBuildings(const CityBlock& block);
    void FillPark(const CityBlock& block);
    void LineStreets();

private:
    void FillSide(const CityBlockSide& side, float start, float end, float maxDepth);
    void AddBuilding(const CityRect& footprint);
    void AddForecourt(const CityBlockSide& side, float start, float frontage);
    float BuildingHeight(engine::Vector2 center);
    void LineSidewalk(const CityBlock& block, const CityBlockSide& side);
    void PlaceTrafficLights(const CityNode& node);
    // Props keep clear of the tunnel's walls.
    bool Clear(engine::Vector2 point) const;

    const CityParameters& parameters_;
    CityLayout& layout_;
    engine::RandomStream& random_;
};

}  // namespace content
