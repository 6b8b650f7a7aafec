/*
 * Turns pointer drags into either a turn of Target or a height change of Camera, chosen afresh for
 * each drag event. Pointer-down arms isDragging, without which OnDrag only updates the two mode
 * flags, and pointer-up clears all three.
 */
#include "game/shell/HorizontalRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace game {

void HorizontalRotation::OnPointerDown(engine::PointerEventData&) {
    isDragging = true;
}

void HorizontalRotation::OnDrag(engine::PointerEventData& data) {
    const float dt = engine::Time::deltaTime();
    if (std::fabs(data.delta.x) > std::fabs(data.delta.y)) {
        isRotating = true;
        isMovingCamera = false;
        if (isDragging && Target) {
            // At speed 5, a drag of 10 pixels in a 0.02 s frame gives -(10 * 5) * 0.02 = -1
            // degree.
            const float degrees = -(data.delta.x * rotationSpeed) * dt;
            Target->SetRotation(engine::AngleAxis(degrees, engine::Vectors::up) *
                                Target->rotation());
        }
        return;
    }
    isRotating = false;
    isMovingCamera = true;
    if (isDragging && Camera) {
        engine::Vector3 at = Camera->position();
        at.y = engine::Mathf::Clamp(at.y - MoveSpeed * data.delta.y * dt, minY, maxY);
        Camera->SetPosition(at);
    }
}

void HorizontalRotation::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    isRotating = false;
    isMovingCamera = false;
}

}  // namespace game
