#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace game {

// Scales a constant-pixel-size canvas with the screen's height, so its layout made for a
// 1080-pixel-high screen keeps its proportions on any other.
class CanvasScalerAdjuster : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;
    float baseScreenHeight = 1080.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace game
