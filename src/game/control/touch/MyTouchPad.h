#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Intermediary;

// The look pad: dragging a finger over it turns the camera by the finger's
// movement times the look sensitivity. A finger that rests for `stableTimeT`
// seconds stops the turning, even before it lifts.
class MyTouchPad : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerUpHandler {
public:
    static constexpr float kDefaultSensitivity = 12.0f;
    static constexpr float kMaxSensitivity = 1000.0f;

    engine::Ref<game::Intermediary> Intermediary;
    float sensibilidade = kDefaultSensitivity;
    // Last drag delta in pixels, y negated.
    engine::Vector2 OutputVector{0.0f};
    // The look delta reported to the on-foot panel.
    engine::Event<engine::Vector2> joystickOutputEvent;
    bool isRotatingWithMouse = false;
    int id = -1;
    bool i = false;
    bool ii = false;
    float thresholdT = 0.01f;
    float stableTimeT = 0.1f;
    engine::Vector2 lastVector{0.0f};
    float timer = 0.0f;
    bool isStable = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void Report(engine::Vector2 value) { joystickOutputEvent.Invoke(value); }
    void SetLocomotionScreen(bool touched) const;
    void Lift();
};

}  // namespace game
