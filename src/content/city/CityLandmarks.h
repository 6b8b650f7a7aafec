#pragma once

#include "content/city/CityLayout.h"
#include "content/city/CityParameters.h"

#include "engine/core/RandomStream.h"

namespace content {

// The places the game's systems meet the city, on the blocks the data file
// gives them: the garage with its double door, workshop zone and the spawn
// points of the player's vehicles; the delivery station and its drop-off
// points; the hospital with the three places a knocked-down rider is taken
// to; the police station and its patrol goal; the stunt park; the
// industrial yard; the respawn points. Every landmark fronts the street on
// its block's west side.
class CityLandmarks {
public:
    CityLandmarks(const CityParameters& parameters, CityLayout& layout,
                  engine::RandomStream& random);

    void AssignUses();
    void Build();
    void PlaceDropOffs();
    void PlaceRespawns();

private:
    CityBlock& BlockAt(BlockCoordinate coordinate);
    void BuildGarage(const CityBlock& block);
    void BuildGarageShell(engine::Vector2 front, float width, float depth, float height);
    void BuildDeliveryStation(const CityBlock& block);
    void BuildHospital(const CityBlock& block);
    void BuildPoliceStation(const CityBlock& block);
    void BuildStuntPark(const CityBlock& block);
    void BuildIndustrial(const CityBlock& block);
    void AddMarker(const char* name, const char* group, engine::Vector2 at, float yaw,
                   const char* tag = "Untagged", float height = 0.0f);
    void AddLandmarkBuilding(const char* name, const CityRect& footprint, float height,
                             engine::Color color);
    void ParkCars(engine::Vector2 first, engine::Vector2 step, int count, float yaw);
    void FenceAround(const CityRect& rect, float entranceWidth);

    const CityParameters& parameters_;
    CityLayout& layout_;
    engine::RandomStream& random_;
};

}  // namespace content
