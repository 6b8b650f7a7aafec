/*
 * Rasterises telemetry channels into a pixel buffer and hands the finished buffer to the texture
 * in one call. Draw splits the height into equal bands; DrawBand turns each sample into a column
 * through ColumnOf and a row through ScaleTop, filling the area first and the trace over it. Rows
 * count upward from the bottom of the picture.
 */
#include "game/feedback/TelemetryPlot.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The area under a trace: the trace's colour this far into the background,
// as opaque as the background so the scene does not tint it.
constexpr float kAreaShare = 0.35f;

// Mixes in int, so a trace channel darker than the background works too. Background 12 and trace
// 255 give 12 + 243 * 0.35 = 97.05, stored as 97.
engine::Color32 AreaColor(engine::Color32 trace) {
    auto mix = [](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(from + (to - from) * kAreaShare));
    };
    const engine::Color32 back = TelemetryPlot::kBackground;
    return {mix(back.r, trace.r), mix(back.g, trace.g), mix(back.b, trace.b), back.a};
}

// Both ends are included and nothing is clipped, so the caller must pass a column and rows inside
// the picture.
void Fill(std::vector<engine::Color32>& pixels, int width, int x, int fromY, int toY,
          engine::Color32 color) {
    for (int y = fromY; y <= toY; ++y) {
        pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
            color;
    }
}

}  // namespace

int TelemetryPlot::ColumnOf(float time, float newest, float window, int width) {
    if (width <= 1 || window <= 0.0f) {
        return width - 1;
    }
    const float fromStart = (time - (newest - window)) / window;
    // floor, not a plain cast, keeps old moments below zero: -0.8 + 0.5 floors to -1, while a cast
    // would give column 0 and draw a sample that has left the window.
    return static_cast<int>(std::floor(fromStart * static_cast<float>(width - 1) + 0.5f));
}

float TelemetryPlot::ScaleTop(const TelemetryHistory& history, const Channel& channel) {
    return channel.value ? history.Peak(channel.value, channel.floor) : channel.floor;
}

void TelemetryPlot::Draw(const TelemetryHistory& history, const std::vector<Channel>& channels,
                         engine::Texture& texture) {
    const int width = texture.width();
    const int height = texture.height();
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                        kBackground);
    const int count = static_cast<int>(channels.size());
    // Integer division: 100 rows for 3 channels give 33 each, and the spare row at the top stays
    // background.
    const int bandHeight = count > 0 ? height / count : 0;
    // A band needs its separator row and two more, so that the lowest and highest level fall on
    // different rows.
    if (bandHeight >= 3) {
        for (int i = 0; i < count; ++i) {
            // With four bands of 64 rows, channel 0 starts at row 192 and channel 3 at row 0.
            const Band band{(count - 1 - i) * bandHeight, bandHeight};
            for (int x = 0; x < width; ++x) {
                Fill(pixels, width, x, band.bottom, band.bottom, kSeparator);
            }
            DrawBand(history, channels[static_cast<size_t>(i)], band, width, pixels);
        }
    }
    texture.SetPixels(std::move(pixels));
}

void TelemetryPlot::DrawBand(const TelemetryHistory& history, const Channel& channel, Band band,
                             int width, std::vector<engine::Color32>& pixels) {
    if (history.empty() || channel.value == nullptr) {
        return;
    }
    const float top = ScaleTop(history, channel);
    const float newest = history.newest().time;
    // Above the separator, below the band's top edge.
    const int lowest = band.bottom + 1;
    const int highest = band.bottom + band.height - 1;
    const engine::Color32 area = AreaColor(channel.color);
    // -1 means no sample has been drawn yet, so the first visible one starts without a joint.
    int previousY = -1;
    for (const TelemetrySample& sample : history.samples()) {
        const int x = ColumnOf(sample.time, newest, history.window(), width);
        if (x < 0 || x >= width) {
            continue;
        }
        // Values below 0 stay on the lowest row. In a band of 64 rows at the bottom, 60 of 120
        // gives level 0.5 and row 1 + 31 = 32.
        const float level = engine::Mathf::Clamp01(sample.*channel.value / top);
        const int y =
            lowest + static_cast<int>(std::lround(level * static_cast<float>(highest - lowest)));
        Fill(pixels, width, x, lowest, y, area);
        // Two rows thick, so the trace survives the picture being scaled down.
        const int from = previousY < 0 ? y : std::min(previousY, y);
        const int to = std::min(highest, (previousY < 0 ? y : std::max(previousY, y)) + 1);
        Fill(pixels, width, x, from, to, channel.color);
        previousY = y;
    }
}

}  // namespace game
