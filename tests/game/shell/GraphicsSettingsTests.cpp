/*
 * Checks how stored graphics choices reach the quality settings and the post-processing volume,
 * and how a canvas scaler follows the screen height. The Settings helper fills the store, builds
 * the component with its targets and steps one frame, after which a test reads the outcome from
 * those targets. Values out of range must fall back to a default with one warning, and a quality
 * level must not undo choices made separately. The canvas tests build their own small scene
 * instead of using the helper.
 */
#include "game/shell/AjustsGraficos.h"
#include "game/shell/CanvasScalerAdjuster.h"

#include "game/shell/Language.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <functional>

namespace shell_tests {
namespace {

using game::AjustsGraficos;

// A world with one graphics component, wired to a quality object and a volume that the test can
// inspect afterwards.
struct Settings {
    // The callback fills the store before the component exists, because the values are applied
    // during the first step; writing them later would need an explicit call such as SetTexture.
    explicit Settings(const std::function<void(engine::PrefsStore&)>& stored = {}) {
        if (stored) {
            stored(shell.store());
        }
        engine::GameObject* object = engine::GameObject::Create("Graphics");
        volume = object->AddComponent<engine::PostProcessVolume>();
        graphics = object->AddComponent<AjustsGraficos>();
        graphics->urpAsset = &quality;
        graphics->profile = volume;
        shell.world().Step();
    }
    ShellWorld shell;
    engine::QualitySettings quality;
    engine::PostProcessVolume* volume = nullptr;
    AjustsGraficos* graphics = nullptr;
};

// Missing keys are not bad values: the defaults apply and no warning is logged.
TEST(AjustsGraficos, AFreshInstallRunsAtSixtyWithColourEffectsAndTheThirdRenderScale) {
    Settings settings;
    EXPECT_EQ(settings.quality.targetFrameRate, 60);
    EXPECT_TRUE(settings.volume->colorAdjustments.active);
    EXPECT_FLOAT_EQ(settings.quality.renderScale, settings.graphics->Resolução[2]);
    EXPECT_EQ(settings.shell.log().Count(engine::LogLevel::Warning), 0);
}

// One stored key and value, a check on the resulting settings, and the number of warnings that
// loading it must log.
struct StoredCase {
    const char* what;
    const char* key;
    int value;
    std::function<bool(const Settings&)> holds;
    int warnings;
};

class StoredSettings : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredSettings, AreAppliedAndBadOnesFallBack) {
    const StoredCase& c = GetParam();
    Settings settings([&](engine::PrefsStore& store) { store.SetInt(c.key, c.value); });
    EXPECT_TRUE(c.holds(settings)) << c.what;
    EXPECT_EQ(settings.shell.log().Count(engine::LogLevel::Warning), c.warnings) << c.what;
}

// Rows with one warning hold values outside their list, and each shows its fallback: 99 gives 60
// fps, -3 gives scale 1.0, shadow 9 gives 1024 and quality 12 gives level 1. The render scales are
// compared with == because 0.5 and 1.0 are exact in binary.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredSettings,
    testing::Values(
        StoredCase{"30 fps", "FPS", 0,
                   [](const Settings& s) { return s.quality.targetFrameRate == 30; }, 0},
        StoredCase{"fps out of range", "FPS", 99,
                   [](const Settings& s) { return s.quality.targetFrameRate == 60; }, 1},
        StoredCase{"colour effects off", "Efeito Visual", 0,
                   [](const Settings& s) { return !s.volume->colorAdjustments.active; }, 0},
        StoredCase{"half render scale", "Resolução", 0,
                   [](const Settings& s) { return s.quality.renderScale == 0.5f; }, 0},
        StoredCase{"render scale out of range", "Resolução", -3,
                   [](const Settings& s) { return s.quality.renderScale == 1.0f; }, 1},
        StoredCase{"no shadows", "Sombra", 0,
                   [](const Settings& s) { return s.quality.shadowResolution == 0; }, 0},
        StoredCase{"low shadows", "Sombra", 1,
                   [](const Settings& s) { return s.quality.shadowResolution == 512; }, 0},
        StoredCase{"high shadows", "Sombra", 3,
                   [](const Settings& s) { return s.quality.shadowResolution == 2048; }, 0},
        StoredCase{"shadow level out of range", "Sombra", 9,
                   [](const Settings& s) { return s.quality.shadowResolution == 1024; }, 1},
        StoredCase{"quality level out of range", "Textura", 12,
                   [](const Settings& s) { return s.quality.currentLevel() == 1; }, 1},
        StoredCase{"anisotropic filtering", "Textura Intensa", 1,
                   [](const Settings& s) { return s.quality.anisotropicFiltering; }, 0}),
    [](const testing::TestParamInfo<StoredCase>& info) { return TestNameOf(info.param.what); });

// A level brings its own shadows, filtering and render scale, so the separate choices have to be
// put back after it is applied. Shadow choice 1 means 512 and must survive both level 2 and the
// later change to level 0.
TEST(AjustsGraficos, AQualityLevelNeverOverridesTheChosenShadowsOrFiltering) {
    Settings settings([](engine::PrefsStore& store) {
        store.SetInt("Sombra", 1);
        store.SetInt("Textura", 2);
    });
    EXPECT_EQ(settings.quality.currentLevel(), 2);
    EXPECT_EQ(settings.quality.shadowResolution, 512) << "the level's own 2048 is overridden";
    EXPECT_FALSE(settings.quality.anisotropicFiltering) << "High's own filtering is off here";
    EXPECT_FLOAT_EQ(settings.quality.renderScale, 1.0f);

    // SetTexture reads the level from the store, so the new value is written before the call.
    settings.shell.store().SetInt("Textura", 0);
    settings.graphics->SetTexture();
    EXPECT_EQ(settings.quality.currentLevel(), 0);
    EXPECT_EQ(settings.quality.shadowResolution, 512);
    EXPECT_FLOAT_EQ(settings.quality.renderScale, 1.0f) << "Low's own 0.75 is overridden";
}

TEST(AjustsGraficos, TheLanguageIsWrittenOnlyWhenItExists) {
    Settings settings;
    settings.graphics->SetLanguage(game::Language::kEnglish);
    EXPECT_EQ(settings.shell.store().GetInt("Language"), 1);
    // No language has the number 3, so the 1 stored by the previous call has to stay.
    settings.graphics->SetLanguage(3);
    EXPECT_EQ(settings.shell.store().GetInt("Language"), 1);
}

struct ScreenCase {
    int height;
    float factor;
};

class CanvasScale : public testing::TestWithParam<ScreenCase> {};

// The factor is the height divided by 1080: 2160 gives 2, 720 gives 2/3. The width stays at 1280
// throughout, so the height alone accounts for the differences.
TEST_P(CanvasScale, FollowsTheScreenHeight) {
    ShellWorld shell;
    engine::RenderWorld::Get().SetScreenSize(1280, GetParam().height);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // Kept inactive until the scale mode is set, so the adjuster does not start while the scaler
    // still has its default mode.
    canvas->SetActive(false);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    canvas->AddComponent<game::CanvasScalerAdjuster>();
    canvas->SetActive(true);
    shell.world().Step();
    EXPECT_FLOAT_EQ(scaler->scaleFactor, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Heights, CanvasScale,
                         testing::Values(ScreenCase{2160, 2.0f}, ScreenCase{720, 2.0f / 3.0f},
                                         ScreenCase{1080, 1.0f}));

// The scaler keeps its default mode here. At height 2160 an adjustment would give 2.0, so a factor
// of 1.0 shows that none was made.
TEST(CanvasScalerAdjuster, LeavesACanvasThatScalesWithTheScreenAlone) {
    ShellWorld shell;
    engine::RenderWorld::Get().SetScreenSize(1280, 2160);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<game::CanvasScalerAdjuster>();
    shell.world().Step();
    EXPECT_FLOAT_EQ(scaler->scaleFactor, 1.0f);
}

}  // namespace
}  // namespace shell_tests
