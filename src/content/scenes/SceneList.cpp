#include "content/scenes/SceneList.h"

#include "content/scenes/StartScene.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(0, "start", BuildStartScene);
}

}  // namespace content
