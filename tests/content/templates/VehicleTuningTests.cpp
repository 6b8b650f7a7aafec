/*
 * Writes small JSON files into a temporary folder and checks how VehicleTuning reads them: good
 * fields are used, while bad or missing ones fall back to the caller's default and are logged. The
 * fixture points the asset folder at the temporary one for each test and clears the override
 * afterwards, since it is global.
 */
#include "content/templates/VehicleTuning.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace content_tests {
namespace {

class VehicleTuningFile : public testing::Test {
protected:
    void SetUp() override { engine::AssetFolder::Override(folder_.Path()); }
    void TearDown() override { engine::AssetFolder::Override({}); }

    // The stream closes at the end of the statement, so the text is on disk before a VehicleTuning
    // is constructed.
    void Write(const char* text) { std::ofstream(folder_ / "tuning.json") << text; }

    testing_support::TempFolder folder_;
};

TEST_F(VehicleTuningFile, ValidFieldsAreReadAndTheRestKeepTheirDefaults) {
    Write(R"({"Body": {"Mass": 150, "Drag": "heavy", "ColliderSize": [1, 2, 3],
                        "BodyColor": [1, 0]}})");
    engine::LogCapture log;
    const content::VehicleTuning tuning("tuning.json", "Test");
    EXPECT_FLOAT_EQ(tuning.Number("Body", "Mass", 1.0f), 150.0f);
    EXPECT_FLOAT_EQ(tuning.Number("Body", "Drag", 0.02f), 0.02f);
    EXPECT_FLOAT_EQ(tuning.Number("Wheels", "Radius", 0.3f), 0.3f) << "a missing section";
    EXPECT_EQ(tuning.Vector("Body", "ColliderSize", {}), engine::Vector3(1, 2, 3));
    const engine::Color fallback{0.5f, 0.5f, 0.5f, 1.0f};
    // The file gives two components, 1 and 0, which is too few for a colour. Red must therefore
    // come back as 0.5 and not 1: the whole field is dropped, not filled up.
    const engine::Color colour = tuning.Colour("Body", "BodyColor", fallback);
    EXPECT_FLOAT_EQ(colour.r, fallback.r);
    EXPECT_FLOAT_EQ(colour.g, fallback.g);
}

// Every wheel reads the same fields; a bad one is still reported once.
TEST_F(VehicleTuningFile, AFieldReadManyTimesIsReportedOnce) {
    Write(R"({"Wheels": {"Radius": "round"}})");
    engine::LogCapture log;
    const content::VehicleTuning tuning("tuning.json", "Test");
    for (int wheel = 0; wheel < 4; ++wheel) {
        tuning.Number("Wheels", "Radius", 0.3f);
    }
    tuning.ReportProblems();
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.message.find("Radius") != std::string::npos;
                            }),
              1);
}

TEST_F(VehicleTuningFile, AMissingFileIsLoggedAndEveryDefaultKept) {
    engine::LogCapture log;
    const content::VehicleTuning tuning("missing.json", "Test");
    // The constructor itself logs the missing file; no call to ReportProblems is needed.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read missing.json"));
    EXPECT_FLOAT_EQ(tuning.Number("Body", "Mass", 190.0f), 190.0f);
}

}  // namespace
}  // namespace content_tests
