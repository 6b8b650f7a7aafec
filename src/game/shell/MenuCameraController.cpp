/*
 * Moves a camera rig along z by dragging and along x by easing towards one of two spots. OnDrag
 * and Update each read the position, change their own axis and write it back, so the two movements
 * combine.
 */
#include "game/shell/MenuCameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void MenuCameraController::OnPointerDown(engine::PointerEventData& data) {
    isDragging = true;
    startPosition = data.position;
}

void MenuCameraController::OnDrag(engine::PointerEventData& data) {
    // A second finger on the glass is a pinch, not a dolly.
    if (!isDragging || engine::Input::touchCount() > 1 || !targetTransform) {
        return;
    }
    engine::Vector3 at = targetTransform->position();
    at.z = engine::Mathf::Clamp(
        at.z + (data.position.x - startPosition.x) * speed * engine::Time::deltaTime(),
        maxLimitBackward, maxLimitForward);
    const float span = maxLimitForward - maxLimitBackward;
    // With limits -5 and 5, z = 0 gives 0.5 and a 25 degree lens. Equal limits would divide by
    // zero, so they count as the back.
    const float closeness =
        span == 0.0f ? 0.0f : engine::Mathf::Clamp01((at.z - maxLimitBackward) / span);
    if (Camera) {
        Camera->fieldOfView = kBackFieldOfView - kFieldOfViewRange * closeness;
    }
    targetTransform->SetPosition(at);
    // Moving the start point makes each event measure only the travel since the last one.
    startPosition = data.position;
}

void MenuCameraController::Update() {
    if (!targetTransform) {
        return;
    }
    engine::Vector3 at = targetTransform->position();
    const float goal = i ? kSpotOn : kSpotOff;
    at.x += (goal - at.x) * engine::Mathf::Clamp01(engine::Time::deltaTime() * kSlideRate);
    targetTransform->SetPosition(at);
}

}  // namespace game
