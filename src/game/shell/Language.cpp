/*
 * Keeps the chosen interface language as an index in the preferences store and converts between
 * indexes and language codes. Choose stores the index before it raises the event, and Current
 * checks whatever it reads.
 */
#include "game/shell/Language.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"

namespace game {

int Language::Current() {
    const engine::PrefsStore& store = engine::Prefs::Store();
    // A key kept as text or a fraction reads as each default asked for.
    constexpr int kNotANumber = -1;
    // Two different defaults both coming back mean the key holds no whole number. A real -1 fails
    // the second test and falls through to the range check; a real 0 fails the first.
    if (store.HasKey(kKey) && store.GetInt(kKey, kNotANumber) == kNotANumber &&
        store.GetInt(kKey, kPortuguese) == kPortuguese) {
        engine::Log::Warning("The stored language is not a whole number; Portuguese is used");
        return kPortuguese;
    }
    const int stored = store.GetInt(kKey, kPortuguese);
    if (!IsValid(stored)) {
        engine::Log::Warning("The stored language {} does not exist; Portuguese is used", stored);
        return kPortuguese;
    }
    return stored;
}

void Language::Choose(int language) {
    if (!IsValid(language)) {
        engine::Log::Warning("Language {} does not exist; the language stays as it was", language);
        return;
    }
    engine::Prefs::Store().SetInt(kKey, language);
    changed().Invoke(language);
}

engine::Event<int>& Language::changed() {
    // Built on first use, so listeners may subscribe at any point during start-up.
    static engine::Event<int> event;
    return event;
}

int Language::FromCode(std::string_view code) {
    for (int i = 0; i < kCount; ++i) {
        if (kCodes[static_cast<size_t>(i)] == code) {
            return i;
        }
    }
    return -1;
}

std::string_view Language::CodeOf(int language) {
    return kCodes[static_cast<size_t>(IsValid(language) ? language : kPortuguese)];
}

}  // namespace game
