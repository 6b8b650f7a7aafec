/*
 * Refuses addresses that IsSafeUrl rejects, only logs when SDL video is not initialized, and
 * otherwise calls SDL_OpenURL.
 */
#include "engine/services/SdlBrowser.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

bool SdlBrowser::OpenUrl(std::string_view url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("Refused to open the address '{}': only http and https addresses are opened",
                     url);
        return false;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("Would open {} in the browser (no window in this run)", url);
        // Counts as success, so callers take their normal path in a headless run.
        return true;
    }
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("The browser could not open {}: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("Opened {} in the browser", url);
    return true;
}

}  // namespace engine
