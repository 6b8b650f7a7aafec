#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content {

// The phone's touch controls on a canvas of their own, laid out on the
// 1920 x 1080 reference canvas for two thumbs: steering on the left, pedal,
// brake and wheelie on the right, the middle of the screen (the bike) left
// free. The vehicle panel holds all five steering schemes; the on-foot panel
// the move stick, the look pad and the jump, sprint and crouch buttons; the
// get-on / get-off button serves both.
const engine::Template& MobileControlsTemplate();

// Makes room for the touch controls in a ride's interface: with --mobile the
// readout and the dashboard go to the top corners and the keyboard hints
// are not shown. `hudRoot` is the ride's interface root.
void MakeRoomForTouchControls(engine::GameObject& hudRoot);

namespace mobile_controls {
// Paths of the controls, for input scripts and tests.
inline constexpr const char* kRoot = "MobileControls";
inline constexpr const char* kVehiclePanel = "MobileControls/VehiclePanel";
inline constexpr const char* kOnFootPanel = "MobileControls/OnFootPanel";
inline constexpr const char* kEnterExit = "MobileControls/EnterExit";
}  // namespace mobile_controls

}  // namespace content
