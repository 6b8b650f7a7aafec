#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for the interface's text: Portuguese and Spanish need more
// than ASCII, and a typed character must never be cut in half.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Malformed bytes decode to the replacement character, one per byte.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& text, char32_t codePoint);
    static size_t CodePointCount(std::string_view text);
    // Removes the last whole character; nothing happens to an empty string.
    static void PopBack(std::string& text);
};

}  // namespace engine
