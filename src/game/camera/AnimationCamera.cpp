/*
 * Moves a camera between three fixed views along a list of waypoints. SetSelect records the view
 * in AI, picks the path in Vetor and sets a goal in New; Update then eases Tempo towards New, and
 * Follow turns Tempo into a pose between two waypoints, which the camera trails with smoothing.
 * Selecting also switches the depth of field and which panels take input, while the panels' fading
 * runs in Update from AI.
 */
#include "game/camera/AnimationCamera.h"

#include "game/shell/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace game {

namespace {

// Positions along the path, 0 to 1. The last stops short of 1 because Follow gives up at the final
// waypoint: with 5 points 0.99 gives 3.96, still on segment 3, while 1 would give 4 and no
// segment.
constexpr float kViewPosition[AnimationCamera::kViews] = {0.0f, 0.5f, 0.99f};

void Fade(engine::CanvasGroup* group, bool shown, float dt) {
    if (group != nullptr) {
        group->alpha = engine::Mathf::MoveTowards(group->alpha, shown ? 1.0f : 0.0f,
                                                  AnimationCamera::kFadeRate * dt);
    }
}

}  // namespace

void AnimationCamera::Start() {
    engine::Behaviour::Start();
    if (!volumeProfile) {
        engine::Log::Error("O efeito DepthOfField não foi encontrado no VolumeProfile!");
        return;
    }
    volumeProfile->depthOfField.active = true;
    volumeProfile->vignette.active = true;
    SetSelect(0);
}

void AnimationCamera::SetSelect(int i) {
    if (i < 0 || i >= kViews) {
        engine::Log::Warning("AnimationCamera: there is no view {}", i);
        return;
    }
    // AI still holds the view being left, so this has to run before AI takes the new one. Path 1
    // serves the direct jumps between views 0 and 2, path 0 the rest.
    Vetor = (AI == 0 && i == 2) || (AI == 2 && i == 0) ? 1 : 0;
    if (i != AI) {
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->Play(i == 2 || AI == 2 ? kSoundToView2 : kSoundToView1);
        }
    }
    New = kViewPosition[i];
    if (volumeProfile && static_cast<size_t>(i) < Opções.size()) {
        const Foco& focus = Opções[static_cast<size_t>(i)];
        volumeProfile->depthOfField.focusDistance = focus.Distancia;
        volumeProfile->depthOfField.focalLength = focus.Length;
        volumeProfile->depthOfField.aperture = focus.Abertura;
    }
    AI = i;
    // Input switches at once, even while the panels are still fading.
    if (CanvasGroup) {
        CanvasGroup->interactable = AI == 1;
        CanvasGroup->blocksRaycasts = AI == 1;
    }
    if (Setas) {
        Setas->interactable = AI != 0;
        Setas->blocksRaycasts = AI != 0;
    }
}

void AnimationCamera::Off() {
    if (volumeProfile) {
        volumeProfile->depthOfField.active = false;
        volumeProfile->vignette.active = false;
    }
}

void AnimationCamera::Update() {
    const float dt = engine::Time::deltaTime();
    Fade(CanvasGroup.get(), AI == 1, dt);
    Fade(Setas.get(), AI != 0, dt);
    Tempo = engine::Mathf::MoveTowards(Tempo, New, kFadeRate * dt);
    Follow(dt);
}

void AnimationCamera::Follow(float dt) {
    if (Vetor < 0 || static_cast<size_t>(Vetor) >= Vetores.size() || damping <= 0.0f) {
        return;
    }
    const std::vector<engine::Ref<engine::Transform>>& path =
        Vetores[static_cast<size_t>(Vetor)].Targets;
    const size_t n = path.size();
    if (n < 2) {
        return;
    }
    // Tempo is spread evenly over the segments, whatever their length: with 4 waypoints 0.5 gives
    // 1.5, halfway from point 1 to point 2.
    const float u = engine::Mathf::Clamp01(Tempo) * static_cast<float>(n - 1);
    const size_t k = static_cast<size_t>(std::floor(u));
    if (k >= n - 1 || !path[k] || !path[k + 1]) {
        return;
    }
    const float along = u - static_cast<float>(k);
    const engine::Vector3 goal = engine::Lerp(path[k]->position(), path[k + 1]->position(), along);
    const engine::Quaternion facing =
        engine::Slerp(path[k]->rotation(), path[k + 1]->rotation(), along);
    engine::Transform& self = transform();
    self.SetPosition(engine::Lerp(self.position(), goal, engine::Mathf::Clamp01(dt / damping)));
    self.SetRotation(engine::Slerp(self.rotation(), facing, dt / damping));
}

}  // namespace game
