#pragma once

#include "engine/services/BrowserService.h"

namespace engine {

// Hands safe addresses to SDL's open-URL (the desktop's own opener, no shell in between).
// Without a window (headless runs, tests) it only logs the address.
class SdlBrowser : public BrowserService {
public:
    bool OpenUrl(std::string_view url) override;
};

}  // namespace engine
