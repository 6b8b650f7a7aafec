#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// The length of the sequence a lead byte starts, 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. Leads
    // above 0xF4 would go past U+10FFFF.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    if (lead >= 0xF0u && lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

// Overlong forms, surrogates and values past U+10FFFF are not characters.
bool IsValidScalar(char32_t value, int length) {
    // Indexed by sequence length, so the first two entries are padding. The bytes E0 80 80 give
    // value 0, which is below 0x800 and therefore refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string decoded;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 1) {
            decoded.push_back(lead);
            ++i;
            continue;
        }
        bool complete = length > 0 && i + static_cast<size_t>(length) <= text.size();
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For C3 A9 the lead gives 3, and the loop makes it (3 << 6) | 0x29 = 0xE9.
        char32_t value = complete ? lead & (0xFFu >> (length + 1)) : 0;
        for (int k = 1; complete && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            complete = IsContinuation(next);
            value = (value << 6) | (next & 0x3Fu);
        }
        if (complete && IsValidScalar(value, length)) {
            decoded.push_back(value);
            i += static_cast<size_t>(length);
        } else {
            decoded.push_back(kReplacement);
            // Skipping just one byte lets decoding recover at once: C3 41 becomes the replacement
            // character followed by "A".
            ++i;
        }
    }
    return decoded;
}

void Utf8::Append(std::string& text, char32_t codePoint) {
    // Replacing surrogates and too large values first means the bytes written can be decoded
    // again. U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

size_t Utf8::CodePointCount(std::string_view text) {
    return Decode(text).size();
}

void Utf8::PopBack(std::string& text) {
    if (text.empty()) {
        return;
    }
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 &&
           IsContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    // Every byte of a malformed tail decodes to a character of its own, so a tail that decodes
    // to one character is either one whole character (a real U+FFFD among them) or one stray
    // byte; a malformed tail loses one byte at a time, as it decoded.
    const std::u32string tail = Decode(std::string_view(text).substr(start));
    const bool wholeCharacter = tail.size() == 1;
    text.erase(wholeCharacter ? start : text.size() - 1);
}

}  // namespace engine
