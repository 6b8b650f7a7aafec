#pragma once

#include "game/shell/PrefsKeys.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class PostProcessVolume;
class QualitySettings;
}  // namespace engine

namespace game {

// Applies the graphics settings the settings screens store: frame-rate cap, colour effects,
// render scale, shadow level, quality level and anisotropic filtering. Each operation re-reads
// its key and applies it, so a settings control writes the key and then calls the operation.
// Stored indices out of range are logged and fall back to the defaults.
class AjustsGraficos : public engine::Behaviour {
public:
    static constexpr const char* kFpsKey = PrefsKeys::Fps;
    static constexpr const char* kColourEffectKey = PrefsKeys::ColourEffect;
    static constexpr const char* kRenderScaleKey = PrefsKeys::RenderScale;
    static constexpr const char* kShadowKey = PrefsKeys::Shadows;
    static constexpr const char* kQualityKey = PrefsKeys::QualityLevel;
    static constexpr const char* kAnisotropicKey = PrefsKeys::Anisotropic;
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kDefaultRenderScaleChoice = 2;
    static constexpr int kMaxShadowLevel = 3;

    AjustsGraficos();

    // The renderer's quality settings (the world's unless set).
    engine::QualitySettings* urpAsset = nullptr;
    // The colour effects' volume; without one the colour setting changes nothing on screen.
    engine::Ref<engine::PostProcessVolume> profile;
    std::vector<int> FPS;
    std::vector<float> Resolução;
    int Texture = 1;
    int Sombra = 2;
    bool EfeitoVisual = true;

    void Start() override;

    void LoadConfiguration();
    void SetLanguage(int i);
    void SetFPS();
    void SetEfeitoVisual();
    void SetResolução();
    void SetSombra();
    void ApliqueSombra();
    void SetTexture();
    void ApliqueTextura();
    void SetTexturaIntensa();

private:
    engine::QualitySettings& Quality();

    float chosenRenderScale_ = 1.0f;
};

}  // namespace game
