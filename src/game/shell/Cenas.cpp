/*
 * Forwards the scene's start and each frame's time step to the linked GameMenu, if one is set.
 */
#include "game/shell/Cenas.h"

#include "game/shell/GameMenu.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game {

void Cenas::Start() {
    engine::Behaviour::Start();
    if (GameMenu) {
        GameMenu->ReadSettings();
    }
}

void Cenas::Update() {
    if (GameMenu) {
        GameMenu->TickLongPress(engine::Time::deltaTime());
    }
}

void Cenas::Load() {
    // Before the double colon only types and namespaces are looked up, so this finds the class and
    // not the member of the same name.
    engine::SceneManager::LoadScene(GameMenu::kMenuScene);
}

}  // namespace game
