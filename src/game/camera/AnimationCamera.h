#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class CanvasGroup;
class PostProcessVolume;
class Transform;
}  // namespace engine

namespace game {

// The garage menu's camera: it glides between three viewpoints (0 the garage, 1 the
// motorcycles, 2 the cars) along one of two waypoint paths, each view with its own depth of
// field; the menu's panel shows in view 1 and its arrows in views 1 and 2.
class AnimationCamera : public engine::Behaviour {
public:
    // Depth of field of one view: focus distance (m), focal length (mm) and aperture (f-number).
    struct Foco {
        float Distancia = 10.0f;
        float Length = 50.0f;
        float Abertura = 5.6f;
    };
    struct Target {
        std::vector<engine::Ref<engine::Transform>> Targets;
    };

    static constexpr int kViews = 3;
    static constexpr float kFadeRate = 10.0f;
    static constexpr int kSoundToView1 = 5;
    static constexpr int kSoundToView2 = 4;

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::CanvasGroup> Setas;
    // Position along the current path (0..1) and where it is going.
    float Tempo = 0.0f;
    float New = 0.0f;
    // Seconds of follow smoothing.
    float damping = 0.2f;
    std::vector<Foco> Opções;
    engine::Ref<engine::PostProcessVolume> volumeProfile;
    std::vector<Target> Vetores;
    int Vetor = 0;
    int AI = 0;

    void SetSelect(int i);
    // Both effects off (the loading screen, before the game scene loads).
    void Off();

    void Start() override;
    void Update() override;

private:
    void Follow(float dt);
};

}  // namespace game
