#pragma once

#include "game/shell/PrefsKeys.h"

#include "engine/core/Event.h"

#include <array>
#include <string_view>

namespace game {

// The interface languages and the chosen one, kept under "Language": 0 Portuguese (Brazil),
// 1 English (US), 2 Spanish (Spain).
class Language {
public:
    static constexpr const char* kKey = PrefsKeys::Language;
    static constexpr int kPortuguese = 0;
    static constexpr int kEnglish = 1;
    static constexpr int kSpanish = 2;
    static constexpr int kCount = 3;
    static constexpr std::array<std::string_view, kCount> kCodes{"pt-BR", "en-US", "es-ES"};

    // The stored choice; a value out of range, or one not kept as a whole
    // number, logs a warning and reads as Portuguese.
    static int Current();
    // Writes the choice and tells the screens on show; an index out of range is refused with
    // a warning.
    static void Choose(int language);
    // Raised with the new language after each choice.
    static engine::Event<int>& changed();
    static bool IsValid(int language) { return language >= 0 && language < kCount; }
    // -1 for a code that is none of the three.
    static int FromCode(std::string_view code);
    // The code of a language; Portuguese's for an index out of range.
    static std::string_view CodeOf(int language);
};

}  // namespace game
