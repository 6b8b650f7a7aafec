#include "content/city/CityParameters.h"

#include "content/city/CityParametersReader.h"

#include "engine/core/AssetFolder.h"
#include "engine/store/JsonFile.h"

namespace content {

namespace {

constexpr const char* kCityFile = "city/city.json";
constexpr const char* kLandmarksFile = "city/landmarks.json";

}  // namespace

CityParameters CityParameters::Load() {
    CityParameters parameters;
    // A file that cannot be read is logged by JsonFile and leaves the defaults.
    auto city = engine::JsonFile::Read(engine::AssetFolder::Resolve(kCityFile));
    if (city.Ok()) {
        CityParametersReader::ReadCity(city.value, kCityFile, parameters);
    }
    auto landmarks = engine::JsonFile::Read(engine::AssetFolder::Resolve(kLandmarksFile));
    if (landmarks.Ok()) {
        CityParametersReader::ReadLandmarks(landmarks.value, kLandmarksFile, parameters);
    }
    return parameters;
}

}  // namespace content
