#pragma once

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace content {

// The interface of a ride, on a screen canvas of its own: the Map gauge and
// the controls hint at the bottom (the dashboard adds speed and gear);
// the help panel (F1) listing every control; the telemetry graphs (F4) at the
// top right; the pause panel (Esc) with resume and quit, where quit ends the
// run. Brings an event system when the scene has none, so the buttons take
// the mouse.
const engine::Template& RideHudTemplate();

// Where the pieces sit, in units of the 1920 x 1080 reference canvas.
namespace ride_hud {
// The readout and the telemetry graphs keep this far from the screen's corners
// (the graphs from the top-right one).
inline constexpr float kMargin = 30.0f;
// The readout's (the wheelie gauge's) lower-left corner from the screen's
// lower-left corner, and its size; the dashboard sits at the same height on
// the right.
inline const engine::Vector2 kReadoutCorner{kMargin, 90.0f};
inline const engine::Vector2 kReadoutSize{440.0f, 120.0f};
// Where on the wheelie gauge (Map, which leads the pitch the bike shows)
// letting the wheelie button go and holding the accelerator catches the
// front, and where a rising front reaches the tail scrape (about 40 degrees):
// measured on the street bike.
inline const engine::Vector2 kCatchZone{0.52f, 0.8f};
inline const engine::Vector2 kScrapeZone{0.9f, 1.0f};
// The hint bar, centred at the bottom, this high above the screen's edge.
inline constexpr float kHintBottom = 16.0f;
inline const engine::Vector2 kHintSize{1500.0f, 52.0f};
inline constexpr const char* kHintBar = "HintBar";
// The enter/exit key's prompt sits at the hint bar's left end, this far in;
// while it shows, the controls line moves right to make room for it.
inline constexpr float kEnterHintInset = 10.0f;
inline const engine::Vector2 kEnterHintSize{320.0f, 40.0f};
inline constexpr float kEnterHintGap = 20.0f;
// The help panel is centred on the screen.
inline const engine::Vector2 kHelpSize{1400.0f, 900.0f};
inline const engine::Color kButtonColor{0.93f, 0.72f, 0.2f, 1.0f};
inline const engine::Vector2 kButtonSize{320.0f, 90.0f};
// The pause box is centred on the screen; its buttons sit this far from its centre.
inline const engine::Vector2 kResumeOffset{0.0f, 0.0f};
inline const engine::Vector2 kQuitOffset{0.0f, -120.0f};
inline const engine::Vector2 kControlsOffset{0.0f, 110.0f};
inline constexpr const char* kControlsPath = "RideHud/Pause/Box/Controls";
inline constexpr const char* kResumePath = "RideHud/Pause/Box/Resume";
inline constexpr const char* kQuitPath = "RideHud/Pause/Box/Quit";
}  // namespace ride_hud

}  // namespace content
