/*
 * Checks how city parameters are read from JSON: the shipped files load without complaint and
 * match the built-in defaults, bad values are logged and leave the default in place, and good
 * values get through. The reader fills in a CityParameters that already holds the defaults, so a
 * field the document leaves out keeps its value. Whole parameter sets are compared through the
 * hash of the city they generate.
 */
#include "content/city/CityGenerator.h"
#include "content/city/CityLayoutHash.h"
#include "content/city/CityParameters.h"
#include "content/city/CityParametersReader.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace content_tests {
namespace {

using content::CityParameters;
using content::CityParametersReader;
using nlohmann::json;

TEST(CityParameters, TheShippedFilesReadCleanlyAndDescribeTheTestedCity) {
    // Created before the load so that it catches what the reader logs.
    engine::LogCapture log;
    const CityParameters shipped = CityParameters::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // The files and the built-in defaults are one city, so the layout tests cover what ships.
    EXPECT_EQ(content::CityLayoutHash::Of(
                  content::CityGenerator(shipped, shipped.daySeed).Generate()),
              content::CityLayoutHash::Of(
                  content::CityGenerator(CityParameters{}, CityParameters{}.daySeed).Generate()));
    EXPECT_NE(shipped.daySeed, shipped.duskSeed);
}

// `document` is the JSON handed to the reader, `logged` the text that has to appear in an error.
struct BadValue {
    const char* document;
    const char* logged;
};

class CityParametersBadValue : public testing::TestWithParam<BadValue> {};

TEST_P(CityParametersBadValue, IsLoggedWithFileAndFieldAndTheDefaultIsKept) {
    engine::LogCapture log;
    CityParameters read;
    CityParametersReader::ReadCity(json::parse(GetParam().document), "city.json", read);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().logged)) << GetParam().document;
    // Both cities use seed 1, so a difference in hash can come from the parameters alone.
    EXPECT_EQ(content::CityLayoutHash::Of(content::CityGenerator(read, 1).Generate()),
              content::CityLayoutHash::Of(content::CityGenerator(CityParameters{}, 1).Generate()));
}

// The cases cover a wrong type, a number out of range, a fraction or a negative where a whole
// count is needed, a boulevard column past the grid, unusable routes, and a root that is not an
// object.
INSTANTIATE_TEST_SUITE_P(
    Cases, CityParametersBadValue,
    testing::Values(BadValue{R"({"grid": {"pitch": "wide"}})", "city.json: grid.pitch = \"wide\""},
                    BadValue{R"({"grid": {"pitch": 1e9}})", "grid.pitch = 1000000000.0"},
                    BadValue{R"({"grid": {"columns": 2.5}})", "grid.columns = 2.5"},
                    BadValue{R"({"grid": {"columns": -3}})", "grid.columns = -3"},
                    BadValue{R"({"streets": {"boulevardColumn": 12}})",
                             "streets.boulevardColumn = 12"},
                    BadValue{R"({"traffic": {"cornerSpeedLimit": 80}})",
                             "traffic.cornerSpeedLimit = 80"},
                    BadValue{R"({"traffic": {"routes": [[3, 3, 1, 1]]}})", "traffic.routes"},
                    BadValue{R"({"traffic": {"routes": [[0, 0, 2, 99]]}})", "traffic.routes"},
                    BadValue{R"({"scenes": {"daySeed": -4}})", "scenes.daySeed = -4"},
                    BadValue{R"([1, 2])", "city.json: not a JSON object"}));

TEST(CityParameters, GoodValuesAreTaken) {
    CityParameters read;
    CityParametersReader::ReadCity(
        json::parse(R"({"grid": {"columns": 5, "pitch": 100}, "scenes": {"duskSeed": 3},
                        "traffic": {"routes": [[1, 1, 2, 2]]}})"),
        "city.json", read);
    EXPECT_EQ(read.columns, 5);
    EXPECT_FLOAT_EQ(read.pitch, 100.0f);
    EXPECT_EQ(read.duskSeed, 3u);
    // The list in the document replaces the default routes instead of adding to them.
    ASSERT_EQ(read.trafficRoutes.size(), 1u);
    const content::CityLayout layout = content::CityGenerator(read, 5).Generate();
    // Five inner columns plus the ring on both sides.
    EXPECT_EQ(layout.columnsX.size(), 7u);
    EXPECT_EQ(layout.trafficRoutes.size(), 1u);
}

// Garage [9, 1] falls outside the grid and is refused by itself. Hospital [1, 2] is a valid block,
// but the police station, absent from the document, already stands there by default. That clash
// sends all landmarks back to their defaults, which is why the delivery station's harmless [2, 2]
// is lost as well.
TEST(CityParameters, LandmarksOutsideTheCityOrOnAnotherLandmarksBlockAreRefused) {
    engine::LogCapture log;
    CityParameters read;
    CityParametersReader::ReadLandmarks(
        json::parse(R"({"garage": [9, 1], "hospital": [1, 2], "parks": [[0, 0], "x"],
                        "dropOffCount": 40, "deliveryStation": [2, 2]})"),
        "landmarks.json", read);
    const CityParameters defaults;
    EXPECT_EQ(read.garage, defaults.garage);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "landmarks.json: garage = [9,1]"));
    EXPECT_EQ(read.hospital, defaults.hospital);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "policeStation = [1, 2] shares a block with hospital"));
    EXPECT_EQ(read.deliveryStation, defaults.deliveryStation) << "every landmark goes back";
    // The valid [0, 0] is not kept beside the malformed "x"; the default list stands.
    EXPECT_EQ(read.parks, defaults.parks);
    EXPECT_EQ(read.dropOffCount, defaults.dropOffCount);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dropOffCount = 40"));
}

}  // namespace
}  // namespace content_tests
