#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The traffic density panel: shows the pool size, the target and the cars
// active now, and sets the target from its slider.
class DensityController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> poolSizeText;
    engine::Ref<engine::Text> densityText;
    engine::Ref<engine::Text> activeText;
    engine::Ref<engine::Slider> densitySlider;

    // The slider's value, truncated, becomes the traffic's target density.
    void SetDensity();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence UpdateText();

    engine::EventHandle sliderHandle_{};
};

}  // namespace game
