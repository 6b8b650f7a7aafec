/*
 * Ties each scene's index and name to the function that builds it, then installs the preload
 * manager with a way to read the chosen language. Scenes can be loaded by either key, so other
 * code depends on both: the placeholder garage, for example, loads the test track by its name.
 */
#include "content/scenes/SceneList.h"

#include "content/scenes/AiTestScenes.h"
#include "content/scenes/AnimTestScene.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/CityScene.h"
#include "content/scenes/GarageMenuScene.h"
#include "content/scenes/RenderTestScene.h"
#include "content/scenes/ShellTestScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/TestTrackScene.h"
#include "content/scenes/UiTestScene.h"

#include "game/shell/PreloadManager.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes() {
    // Each index and each name is used once in this list. The numbers are not in order, so look
    // through the whole list before picking a new one.
    engine::SceneManager::RegisterScene(0, "start", BuildStartScene);
    engine::SceneManager::RegisterScene(1, "garage", BuildGarageMenuScene);
    engine::SceneManager::RegisterScene(2, "city", BuildDayCityScene);
    engine::SceneManager::RegisterScene(3, "city-dusk", BuildDuskCityScene);
    engine::SceneManager::RegisterScene(90, "render-test", BuildRenderTestScene);
    engine::SceneManager::RegisterScene(91, "anim-test", BuildAnimTestScene);
    engine::SceneManager::RegisterScene(92, "ui-test", BuildUiTestScene);
    engine::SceneManager::RegisterScene(93, "camera-test", BuildCameraTestScene);
    engine::SceneManager::RegisterScene(94, "test-track", BuildTestTrackScene);
    engine::SceneManager::RegisterScene(99, "test-track-dusk", BuildDuskTestTrackScene);
    engine::SceneManager::RegisterScene(95, "shell-test", BuildShellTestScene);
    engine::SceneManager::RegisterScene(96, "ai-race", BuildAiRaceScene);
    engine::SceneManager::RegisterScene(97, "ai-drift", BuildAiDriftScene);
    engine::SceneManager::RegisterScene(98, "ai-pursuit", BuildAiPursuitScene);
    engine::SceneManager::RegisterScene(89, "police-test", BuildPoliceTestScene);
    // A callback rather than a value, so the option is read when it is asked for, not now. The
    // view it returns does not own the text, which must stay alive in the options.
    game::PreloadManager::Install(
        []() -> std::string_view { return engine::Application::CurrentOptions().language; });
}

}  // namespace content
