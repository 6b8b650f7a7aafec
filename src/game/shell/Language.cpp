#include "game/shell/Language.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace game {

int Language::Current() {
    const int stored = engine::Prefs::Store().GetInt(kKey, kPortuguese);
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
