#pragma once

#include "game/shell/PrefsKeys.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// An animated on/off switch whose state is a store key (police and traffic in the city): the
// knob slides between its two places and both images take the state's colour.
class ToggleSwitchController : public engine::Behaviour {
public:
    static constexpr float kSnapDistance = 0.1f;

    std::string Ison = PrefsKeys::Police;
    bool isOn = true;
    engine::Ref<engine::RectTransform> handle;
    engine::Vector2 handleOnPosition{0.0f};
    engine::Vector2 handleOffPosition{0.0f};
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> PM;
    engine::Color onColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color offColor = engine::Colors::gray;
    // Per second.
    float lerpSpeed = 10.0f;
    engine::Event<bool> onValueChanged;
    bool isAnimating = false;

    void Start() override;
    void Toggle();

private:
    engine::Sequence Animate();
    void Snap();

    engine::SequenceHandle animation_;
};

}  // namespace game
