/*
 * Turns stored preferences into values on one QualitySettings object. LoadConfiguration runs the
 * whole set at start, and a single Set method can be called again after its key changes. The
 * methods share chosenRenderScale_ and Sombra: a change of quality level overwrites scale and
 * shadows, so ApliqueTextura writes both back from these members.
 */
#include "game/shell/AjustsGraficos.h"

#include "game/shell/Language.h"

#include "engine/core/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Prefs.h"

namespace game {

namespace {

engine::PrefsStore& Store() {
    return engine::Prefs::Store();
}

// The stored choice of a list, or `fallback` when the key is absent or out of the list.
template <typename T>
T Choice(const std::vector<T>& choices, const char* key, int fallbackIndex, T fallback) {
    // HasKey separates an absent key, which falls back silently, from a stored index outside the
    // list, which is also logged.
    const bool present = Store().HasKey(key);
    const int index = present ? Store().GetInt(key, fallbackIndex) : fallbackIndex;
    if (index >= 0 && index < static_cast<int>(choices.size())) {
        return choices[static_cast<size_t>(index)];
    }
    if (present) {
        engine::Log::Warning(
            "The setting '{}' = {} is not one of its {} choices; the default is used", key, index,
            choices.size());
    }
    return fallback;
}

// Side of the sun's shadow map for each shadow level; level 0 draws no shadows.
int ShadowResolutionOf(int level) {
    // The level indexes the table unchecked, so callers must pass 0 to 3; ApliqueSombra tests the
    // range first.
    constexpr int kResolutions[] = {0, 512, 1024, 2048};
    return kResolutions[level];
}

}  // namespace

AjustsGraficos::AjustsGraficos() : FPS{30, 45, 60, 90, 120}, Resolução{0.5f, 0.75f, 1.0f, 1.25f} {}

engine::QualitySettings& AjustsGraficos::Quality() {
    return urpAsset != nullptr ? *urpAsset : engine::RenderWorld::Get().quality();
}

void AjustsGraficos::Start() {
    LoadConfiguration();
}

// SetTexture writes back the render scale and the shadow level, so SetResolução and SetSombra have
// to run before it to fill those members from the store.
void AjustsGraficos::LoadConfiguration() {
    SetFPS();
    SetEfeitoVisual();
    SetResolução();
    SetSombra();
    SetTexture();
}

void AjustsGraficos::SetLanguage(int i) {
    Language::Choose(i);
}

void AjustsGraficos::SetFPS() {
    // The index -1 matches no entry, so an absent key gives kDefaultFrameRate, while a stored 4
    // gives 120 with the constructor's list.
    Quality().targetFrameRate = Choice(FPS, kFpsKey, -1, kDefaultFrameRate);
}

void AjustsGraficos::SetEfeitoVisual() {
    // An absent key means on; once the key exists, only the value 1 does.
    EfeitoVisual = !Store().HasKey(kColourEffectKey) || Store().GetInt(kColourEffectKey) == 1;
    if (profile) {
        profile->colorAdjustments.active = EfeitoVisual;
    }
}

void AjustsGraficos::SetResolução() {
    // The list is public and may be replaced by a shorter one, so its size is tested before entry
    // 2 is read.
    const float fallback =
        Resolução.size() > kDefaultRenderScaleChoice ? Resolução[kDefaultRenderScaleChoice] : 1.0f;
    chosenRenderScale_ = Choice(Resolução, kRenderScaleKey, kDefaultRenderScaleChoice, fallback);
    Quality().renderScale = chosenRenderScale_;
}

void AjustsGraficos::SetSombra() {
    if (Store().HasKey(kShadowKey)) {
        const int stored = Store().GetInt(kShadowKey);
        // A refused value leaves Sombra alone: with its initial 2 the shadow map side becomes
        // 1024.
        if (stored >= 0 && stored <= kMaxShadowLevel) {
            Sombra = stored;
        } else {
            engine::Log::Warning("The shadow level {} does not exist; it stays at {}", stored,
                                 Sombra);
        }
    }
    ApliqueSombra();
}

void AjustsGraficos::ApliqueSombra() {
    // Sombra is a public member that can be set without passing through SetSombra, so it is tested
    // again before it indexes the table.
    if (Sombra < 0 || Sombra > kMaxShadowLevel) {
        engine::Log::Warning("The shadow level {} does not exist; shadows are left as they are",
                             Sombra);
        return;
    }
    Quality().shadowResolution = ShadowResolutionOf(Sombra);
}

void AjustsGraficos::SetTexture() {
    if (Store().HasKey(kQualityKey)) {
        Texture = Store().GetInt(kQualityKey);
    }
    ApliqueTextura();
}

void AjustsGraficos::ApliqueTextura() {
    engine::QualitySettings& quality = Quality();
    // A refused level skips only the switch; the steps below still run, so scale, shadows and
    // filtering are applied either way.
    if (Texture >= 0 && Texture < quality.count()) {
        quality.SetQualityLevel(Texture);
    } else {
        engine::Log::Warning("The quality level {} does not exist ({} levels); it stays at {}",
                             Texture, quality.count(), quality.currentLevel());
    }
    // A level brings its own render scale, shadows and filtering; the player's choices win.
    quality.renderScale = chosenRenderScale_;
    ApliqueSombra();
    SetTexturaIntensa();
}

void AjustsGraficos::SetTexturaIntensa() {
    const int stored = Store().GetInt(kAnisotropicKey, 0);
    engine::Log::Info("Textura Intensa: {}", stored);
    Quality().anisotropicFiltering = stored == 1;
}

}  // namespace game
