/*
 * Checks that choosing a quality level copies its values into the live settings, that invalid
 * requests are refused with an error, and that screenshots fail cleanly without a display. The
 * quality tests use their own QualitySettings object, so they do not affect each other. The
 * capture test needs a HeadlessWorld, whose log it reads.
 */
#include "engine/core/LogCapture.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenCapture.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(QualitySettings, ChoosingALevelAppliesItsShadowsAndRenderScale) {
    engine::QualitySettings quality;
    // The comparison of the first and last level further down means nothing with fewer than two
    // levels.
    ASSERT_GE(quality.count(), 2);
    EXPECT_EQ(quality.names().size(), static_cast<size_t>(quality.count()));
    for (int index = 0; index < quality.count(); ++index) {
        quality.SetQualityLevel(index);
        EXPECT_EQ(quality.currentLevel(), index);
        EXPECT_EQ(quality.shadowResolution, quality.level(index).shadowResolution);
        EXPECT_FLOAT_EQ(quality.renderScale, quality.level(index).renderScale);
        EXPECT_EQ(quality.softShadows, quality.level(index).softShadows);
        EXPECT_EQ(quality.names()[static_cast<size_t>(index)], quality.level(index).name);
    }
    EXPECT_LT(quality.level(0).shadowResolution,
              quality.level(quality.count() - 1).shadowResolution);
    // The cheapest level filters shadows the cheap way, the best the soft way.
    EXPECT_FALSE(quality.level(0).softShadows);
    EXPECT_TRUE(quality.level(quality.count() - 1).softShadows);
}

TEST(QualitySettings, AnUnknownLevelChangesNothing) {
    engine::QualitySettings quality;
    quality.SetQualityLevel(0);
    // A value set by hand after choosing level 0 must survive both refused calls.
    quality.renderScale = 0.5f;
    engine::LogCapture log;
    // Valid levels run from 0 to count() - 1, so count() is the first one past the end.
    quality.SetQualityLevel(quality.count());
    quality.SetQualityLevel(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(quality.currentLevel(), 0);
    EXPECT_FLOAT_EQ(quality.renderScale, 0.5f);
}

TEST(QualitySettings, CustomLevelsReplaceTheBuiltInOnes) {
    engine::QualitySettings quality;
    quality.SetLevels({{"Phone", 256, 30.0f, 0.5f, false}, {"Desktop", 4096, 90.0f, 1.0f, true}});
    EXPECT_EQ(quality.names(), (std::vector<std::string>{"Phone", "Desktop"}));
    // Replacing the levels also applies one at once: 256 is the shadow resolution of the first new
    // level.
    EXPECT_EQ(quality.shadowResolution, 256);
    engine::LogCapture log;
    // An empty list is refused, since it would leave no level to select; the two custom levels
    // stay.
    quality.SetLevels({});
    EXPECT_EQ(quality.count(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(ScreenCapture, AHeadlessRunHasNoPictureAndSaysSo) {
    testing_support::HeadlessWorld world;
    testing_support::TempFolder folder;
    // A frame is stepped first, so the failure cannot be put down to nothing having run yet.
    world.Step();
    EXPECT_FALSE(engine::ScreenCapture::CaptureScreenshotAsImage());
    EXPECT_FALSE(engine::ScreenCapture::CaptureScreenshot(folder / "shot.png"));
    // A failed capture must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Screen capture"));
}

}  // namespace
