#pragma once

#include "engine/core/Template.h"

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// One vehicle of the showroom: the template name it is made under, its tuning file (inside
// data/vehicles/, which also gives its figures and paint), its price and whether it may be sold.
// `id` is the car's identifier (999 marks a slot the game scene fills with the car before it).
struct CatalogueVehicle {
    std::string name;
    std::string tuning;
    float price = 0.0f;
    bool sell = true;
    int id = 0;
};

// The showroom's motorcycles and cars as data (data/showroom.json). The position in a
// list is the vehicle's index in the progress. A damaged entry is logged (file, field, value)
// and left out; a file without a usable motorcycle or car falls back to the street motorcycle
// and the hatchback.
class VehicleCatalogue {
public:
    static constexpr const char* kFile = "showroom.json";
    static constexpr int kGapCarId = 999;

    std::vector<CatalogueVehicle> motorcycles;
    std::vector<CatalogueVehicle> cars;

    // The game's catalogue, read once.
    static const VehicleCatalogue& Get();
    static VehicleCatalogue Read(const std::filesystem::path& file);

    // A template per entry, in catalogue order.
    std::vector<engine::Template> MotorcycleTemplates() const;
    std::vector<engine::Template> CarTemplates() const;
    // Makes every catalogue vehicle known by name (for --vehicle and the settings).
    void Register() const;
};

}  // namespace content
