/*
 * Answers input queries from the engine's current input state and keeps none of its own; the
 * platform check decides which device is read.
 */
#include "game/control/InputHelper.h"

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace game {

using engine::Input;

bool InputHelper::EscapeWasPresed() {
    return Input::GetKeyDown(engine::KeyCode::Escape);
}

engine::Vector3 InputHelper::GetAccelerometerData() {
    // Only a phone (or its simulation) has an accelerometer.
    return Input::IsMobilePlatform() ? Input::acceleration() : engine::Vector3{0.0f};
}

engine::Vector2 InputHelper::GetNearestTouchPosition(engine::Vector2 pos) {
    if (!Input::IsMobilePlatform()) {
        return Input::mousePosition();
    }
    engine::Vector2 nearest{0.0f};
    float nearestDistance = 0.0f;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Vector2 position = Input::GetTouch(i).position;
        const float distance = engine::SqrMagnitude(position - pos);
        // The first touch is taken at any distance, so the starting 0 is never compared. Squared
        // distances rank like real ones: 9 beats 16 just as 3 beats 4.
        if (i == 0 || distance < nearestDistance) {
            nearest = position;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace game
