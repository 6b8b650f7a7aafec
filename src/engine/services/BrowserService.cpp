/*
 * Vets a web address before it is opened: a lowercase http or https prefix, something after it, at
 * most 2048 characters and no forbidden byte.
 */
#include "engine/services/BrowserService.h"

#include <algorithm>

namespace engine {

bool BrowserService::IsSafeUrl(std::string_view url) {
    constexpr std::string_view kHttp = "http://";
    constexpr std::string_view kHttps = "https://";
    constexpr size_t kMaxLength = 2048;
    const bool schemeOk = url.starts_with(kHttps) || url.starts_with(kHttp);
    const size_t schemeLength = url.starts_with(kHttps) ? kHttps.size() : kHttp.size();
    if (!schemeOk || url.size() <= schemeLength || url.size() > kMaxLength) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\';
    });
}

}  // namespace engine
