// Feeds arbitrary bytes to the text editing of input fields: decoding, appending and
// Backspace. Backspace always removes exactly the last character as decoding sees it, and
// what is encoded decodes back to itself.
#include "FuzzCheck.h"

#include "engine/ui/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using engine::Utf8;
using fuzz_check::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::u32string characters = Utf8::Decode(text);
    Require(Utf8::CodePointCount(text) == characters.size());

    const std::string encoded = Utf8::Encode(characters);
    Require(Utf8::Decode(encoded) == characters);

    // Backspace, again and again, on the bytes as typed or pasted.
    std::string edited = text;
    std::u32string expected = characters;
    while (!edited.empty()) {
        Utf8::PopBack(edited);
        expected.pop_back();
        Require(Utf8::Decode(edited) == expected);
    }
    Require(expected.empty());

    // Typing every character again gives valid text of the same characters.
    std::string typed;
    for (char32_t character : characters) {
        Utf8::Append(typed, character);
    }
    Require(typed == encoded);
    return 0;
}
