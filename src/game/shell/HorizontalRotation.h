#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Transform;
}

namespace game {

// The showroom turntable: a horizontal drag on the menu's surface turns the shown vehicle about
// the world's up axis, a vertical one raises or lowers the showroom camera between its limits.
// A drag exactly as wide as it is tall counts as a height change.
class HorizontalRotation : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    // Degrees of turn per pixel of drag per second.
    float rotationSpeed = 5.0f;
    // Metres of camera height per pixel of drag per second.
    float MoveSpeed = 0.1f;
    bool isDragging = false;
    bool isRotating = false;
    bool isMovingCamera = false;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Camera;
    // Camera heights (m).
    float minY = 1.05f;
    float maxY = 1.53f;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace game
