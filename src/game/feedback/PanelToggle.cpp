/*
 * Flips a panel between shown and hidden when its key goes down; an unset panel counts as hidden
 * and is checked for before each use.
 */
#include "game/feedback/PanelToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace game {

bool PanelToggle::IsShown() const {
    return Panel && Panel->activeSelf();
}

void PanelToggle::Toggle() {
    if (!Panel) {
        engine::Log::Warning("PanelToggle on {}: no panel to show", gameObject()->name());
        return;
    }
    Panel->SetActive(!Panel->activeSelf());
}

void PanelToggle::Update() {
    if (engine::Input::GetKeyDown(Key)) {
        Toggle();
    }
}

}  // namespace game
