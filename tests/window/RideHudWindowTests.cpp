#include "WindowRun.h"

#include "content/templates/DashboardPanel.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/RideHudTemplate.h"
#include "game/feedback/TelemetryOverlay.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using window_testing::AverageColor;
using window_testing::Rgb;
using window_testing::SceneScreenshotTest;
using window_testing::WindowRunOptions;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kScale = static_cast<float>(kHeight) / 1080.0f;
constexpr float kReferenceWidth = kWidth / kScale;
// The ride is this old when the picture is taken.
constexpr int kFrames = 180;

// A rectangle of the screenshot in pixels, rows counted from the top.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

// A rectangle of the reference canvas (from its lower-left corner) in the screenshot.
PixelBox ToPixels(engine::Vector2 corner, engine::Vector2 size) {
    auto px = [](float units) { return static_cast<int>(std::lround(units * kScale)); };
    return {px(corner.x), kHeight - px(corner.y + size.y), px(corner.x + size.x),
            kHeight - px(corner.y)};
}

Rgb PixelAt(const engine::Image& image, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * image.width + x) * engine::Image::kChannels;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

int Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels of text on a dark panel: white or coloured, one channel well up.
int BrightPixels(const engine::Image& image, const PixelBox& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const Rgb c = PixelAt(image, x, y);
            count += std::max({c.r, c.g, c.b}) > 180 ? 1 : 0;
        }
    }
    return count;
}

std::string WriteScript(const std::string& name, const std::string& lines) {
    static testing_support::TempFolder folder;
    const auto path = folder / name;
    std::ofstream(path) << lines;
    return path.string();
}

WindowRunOptions RideOptions(const std::string& scriptName, const std::string& script) {
    WindowRunOptions options;
    options.scene = "test-track";
    options.frames = kFrames;
    options.width = kWidth;
    options.height = kHeight;
    options.extraArguments = {"--vehicle", content::MotorcycleTemplate().name(), "--input-script",
                              WriteScript(scriptName, script)};
    return options;
}

// Riding away with the throttle open, the graphs on.
class RideHudWindow : public SceneScreenshotTest<RideHudWindow> {
public:
    static WindowRunOptions Options() {
        return RideOptions("ride.txt", "0.2 key W down\n1.0 key F4 down\n1.05 key F4 up\n");
    }

protected:
    // The graphs' rectangle: kMargin in from the top-right corner.
    static PixelBox Graphs() {
        const float width = game::TelemetryOverlay::kGraphWidth;
        const float height = static_cast<float>(game::TelemetryOverlay::kBandHeight *
                                                game::TelemetryOverlay::Graphs().size());
        return ToPixels({kReferenceWidth - content::ride_hud::kMargin - width,
                         1080.0f - content::ride_hud::kMargin - height},
                        {width, height});
    }
};

TEST_F(RideHudWindow, ReadoutAndHintAreDrawn) {
    const engine::Vector2 corner = content::ride_hud::kReadoutCorner;
    const engine::Vector2 size = content::ride_hud::kReadoutSize;
    // The wheelie gauge's label sits in the readout's upper half.
    const PixelBox map = ToPixels({corner.x, corner.y + size.y * 0.5f}, {size.x, size.y * 0.5f});
    EXPECT_GT(BrightPixels(picture(), map), 200);
    // The speed sits in the upper half of the dashboard, at the same height on the right.
    const engine::Vector2 dashboard = content::DashboardPanel::kSize;
    const PixelBox speed =
        ToPixels({kReferenceWidth - content::ride_hud::kMargin - dashboard.x,
                  corner.y + dashboard.y * 0.5f},
                 {dashboard.x, dashboard.y * 0.5f});
    EXPECT_GT(BrightPixels(picture(), speed), 200);
    const engine::Vector2 hint = content::ride_hud::kHintSize;
    const PixelBox bar =
        ToPixels({(kReferenceWidth - hint.x) * 0.5f, content::ride_hud::kHintBottom}, hint);
    EXPECT_GT(BrightPixels(picture(), bar), 500);
}

// How well a colour change points the way of another one: 1 for the same way.
double Alignment(const double change[3], const double towards[3]) {
    double dot = 0.0;
    double a = 0.0;
    double b = 0.0;
    for (int i = 0; i < 3; ++i) {
        dot += change[i] * towards[i];
        a += change[i] * change[i];
        b += towards[i] * towards[i];
    }
    return a > 0.0 && b > 0.0 ? dot / std::sqrt(a * b) : 0.0;
}

TEST_F(RideHudWindow, EachGraphTracesInItsOwnColourOnlyWhereTheRideHasSamples) {
    const PixelBox box = Graphs();
    const auto& graphs = game::TelemetryOverlay::Graphs();
    const double bandHeight =
        static_cast<double>(box.bottom - box.top) / static_cast<double>(graphs.size());
    // The ride is 3 s old: the left part of the graphs, older than that, is empty.
    const int oldest = box.left + (box.right - box.left) * 6 / 10;
    const int reference = box.left + 3;
    for (size_t band = 0; band < graphs.size(); ++band) {
        const double top = box.top + bandHeight * static_cast<double>(band);
        // Below the band's label. Each row is compared with its own left end, where no
        // sample reaches, so the background and the separator line cancel out.
        const int fromRow = static_cast<int>(std::ceil(top + bandHeight * 0.65));
        const int toRow = static_cast<int>(std::floor(top + bandHeight));
        int drawnOld = 0;
        int drawnNew = 0;
        double change[3] = {0.0, 0.0, 0.0};
        double background[3] = {0.0, 0.0, 0.0};
        for (int y = fromRow; y < toRow; ++y) {
            const Rgb back = PixelAt(picture(), reference, y);
            for (int x = reference + 1; x < box.right - 1; ++x) {
                const Rgb c = PixelAt(picture(), x, y);
                if (Distance(c, back) <= 30) {
                    continue;
                }
                if (x < oldest) {
                    ++drawnOld;
                    continue;
                }
                ++drawnNew;
                change[0] += c.r - back.r;
                change[1] += c.g - back.g;
                change[2] += c.b - back.b;
                background[0] += back.r;
                background[1] += back.g;
                background[2] += back.b;
            }
        }
        EXPECT_EQ(drawnOld, 0) << graphs[band].name;
        ASSERT_GT(drawnNew, 20) << graphs[band].name;
        for (double& value : background) {
            value /= drawnNew;
        }
        // The drawn pixels moved from the background towards this band's colour more
        // than towards any other band's.
        auto alignmentWith = [&](const engine::Color32& trace) {
            const double towards[3] = {trace.r - background[0], trace.g - background[1],
                                       trace.b - background[2]};
            return Alignment(change, towards);
        };
        const double own = alignmentWith(graphs[band].channel.color);
        for (size_t other = 0; other < graphs.size(); ++other) {
            if (other != band) {
                EXPECT_GT(own, alignmentWith(graphs[other].channel.color))
                    << graphs[band].name << " against " << graphs[other].name;
            }
        }
    }
}

// The help panel open.
class RideHelpWindow : public SceneScreenshotTest<RideHelpWindow> {
public:
    static WindowRunOptions Options() {
        WindowRunOptions options = RideOptions("help.txt", "0.2 key F1 down\n0.25 key F1 up\n");
        options.frames = 40;
        return options;
    }
};

TEST_F(RideHelpWindow, ListsTheControlsInThreeColumns) {
    const engine::Vector2 size = content::ride_hud::kHelpSize;
    const float left = (kReferenceWidth - size.x) * 0.5f;
    const float bottom = (1080.0f - size.y) * 0.5f;
    // Thirds of the panel below its title: controls, keys, gamepad.
    for (const auto& [from, to] : {std::pair{0.02f, 0.3f}, {0.38f, 0.6f}, {0.7f, 0.95f}}) {
        const PixelBox column = ToPixels({left + size.x * from, bottom + size.y * 0.2f},
                                         {size.x * (to - from), size.y * 0.65f});
        EXPECT_GT(BrightPixels(picture(), column), 300) << "from " << from;
    }
}

// Paused.
class RidePauseWindow : public SceneScreenshotTest<RidePauseWindow> {
public:
    static WindowRunOptions Options() {
        WindowRunOptions options =
            RideOptions("pause.txt", "0.2 key Escape down\n0.25 key Escape up\n");
        options.frames = 40;
        return options;
    }
};

TEST_F(RidePauseWindow, ShowsTheTitleAndBothButtons) {
    const engine::Vector2 centre{kReferenceWidth * 0.5f, 540.0f};
    const engine::Color expected = content::ride_hud::kButtonColor;
    const engine::Vector2 button = content::ride_hud::kButtonSize;
    for (const engine::Vector2 offset :
         {content::ride_hud::kResumeOffset, content::ride_hud::kQuitOffset}) {
        // On the face, left of the label.
        const engine::Vector2 face = centre + offset - engine::Vector2(button.x * 0.4f, 0.0f);
        const Rgb seen = AverageColor(picture(), static_cast<int>(std::lround(face.x * kScale)),
                                      kHeight - static_cast<int>(std::lround(face.y * kScale)), 2);
        EXPECT_NEAR(seen.r, expected.r * 255, 20);
        EXPECT_NEAR(seen.g, expected.g * 255, 20);
        EXPECT_NEAR(seen.b, expected.b * 255, 20);
    }
    const PixelBox title = ToPixels({centre.x - 250.0f, centre.y + 90.0f}, {500.0f, 100.0f});
    EXPECT_GT(BrightPixels(picture(), title), 300) << "the word Paused";
}

}  // namespace
