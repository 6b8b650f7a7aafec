#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

// A drag stick: the knob follows the finger up to `MaxRadius` from the
// centre; each axis reads 0 inside `DeadZone` and rises linearly to 1 at full
// travel.
class MobileStickUI : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> StickIcon;
    // Interface units.
    float MaxRadius = 200.0f;
    float DeadZone = 30.0f;
    engine::Vector2 StickPos{0.0f};
    engine::Vector2 InputValue{0.0f};
    bool IsPressed = false;

    // The value of one axis for a knob offset `component`.
    float AxisValue(float component) const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    engine::Vector2 LocalDelta(const engine::PointerEventData& data) const;
    void Centre();
};

}  // namespace game
