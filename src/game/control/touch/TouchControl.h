#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace game {

// Pans and zooms an interface image (a picture being placed on a skin): one
// finger or the held mouse drags it, two fingers pinch it larger or smaller,
// the mouse wheel scales it. The scale stays within [minScale, maxScale].
class TouchControl : public engine::Behaviour {
public:
    float sensitivityMovement = 1.0f;
    float sensitivityScale = 0.1f;
    float minScale = 1.6f;
    float maxScale = 10.0f;
    engine::Vector2 touchStartPos{0.0f};
    engine::Vector2 touchEndPos{0.0f};
    float touchStartTime = 0.0f;
    float touchEndTime = 0.0f;
    engine::Ref<engine::RectTransform> rectTransform;

    void Awake() override;
    void Update() override;

private:
    void OneFinger();
    void TwoFingers();
    void Mouse();
    void Move(engine::Vector2 screenDelta);
    void SetScale(float scale);

    engine::Vector2 lastMouse_{0.0f};
    float pinchDistance_ = 0.0f;
};

}  // namespace game
