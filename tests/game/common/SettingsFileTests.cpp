/*
 * Parses small JSON texts into Settings and checks how bad and good values are treated. The
 * parameterised test feeds one bad field at a time and expects defaults plus a single log line.
 * The plain test feeds valid values and expects them back with an empty log. A LogCapture is
 * created before each parse so that it sees what the parse writes.
 */
#include "game/common/B.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace game {
namespace {

struct BadSetting {
    const char* name;
    const char* json;
    // What the one error line names: the field and the value as written.
    const char* field;
    const char* shown;

    // GoogleTest finds this function through the argument type and prints the case name in its
    // messages; otherwise it would dump the bytes of the struct.
    friend void PrintTo(const BadSetting& c, std::ostream* out) { *out << c.name; }
};

class SettingsFile : public testing::TestWithParam<BadSetting> {};

// A value of the wrong type or out of range keeps its default and is named once, with the
// file, the field and the value; nothing is thrown.
TEST_P(SettingsFile, ABadValueKeepsItsDefaultAndIsNamedInTheLog) {
    engine::LogCapture log;
    const Settings settings = B::FromJson(nlohmann::json::parse(GetParam().json));
    // Both defaults are checked for each case, so a bad value in one field must not disturb the
    // other either.
    EXPECT_EQ(settings.GameSettings.LayerForAiDetection.value, 0);
    EXPECT_EQ(settings.GameSettings.EnumMeasurementSystem, MeasurementSystem::KM);
    // Stops the test here when the count differs, since calling front() on an empty list is
    // undefined.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines().front().message;
    EXPECT_NE(line.find("settings.json"), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().field), std::string::npos) << line;
    // The expected text is searched for as a part of the line. Numbers appear as the JSON library
    // writes them, so 1e300 is looked for as 1e+300, and the text "10" keeps its quotes, which set
    // it apart from the number 10.
    EXPECT_NE(line.find(GetParam().shown), std::string::npos) << line;
}

// The layers -1 and 32 probe both ends of the range, and 1e300 cannot be converted to an int at
// all. The mask 4294967296 is 2 to the power of 32, so cutting it down to 32 bits would silently
// give 0. The last argument turns the case name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFile,
    testing::Values(
        BadSetting{"LayerAsText", R"({"GameSettings": {"LayerForAiDetection": "10"}})",
                   "GameSettings.LayerForAiDetection", "\"10\""},
        BadSetting{"LayerPastTheLast", R"({"GameSettings": {"LayerForAiDetection": 32}})",
                   "LayerForAiDetection", "32"},
        BadSetting{"LayerNegative", R"({"GameSettings": {"LayerForAiDetection": -1}})",
                   "LayerForAiDetection", "-1"},
        BadSetting{"LayerHuge", R"({"GameSettings": {"LayerForAiDetection": 1e300}})",
                   "LayerForAiDetection", "1e+300"},
        BadSetting{"MeasurementAsNumber", R"({"GameSettings": {"EnumMeasurementSystem": 1}})",
                   "EnumMeasurementSystem", "1"},
        BadSetting{"UnknownMeasurement", R"({"GameSettings": {"EnumMeasurementSystem": "Parsec"}})",
                   "EnumMeasurementSystem", "Parsec"},
        BadSetting{"VehiclesAsText", R"({"GameSettings": {"AvailableVehicles": "car"}})",
                   "AvailableVehicles", "\"car\""},
        BadSetting{"TemplateAsNumber", R"({"ResourcesSettings": {"DrivoMainCamera": 5}})",
                   "ResourcesSettings.DrivoMainCamera", "5"},
        BadSetting{"MaskAsText", R"({"LayerSettings": {"RoadMask": "all"}})",
                   "LayerSettings.RoadMask", "all"},
        BadSetting{"MaskPastInt", R"({"LayerSettings": {"RoadMask": 4294967296}})", "RoadMask",
                   "4294967296"}),
    [](const auto& info) { return std::string(info.param.name); });

// The values differ from the defaults KM and 0, so a field that was skipped would show.
TEST(SettingsFileValues, GoodValuesAreRead) {
    engine::LogCapture log;
    const Settings settings = B::FromJson(nlohmann::json::parse(
        R"({"GameSettings": {"EnumMeasurementSystem": "Mile", "LayerForAiDetection": 10,
                             "AvailableVehicles": ["car", "bike"]},
            "LayerSettings": {"RoadMask": 1}})"));
    EXPECT_EQ(settings.GameSettings.EnumMeasurementSystem, MeasurementSystem::Mile);
    EXPECT_EQ(settings.GameSettings.LayerForAiDetection.value, 10);
    // The size has to be right before index 1 is read below.
    ASSERT_EQ(settings.GameSettings.AvailableVehicles.size(), 2u);
    EXPECT_EQ(settings.GameSettings.AvailableVehicles[1].name, "bike");
    EXPECT_EQ(settings.LayerSettings.RoadMask, 1);
    // Valid input must not log anything, not even a notice.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
