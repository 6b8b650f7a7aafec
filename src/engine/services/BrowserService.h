#pragma once

#include <string_view>

namespace engine {

// Opens a web address in the system's browser.
class BrowserService {
public:
    virtual ~BrowserService() = default;
    // False (logged) when the address is refused or could not be opened.
    virtual bool OpenUrl(std::string_view url) = 0;

    // Only plain http and https addresses without spaces or control characters are opened:
    // an address is never handed to anything that could run it as a command.
    static bool IsSafeUrl(std::string_view url);
};

}  // namespace engine
