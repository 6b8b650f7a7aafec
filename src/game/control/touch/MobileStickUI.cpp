/*
 * Adds up finger movement into a knob offset, keeps it within a circle and derives a value from -1
 * to 1 for each axis. Only movement counts, not where the drag began, so the knob does not jump to
 * the finger. Ending the drag or disabling the stick puts everything back to zero.
 */
#include "game/control/touch/MobileStickUI.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

using engine::Vector2;

float MobileStickUI::AxisValue(float component) const {
    const float travel = MaxRadius - DeadZone;
    // The negated comparisons also send NaN to 0, and a dead zone as large as the radius returns
    // before the division.
    if (!(travel > 0.0f) || !(std::fabs(component) > DeadZone)) {
        return 0.0f;
    }
    // With a radius of 200 and a dead zone of 30, an offset of -115 leaves -85 of 170, which reads
    // -0.5.
    const float beyond = component - engine::Mathf::Sign(component) * DeadZone;
    return engine::Mathf::Clamp(beyond / travel, -1.0f, 1.0f);
}

Vector2 MobileStickUI::LocalDelta(const engine::PointerEventData& data) const {
    const auto* area = dynamic_cast<const engine::RectTransform*>(&transform());
    Vector2 now(0.0f);
    Vector2 before(0.0f);
    if (area == nullptr || !area->ScreenPointToLocalPoint(data.position, now) ||
        !area->ScreenPointToLocalPoint(data.position - data.delta, before)) {
        // Without a conversion to the stick's own units, the raw screen movement is used.
        return data.delta;
    }
    return now - before;
}

void MobileStickUI::OnBeginDrag(engine::PointerEventData&) {
    IsPressed = true;
}

void MobileStickUI::OnDrag(engine::PointerEventData& data) {
    StickPos += LocalDelta(data);
    const float radius = engine::Mathf::Max(MaxRadius, 0.0f);
    const float length = engine::Magnitude(StickPos);
    if (length > radius) {
        // At radius 200, (240, 320) has length 400 and is halved to (120, 160), which keeps its
        // direction.
        StickPos *= radius / length;
    }
    InputValue = {AxisValue(StickPos.x), AxisValue(StickPos.y)};
    if (engine::RectTransform* icon = StickIcon.get()) {
        icon->SetAnchoredPosition(StickPos);
    }
}

void MobileStickUI::OnEndDrag(engine::PointerEventData&) {
    Centre();
}

void MobileStickUI::OnDisable() {
    Centre();
    engine::Behaviour::OnDisable();
}

void MobileStickUI::Centre() {
    IsPressed = false;
    StickPos = InputValue = Vector2(0.0f);
    if (engine::RectTransform* icon = StickIcon.get()) {
        icon->SetAnchoredPosition(StickPos);
    }
}

}  // namespace game
