#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {

class AnimationCamera;

// The garage menu's way into the game: the play control shows the loading overlay, which fades
// in; once it is opaque and at least kMinimumSeconds have passed the menu camera's effects go
// off and the game scene loads (the day city with the scene switch on, the dusk one off).
// Until then a badge pulses; the notes button swaps the main group for the notes for good.
class LoadingScreen : public engine::Behaviour {
public:
    static constexpr float kMinimumSeconds = 5.0f;
    static constexpr int kSwitchOnScene = 2;
    static constexpr int kSwitchOffScene = 3;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasGroup> Groupi;
    engine::Ref<engine::CanvasGroup> Loading;
    engine::Vector2 minSize{100.0f, 100.0f};
    engine::Vector2 maxSize{200.0f, 200.0f};
    float speed = 2.0f;
    engine::Ref<engine::Toggle> toggleSwitchController;
    bool growing = false;
    bool Notas = false;
    bool Load = false;
    float TimeScene = 0.0f;
    float Times = 0.0f;
    engine::Ref<game::AnimationCamera> Camera;
    // Called once, just before the scene loads (the menu checks the motorcycle is owned).
    std::function<void()> BeforeLoad;

    void ActiveLoading();
    void SetNotas();
    // The scene the switch chooses.
    int GameScene() const;

    void Update() override;

private:
    void Pulse();
    void FadeGroups();
    void WaitToLoad();
};

}  // namespace game
