/*
 * Builds the text and colour of a nose-up angle readout from a camera-style pitch, after wrapping
 * it to a signed angle.
 */
#include "game/camera/WheelieAngleLabel.h"

#include "game/camera/VehicleCameraMath.h"

#include <fmt/format.h>

namespace game {

WheelieAngleLabel WheelieAngleLabel::ForPitch(float viewPitch) {
    const float a = VehicleCameraMath::SignedAngle(viewPitch);
    WheelieAngleLabel label;
    // Exactly 10 degrees still returns the hidden default label.
    if (a >= -10.0f) {
        return label;
    }
    label.visible = true;
    // The cast drops the fraction: a pitch of 344.5 wraps to -15.5 and reads 15°, in green.
    label.text = fmt::format("{}°", static_cast<int>(-a));
    if (a >= -20.0f) {
        label.color = engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    } else if (a >= -45.0f) {
        label.color = engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    } else if (a >= -60.0f) {
        label.color = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    } else {
        label.color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    }
    return label;
}

}  // namespace game
