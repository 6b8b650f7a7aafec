/*
 * Checks the ride graphs from the bottom up: the sample history alone, the drawing of a history
 * into a texture, and last the recorder and overlay in a running vehicle scene. Samples go into a
 * TelemetryHistory, TelemetryPlot turns them into pixels with the newest at the right edge, and
 * the overlay shows that texture beside its labels. The history and plot tests use hand-made
 * times, which makes the expected columns and rows exact.
 */
#include "game/feedback/RideSceneRig.h"
#include "game/feedback/TelemetryHistory.h"
#include "game/feedback/TelemetryOverlay.h"
#include "game/feedback/TelemetryPlot.h"
#include "game/feedback/TelemetryRecorder.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace feedback_tests {
namespace {

using game::TelemetryHistory;
using game::TelemetryPlot;
using game::TelemetrySample;

constexpr float kStep = 0.02f;

// Samples every fixed step from `from` up to `to` seconds, all with one speed.
void Ride(TelemetryHistory& history, float from, float to, float speedKmh) {
    // Each time is computed from the index instead of summed up, so rounding does not pile up. The
    // extra 1e-4 keeps the sample at `to` from being lost: 0 to 12 s gives 601 samples.
    for (int i = 0; from + static_cast<float>(i) * kStep <= to + 1e-4f; ++i) {
        history.Add({.time = from + static_cast<float>(i) * kStep, .speedKmh = speedKmh});
    }
}

TEST(TelemetryHistory, KeepsTheLastTenSeconds) {
    TelemetryHistory history;
    Ride(history, 0.0f, 12.0f, 30.0f);
    ASSERT_FALSE(history.empty());
    EXPECT_NEAR(history.newest().time, 12.0f, 1e-3f);
    EXPECT_GE(history.samples().front().time, 2.0f - 1e-3f) << "older samples dropped out";
    EXPECT_LE(history.samples().front().time, 2.0f + kStep);
    // Ten seconds hold 500 steps and so 501 samples; one more or fewer is allowed for rounding at
    // the 2 s edge.
    EXPECT_NEAR(static_cast<float>(history.samples().size()), 10.0f / kStep + 1.0f, 1.0f);
}

TEST(TelemetryHistory, PeakLooksOnlyAtTheWindow) {
    TelemetryHistory history;
    Ride(history, 0.0f, 1.0f, 120.0f);
    // Starts one step after the fast second, since a time that runs backwards would clear the
    // history. At 12 s the window begins at 2 s, so the peak of 30 is raised to the floor of 50.
    Ride(history, 1.02f, 12.0f, 30.0f);
    EXPECT_FLOAT_EQ(history.Peak(&TelemetrySample::speedKmh, 50.0f), 50.0f)
        << "the fast second has left the window; the floor holds";
    history.Add({.time = 12.02f, .speedKmh = 64.0f});
    EXPECT_FLOAT_EQ(history.Peak(&TelemetrySample::speedKmh, 50.0f), 64.0f);
}

TEST(TelemetryHistory, AClockThatStartsAgainStartsAFreshHistory) {
    TelemetryHistory history;
    Ride(history, 5.0f, 8.0f, 30.0f);
    history.Add({.time = 0.02f, .speedKmh = 10.0f});
    ASSERT_EQ(history.samples().size(), 1u);
    EXPECT_FLOAT_EQ(history.newest().speedKmh, 10.0f);
}

TEST(TelemetryHistory, ValuesThatAreNotNumbersReadZeroAndATimelessSampleIsRefused) {
    testing_support::HeadlessWorld world;
    TelemetryHistory history;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    history.Add({.time = 1.0f, .speedKmh = nan, .rpm = nan, .map = nan, .realWheelie = nan});
    ASSERT_EQ(history.samples().size(), 1u);
    const TelemetrySample& kept = history.newest();
    EXPECT_EQ(kept.speedKmh, 0.0f);
    EXPECT_EQ(kept.rpm, 0.0f);
    EXPECT_EQ(kept.map, 0.0f);
    EXPECT_EQ(kept.realWheelie, 0.0f);
    // A refused sample must leave the revision as it was, just like the sample count.
    const auto revision = history.revision();
    history.Add({.time = nan, .speedKmh = 5.0f});
    EXPECT_EQ(history.samples().size(), 1u);
    EXPECT_EQ(history.revision(), revision);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "without a time"));
}

TEST(TelemetryPlot, TheWindowSpansTheTextureAndOlderMomentsFallOffItsLeft) {
    EXPECT_EQ(TelemetryPlot::ColumnOf(12.0f, 12.0f, 10.0f, 500), 499);
    EXPECT_EQ(TelemetryPlot::ColumnOf(2.0f, 12.0f, 10.0f, 500), 0);
    // The window covers columns 0 to 499, so its middle falls at 249.5 and is expected in column
    // 250. A moment before the window gives a negative column and is not clamped to 0.
    EXPECT_EQ(TelemetryPlot::ColumnOf(7.0f, 12.0f, 10.0f, 500), 250);
    EXPECT_LT(TelemetryPlot::ColumnOf(1.9f, 12.0f, 10.0f, 500), 0);
}

// One speed graph of 50 × 20 pixels: 50 columns over 10 s.
struct SpeedPlot {
    static constexpr engine::Color32 kTrace{255, 0, 0, 255};
    engine::Texture texture{50, 20, false};
    std::vector<TelemetryPlot::Channel> channels{{&TelemetrySample::speedKmh, 50.0f, kTrace}};
    // The trace of a value level (0..1 of the scale): rows 1..19 above the separator.
    static int Row(float level) { return 1 + static_cast<int>(std::lround(level * 18.0f)); }
};

TEST(TelemetryPlot, DrawsTheTraceAtItsShareOfTheScale) {
    TelemetryHistory history;
    Ride(history, 0.0f, 2.0f, 200.0f);
    Ride(history, 2.02f, 14.0f, 25.0f);
    SpeedPlot plot;
    TelemetryPlot::Draw(history, plot.channels, plot.texture);
    // The 200 km/h start has left the window: 25 is half of the floor's 50.
    const int trace = SpeedPlot::Row(0.5f);
    // With 25 km/h on a scale of 50, Row gives 1 + 9 = 10. The trace fills rows 10 and 11, row 12
    // is background and row 7 lies in the tinted area.
    for (int x : {0, 10, 25, 49}) {
        EXPECT_EQ(plot.texture.GetPixel(x, trace), SpeedPlot::kTrace) << "column " << x;
        EXPECT_EQ(plot.texture.GetPixel(x, trace + 1), SpeedPlot::kTrace) << "two rows thick";
        EXPECT_EQ(plot.texture.GetPixel(x, trace + 2), TelemetryPlot::kBackground) << x;
        // The area under the trace leans from the background towards the trace's red.
        const engine::Color32 below = plot.texture.GetPixel(x, trace - 3);
        EXPECT_GT(below.r, TelemetryPlot::kBackground.r + 40) << x;
        EXPECT_LT(below.r, SpeedPlot::kTrace.r) << x;
        EXPECT_EQ(below.a, TelemetryPlot::kBackground.a) << x;
        EXPECT_EQ(plot.texture.GetPixel(x, 0), TelemetryPlot::kSeparator);
    }
}

TEST(TelemetryPlot, ColumnsBeforeTheFirstSampleStayEmpty) {
    TelemetryHistory history;
    Ride(history, 0.0f, 4.0f, 50.0f);
    // Moves the window to 0..10 s and leaves a gap after 4 s. Column 35 stands for about 7.1 s,
    // inside the gap. At 50 km/h the trace sits on Row(1) = 19, the top row of the texture.
    history.Add({.time = 10.0f, .speedKmh = 50.0f});
    SpeedPlot plot;
    TelemetryPlot::Draw(history, plot.channels, plot.texture);
    const int top = SpeedPlot::Row(1.0f);
    EXPECT_EQ(plot.texture.GetPixel(2, top), SpeedPlot::kTrace);
    EXPECT_EQ(plot.texture.GetPixel(35, top), TelemetryPlot::kBackground) << "no samples 4..10 s";
    EXPECT_EQ(plot.texture.GetPixel(49, top), SpeedPlot::kTrace);
}

TEST(TelemetryOverlay, RecordsThePlayersRideAndDrawsItsGraphs) {
    RideSceneRig scene;
    auto* recorder = RideSceneRig::Element("Recorder")->AddComponent<game::TelemetryRecorder>();
    engine::GameObject* panel = RideSceneRig::Element("Graphs");
    // Switched off before the overlay is added, so the overlay gets no chance to draw. The
    // recorder sits on an object of its own and keeps sampling.
    panel->SetActive(false);
    auto* overlay = panel->AddComponent<game::TelemetryOverlay>();
    auto* picture = RideSceneRig::Element("Picture")->AddComponent<engine::RawImage>();
    auto* speedLabel = RideSceneRig::Element("Speed")->AddComponent<engine::Text>();
    overlay->Recorder = recorder;
    overlay->Picture = picture;
    overlay->Labels = {speedLabel};
    // 12 m/s is 43.2 km/h, under the floor of 50, so the label below is expected to show a scale
    // of 50.
    scene.car(0)->RB()->SetVelocity({0.0f, 0.0f, 12.0f});
    scene.Frames(20);
    EXPECT_EQ(recorder->history().samples().size(), 20u) << "recorded while the graphs are hidden";
    EXPECT_EQ(overlay->texture(), nullptr) << "a hidden overlay has not drawn";

    panel->SetActive(true);
    scene.Frames(1);
    ASSERT_NE(overlay->texture(), nullptr);
    EXPECT_EQ(picture->texture.get(), overlay->texture());
    const engine::Texture& texture = *overlay->texture();
    EXPECT_EQ(texture.width(), game::TelemetryOverlay::kGraphWidth);
    EXPECT_EQ(texture.height(), 4 * game::TelemetryOverlay::kBandHeight);
    const float speed = recorder->history().newest().speedKmh;
    EXPECT_EQ(speedLabel->text,
              game::TelemetryOverlay::LabelText(game::TelemetryOverlay::Graphs()[0], speed, 50.0f));
    // The newest sample sits at the right edge of the speed band, the top one.
    const int band = 3 * game::TelemetryOverlay::kBandHeight;
    // Row 0 is the bottom of the texture, so the top band begins after three others. Its separator
    // row is skipped, and trace pixels are told by their full opacity.
    int traced = 0;
    for (int y = band + 1; y < texture.height(); ++y) {
        traced += texture.GetPixel(texture.width() - 1, y).a == 255 ? 1 : 0;
    }
    EXPECT_GT(traced, 0);
    EXPECT_EQ(texture.GetPixel(0, band + game::TelemetryOverlay::kBandHeight / 2),
              TelemetryPlot::kBackground)
        << "the ride is younger than the window";
}

TEST(TelemetryOverlay, SpeedLabelShowsValueAndScale) {
    const auto& graphs = game::TelemetryOverlay::Graphs();
    ASSERT_EQ(graphs.size(), 4u);
    // The decimals belong to the graph and apply to value and scale alike: none for speed and rpm,
    // two for Map, one for RealWheelie.
    EXPECT_EQ(game::TelemetryOverlay::LabelText(graphs[0], 42.4f, 120.0f),
              "speed 42 km/h  (0-120)");
    EXPECT_EQ(game::TelemetryOverlay::LabelText(graphs[1], 5400.0f, 8000.0f), "rpm 5400  (0-8000)");
    EXPECT_EQ(game::TelemetryOverlay::LabelText(graphs[2], 0.423f, 1.0f), "Map 0.42  (0-1.00)");
    EXPECT_EQ(game::TelemetryOverlay::LabelText(graphs[3], 12.34f, 30.0f),
              "RealWheelie 12.3°  (0-30.0)");
}

}  // namespace
}  // namespace feedback_tests
