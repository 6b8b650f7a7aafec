#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The showroom dolly: a one-finger sideways drag moves the camera rig forwards and back
// between its limits (letting go changes nothing), the lens narrowing from 30° at the back to 20°
// at the front; the menu's button slides the rig between the two showroom spots.
class MenuCameraController : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler {
public:
    static constexpr float kBackFieldOfView = 30.0f;
    static constexpr float kFieldOfViewRange = 10.0f;
    // The rig's x at the two showroom spots (m), and how fast it slides there (per second).
    static constexpr float kSpotOn = 13.1f;
    static constexpr float kSpotOff = 1.92f;
    static constexpr float kSlideRate = 10.0f;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> targetTransform;
    // Metres per pixel of drag per second.
    float speed = 1.0f;
    float maxLimitForward = 5.0f;
    float maxLimitBackward = -5.0f;
    bool isDragging = false;
    bool i = false;
    engine::Vector2 startPosition{0.0f};

    void I() { i = !i; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void Update() override;
};

}  // namespace game
