/*
 * Tracks a help panel through one store key: the panel is pending while the key is absent,
 * whatever value it might hold, and closing it writes the key.
 */
#include "game/shell/Tutorial.h"

#include "game/shell/PrefsKeys.h"
#include "game/shell/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"

namespace game {

bool Tutorial::Pending() {
    return !engine::Prefs::Store().HasKey(PrefsKeys::Tutorial);
}

void Tutorial::ActiveButton() {
    if (Button) {
        Button->SetActive(true);
    }
}

void Tutorial::Exit() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->Play(SoundManager::kButtonClick);
    }
    engine::Prefs::Store().SetInt(PrefsKeys::Tutorial, 1);
    Destroy(gameObject());
}

}  // namespace game
