#pragma once

#include "game/shell/PrefsKeys.h"

#include <functional>
#include <string_view>

namespace game {

// Runs before the first scene of every launch: a store still in an older save layout (it holds
// the marker key "PBRMoneySystem") is wiped whole, so the game starts as a first run; then the
// language asked for on the command line, if any, becomes the chosen one.
class PreloadManager {
public:
    static constexpr const char* kOldLayoutMarker = PrefsKeys::OldLayoutMarker;

    // The language code the launch asks for ("pt-BR", "en-US", "es-ES"; empty for none).
    using LanguageRequest = std::function<std::string_view()>;

    // Hooks Run into the engine's before-first-scene step; later calls change nothing.
    static void Install(LanguageRequest askedLanguage);
    static void Run(std::string_view askedLanguage);
};

}  // namespace game
