/*
 * Tracks which pointers are over or pressing a control and tints its graphic to match. The pointer
 * handlers only edit two sets of pointer ids; currentSelectionState turns those and IsInteractable
 * into a state, and TargetTint into a colour. Update then fades tint_ towards that colour each
 * frame, while enabling and disabling jump straight to it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    Behaviour::Awake();
    // A graphic assigned beforehand is kept; the lookup only fills an empty reference.
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Behaviour::OnEnable();
    ApplyTint(true);
}

void Selectable::OnDisable() {
    Behaviour::OnDisable();
    // Forgetting the pointers keeps a re-enabled control from starting out pressed or highlighted.
    pointersInside_.clear();
    pointersDown_.clear();
    ApplyTint(true);
}

void Selectable::Update() {
    Behaviour::Update();
    ApplyTint(false);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Resolve(transform()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (!pointersDown_.empty()) {
        return SelectionState::Pressed;
    }
    return pointersInside_.empty() ? SelectionState::Normal : SelectionState::Highlighted;
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    pointersInside_.insert(data.pointerId);
}

void Selectable::OnPointerExit(PointerEventData& data) {
    pointersInside_.erase(data.pointerId);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (IsInteractable()) {
        pointersDown_.insert(data.pointerId);
    }
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Not guarded by IsInteractable, so a press still ends if the control was disabled meanwhile.
    // With two fingers down, lifting one leaves it pressed.
    pointersDown_.erase(data.pointerId);
}

Color Selectable::TargetTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            return colors.highlightedColor * colors.colorMultiplier;
        case SelectionState::Pressed:
            return colors.pressedColor * colors.colorMultiplier;
        case SelectionState::Disabled:
            return colors.disabledColor * colors.colorMultiplier;
        case SelectionState::Normal:
            break;
    }
    return colors.normalColor * colors.colorMultiplier;
}

void Selectable::ApplyTint(bool instant) {
    const Color target = TargetTint();
    // A zero fadeDuration must take this branch, since the other divides by it.
    if (instant || colors.fadeDuration <= 0.0f) {
        tint_ = target;
    } else {
        // Covers the whole way from one state's tint to another's in fadeDuration.
        const float step = Time::unscaledDeltaTime() / colors.fadeDuration;
        // With a fadeDuration of 0.1 and a 0.02 s frame, each channel moves by at most 0.2.
        tint_ = Color{Mathf::MoveTowards(tint_.r, target.r, step),
                      Mathf::MoveTowards(tint_.g, target.g, step),
                      Mathf::MoveTowards(tint_.b, target.b, step),
                      Mathf::MoveTowards(tint_.a, target.a, step)};
    }
    if (Graphic* graphic = targetGraphic.get()) {
        graphic->SetTint(tint_);
    }
}

}  // namespace engine
