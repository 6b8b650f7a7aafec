/*
 * Moves a stick under the thumb and forwards the touch to it. A press decides in On whether the
 * target can be used, and later drags and the release follow that flag. Showing and hiding go
 * through one fade sequence on the target's canvas group, which Start must have found; without a
 * group the stick still works but does not fade.
 */
#include "game/control/touch/RectTransformClickHandler.h"

#include "game/control/touch/UIVirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RectTransformClickHandler::Start() {
    engine::Behaviour::Start();
    if (engine::RectTransform* target = targetRect.get()) {
        canvasGroup = target->gameObject()->GetComponent<engine::CanvasGroup>();
    }
}

void RectTransformClickHandler::OnPointerDown(engine::PointerEventData& data) {
    engine::RectTransform* target = targetRect.get();
    On = target != nullptr && target->gameObject()->activeInHierarchy();
    if (!On) {
        return;
    }
    const engine::RectTransform* area = clickableRect.get();
    if (area == nullptr || !area->ContainsScreenPoint(data.position)) {
        return;
    }
    // The stick is moved before it receives the press, so it handles the touch at its new place.
    PlaceStickAt(data.position);
    FadeTo(1.0f);
    if (game::UIVirtualJoystick* stick = UIVirtualJoystick.get()) {
        stick->OnPointerDown(data);
    }
}

void RectTransformClickHandler::OnDrag(engine::PointerEventData& data) {
    if (!On) {
        return;
    }
    if (game::UIVirtualJoystick* stick = UIVirtualJoystick.get()) {
        stick->OnDrag(data);
    }
}

void RectTransformClickHandler::OnPointerUp(engine::PointerEventData& data) {
    if (!On) {
        return;
    }
    if (game::UIVirtualJoystick* stick = UIVirtualJoystick.get()) {
        stick->OnPointerUp(data);
    }
    FadeTo(0.0f);
}

// The stick's centre goes to the point, in its parent's frame.
void RectTransformClickHandler::PlaceStickAt(engine::Vector2 screenPoint) {
    engine::RectTransform& target = *targetRect;
    const auto* parent = dynamic_cast<const engine::RectTransform*>(target.parent());
    engine::Vector2 local(0.0f);
    if (parent == nullptr || !parent->ScreenPointToLocalPoint(screenPoint, local)) {
        return;
    }
    // The anchored position runs from the anchor to the pivot, so the anchor is subtracted and the
    // pivot's distance from the centre added. With the anchor at x -100, a touch at 30 and a
    // target 50 wide with pivot 0, the result is 30 + 100 - 25 = 105.
    const engine::Vector2 anchor =
        engine::Rect::NormalizedToPoint(parent->rect(), target.anchorMin());
    const engine::Vector2 pivotOffset =
        (target.pivot() - engine::Vector2(0.5f)) * target.rect().size();
    target.SetAnchoredPosition(local - anchor + pivotOffset);
}

void RectTransformClickHandler::FadeTo(float alpha) {
    engine::CanvasGroup* group = canvasGroup.get();
    if (group == nullptr) {
        return;
    }
    // Stopping the running fade keeps two sequences from writing alpha at once; the new one starts
    // from the alpha reached so far, so there is no jump.
    fade_.Stop();
    fade_ = StartSequence(Fade(group->alpha, alpha));
}

engine::Sequence RectTransformClickHandler::Fade(float from, float to) {
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop and sets the final alpha at once.
    while (elapsed < fadeDuration) {
        if (engine::CanvasGroup* group = canvasGroup.get()) {
            group->alpha = engine::Mathf::Lerp(from, to, elapsed / fadeDuration);
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop's last step falls short of the target, so the exact value is written here.
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = to;
    }
}

}  // namespace game
