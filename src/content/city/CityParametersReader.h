#pragma once

#include "content/city/CityParameters.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace content {

// Reads the city's data files into CityParameters, checking each value's type
// and range. A value that is missing keeps its default quietly; one of the
// wrong type or out of range keeps its default and logs a line naming the
// file, the field and the value. Landmarks that fall outside the lattice or
// share a block, and routes that leave it, are refused the same way.
class CityParametersReader {
public:
    static void ReadCity(const nlohmann::json& document, const std::string& file,
                         CityParameters& parameters);
    static void ReadLandmarks(const nlohmann::json& document, const std::string& file,
                              CityParameters& parameters);
};

}  // namespace content
