/*
 * Hooks a single step in ahead of the first scene, which clears an outdated store and then applies
 * the requested language.
 */
#include "game/shell/PreloadManager.h"

#include "game/shell/Language.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"

namespace game {

void PreloadManager::Install(LanguageRequest askedLanguage) {
    static bool installed = false;
    if (installed || !askedLanguage) {
        return;
    }
    // Set only once a usable request arrives, so an earlier call with an empty one does not block
    // it.
    installed = true;
    engine::SceneManager::beforeFirstSceneLoad().Add(
        [askedLanguage = std::move(askedLanguage)]() { Run(askedLanguage()); });
}

void PreloadManager::Run(std::string_view askedLanguage) {
    engine::PrefsStore& store = engine::Prefs::Store();
    if (store.HasKey(kOldLayoutMarker)) {
        engine::Log::Info("An older save layout was found; the store starts over");
        // Deletes the marker too, so the next launch does not wipe again.
        store.DeleteAll();
        store.Save();
    } else {
        engine::Log::Info("Não");
    }
    if (!askedLanguage.empty()) {
        Language::Choose(Language::FromCode(askedLanguage));
    }
}

}  // namespace game
