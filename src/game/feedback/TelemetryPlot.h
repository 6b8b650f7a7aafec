#pragma once

#include "game/feedback/TelemetryHistory.h"

#include "engine/math/Color.h"

#include <vector>

namespace engine {
class Texture;
}

namespace game {

// Draws a telemetry history as graphs into a texture: one horizontal band per
// channel, the first at the top, time running left to right over the
// history's window so that the newest sample sits at the right edge. Each band
// is scaled from 0 to the channel's peak in the window (never below its floor).
class TelemetryPlot {
public:
    struct Channel {
        float TelemetrySample::*value = nullptr;
        // The smallest top of the scale, so a quiet channel is not blown up.
        float floor = 1.0f;
        engine::Color32 color;
    };

    static constexpr engine::Color32 kBackground{12, 14, 18, 170};
    static constexpr engine::Color32 kSeparator{90, 96, 110, 200};

    // The texture column of a moment: 0 at the window's start, width − 1 at the
    // newest sample; below 0 for moments that have left the window.
    static int ColumnOf(float time, float newest, float window, int width);
    // The top of a channel's scale for the history.
    static float ScaleTop(const TelemetryHistory& history, const Channel& channel);

    static void Draw(const TelemetryHistory& history, const std::vector<Channel>& channels,
                     engine::Texture& texture);

private:
    struct Band {
        int bottom = 0;
        int height = 0;
    };

    static void DrawBand(const TelemetryHistory& history, const Channel& channel, Band band,
                         int width, std::vector<engine::Color32>& pixels);
};

}  // namespace game
