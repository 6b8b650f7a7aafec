/*
 * Pulses a badge, cross-fades two canvas groups and, once asked, fades in an overlay and loads the
 * game scene. ActiveLoading and SetNotas only set flags and switch objects on or off; Update does
 * the rest frame by frame. FadeGroups must run before WaitToLoad, which reuses the easing factor
 * left in Times.
 */
#include "game/shell/LoadingScreen.h"

#include "game/camera/AnimationCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <cmath>

namespace game {

namespace {

constexpr float kOverlayShown = 0.99f;
constexpr float kNotesHidden = 0.01f;
constexpr float kOverlayEase = 0.4f;

// Closes a share of the remaining gap, so alpha nears the target without quite reaching it; the
// 0.99 and 0.01 thresholds exist for that reason. The clamp stops a long frame from overshooting.
void EaseAlpha(engine::CanvasGroup& group, float target, float factor) {
    group.alpha += (target - group.alpha) * engine::Mathf::Clamp01(factor);
}

}  // namespace

void LoadingScreen::ActiveLoading() {
    // A repeated press is ignored, so it cannot restart the timer.
    if (Load) {
        return;
    }
    if (Loading) {
        Loading->gameObject()->SetActive(true);
    }
    Load = true;
    TimeScene = 0.0f;
}

void LoadingScreen::SetNotas() {
    Notas = true;
    if (Groupi) {
        Groupi->gameObject()->SetActive(true);
    }
    if (rectTransform) {
        rectTransform->gameObject()->SetActive(false);
    }
    // Reverses the cross-fade, so a second call fades the main group back in while the badge stays
    // hidden.
    growing = !growing;
}

int LoadingScreen::GameScene() const {
    const bool on = !toggleSwitchController || toggleSwitchController->isOn();
    return on ? kSwitchOnScene : kSwitchOffScene;
}

void LoadingScreen::Update() {
    Pulse();
    FadeGroups();
    WaitToLoad();
}

void LoadingScreen::Pulse() {
    if (Notas || !rectTransform) {
        return;
    }
    // A triangle wave from 0 to 1 and back, one period every 2 / speed seconds.
    const float p = 1.0f - std::fabs(std::fmod(engine::Time::time() * speed, 2.0f) - 1.0f);
    rectTransform->SetSizeDelta(minSize + (maxSize - minSize) * p);
}

void LoadingScreen::FadeGroups() {
    Times = engine::Time::deltaTime() * 10.0f;
    const float main = growing ? 0.0f : 1.0f;
    if (canvasGroup) {
        EaseAlpha(*canvasGroup, main, Times);
    }
    if (Groupi) {
        EaseAlpha(*Groupi, 1.0f - main, Times);
        if (!growing && Groupi->alpha < kNotesHidden) {
            Groupi->gameObject()->SetActive(false);
        }
    }
}

void LoadingScreen::WaitToLoad() {
    if (!Load) {
        return;
    }
    TimeScene += engine::Time::deltaTime();
    float shown = 1.0f;
    if (Loading) {
        EaseAlpha(*Loading, 1.0f, Times * kOverlayEase);
        shown = Loading->alpha;
    }
    // Without an overlay `shown` stays 1 and the timer alone decides.
    if (shown <= kOverlayShown || TimeScene < kMinimumSeconds) {
        return;
    }
    // Cleared first, so the steps below run once per request.
    Load = false;
    if (Camera) {
        Camera->Off();
    }
    if (BeforeLoad) {
        BeforeLoad();
    }
    const int scene = GameScene();
    engine::Log::Info("Loading game scene {}", scene);
    engine::SceneManager::LoadScene(scene);
}

}  // namespace game
