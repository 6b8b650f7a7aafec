/*
 * Keeps a group of toggles and one stored integer in step. Start reads the integer, or writes the
 * starting state when the key is absent; SelectToggle changes the index, redraws the toggles and
 * stores it. The integer is an index for several toggles, but 0 or 1 for a single one.
 */
#include "game/shell/ToggleGroupManager.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Toggle.h"

namespace game {

void ToggleGroupManager::Start() {
    engine::Behaviour::Start();
    engine::PrefsStore& store = engine::Prefs::Store();
    if (toggles.size() == 1) {
        engine::Toggle* only = toggles.front().get();
        if (only == nullptr) {
            return;
        }
        if (store.HasKey(SelectedToggleKey)) {
            only->SetIsOnWithoutNotify(store.GetInt(SelectedToggleKey, 0) == 1);
        } else {
            store.SetInt(SelectedToggleKey, only->isOn() ? 1 : 0);
        }
        return;
    }
    if (store.HasKey(SelectedToggleKey)) {
        SelectedIndex = store.GetInt(SelectedToggleKey, 0);
    } else {
        store.SetInt(SelectedToggleKey, SelectedIndex);
    }
    ShowSelection();
}

void ToggleGroupManager::ShowSelection() {
    // All go off first, so at most one is on afterwards, even when the index fits no toggle.
    for (const auto& toggle : toggles) {
        if (toggle) {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    if (SelectedIndex >= 0 && static_cast<size_t>(SelectedIndex) < toggles.size() &&
        toggles[static_cast<size_t>(SelectedIndex)]) {
        toggles[static_cast<size_t>(SelectedIndex)]->SetIsOnWithoutNotify(true);
    }
}

void ToggleGroupManager::SelectToggle(int i) {
    SelectedIndex = i;
    ShowSelection();
    SaveToggle();
}

// Stores i as given and leaves SelectedIndex and the toggles alone.
void ToggleGroupManager::SetBool(int i) {
    engine::Prefs::Store().SetInt(SelectedToggleKey, i);
}

void ToggleGroupManager::SaveToggle() {
    engine::Prefs::Store().SetInt(SelectedToggleKey, SelectedIndex);
}

}  // namespace game
