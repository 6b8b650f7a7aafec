#include "engine/store/JpegHuffmanCheck.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kDefineHuffmanTables = 0xC4;
constexpr int kMaxSymbols = 256;
constexpr int kCodeLengths = 16;

// The decoder reads zeros past the end of the data, and so does this walk.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t At(std::size_t position) const {
        return position < bytes_.size() ? bytes_[position] : 0;
    }
    int BigEndian16(std::size_t position) const { return At(position) << 8 | At(position + 1); }
    std::size_t Size() const { return bytes_.size(); }

    // Skips anything up to the next marker prefix and the fill bytes after it; returns the
    // position of the marker code.
    std::size_t NextMarker(std::size_t position) const {
        while (position < Size() && At(position) != kMarkerPrefix) {
            ++position;
        }
        while (position < Size() && At(position) == kMarkerPrefix) {
            ++position;
        }
        return position;
    }

    // Entropy-coded data ends at the first marker that is neither a stuffed zero nor a restart
    // marker; returns the position of its prefix.
    std::size_t EndOfEntropyData(std::size_t position) const {
        while (position < Size()) {
            if (At(position) != kMarkerPrefix) {
                ++position;
                continue;
            }
            std::size_t code = position + 1;
            while (code < Size() && At(code) == kMarkerPrefix) {
                ++code;
            }
            std::uint8_t marker = At(code);
            bool insideData = marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7);
            if (!insideData) {
                return position;
            }
            position = code + 1;
        }
        return position;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// A segment holds tables back to back, each a class and slot byte, sixteen code-length counts
// and then as many symbols as the counts add up to. The decoder stops at a bad class or slot
// before building anything.
bool HuffmanSegmentFits(const ByteReader& reader, std::size_t position, int remaining) {
    while (remaining > 0) {
        std::uint8_t classAndSlot = reader.At(position);
        if ((classAndSlot >> 4) > 1 || (classAndSlot & 15) > 3) {
            return true;
        }
        int symbols = 0;
        for (int length = 1; length <= kCodeLengths; ++length) {
            symbols += reader.At(position + static_cast<std::size_t>(length));
        }
        if (symbols > kMaxSymbols) {
            return false;
        }
        position += 1 + kCodeLengths + static_cast<std::size_t>(symbols);
        remaining -= 1 + kCodeLengths + symbols;
    }
    return true;
}

// Codes without a length field: the decoder stops at each of them (or at the end of the image).
bool StopsTheDecoder(std::uint8_t marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= kEndOfImage);
}

}  // namespace

bool JpegHuffmanTablesFit(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    // The decoder only takes data that opens with a start-of-image marker, fill bytes allowed.
    if (reader.At(0) != kMarkerPrefix) {
        return true;
    }
    std::size_t position = reader.NextMarker(0);
    if (reader.At(position) != kStartOfImage) {
        return true;
    }
    ++position;
    while (position < reader.Size()) {
        position = reader.NextMarker(position);
        if (position >= reader.Size()) {
            return true;
        }
        std::uint8_t marker = reader.At(position++);
        if (StopsTheDecoder(marker)) {
            return true;
        }
        int length = reader.BigEndian16(position);
        if (marker == kDefineHuffmanTables &&
            !HuffmanSegmentFits(reader, position + 2, length - 2)) {
            return false;
        }
        if (length < 2) {
            return true;
        }
        position += static_cast<std::size_t>(length);
        if (marker == kStartOfScan) {
            position = reader.EndOfEntropyData(position);
        }
    }
    return true;
}

}  // namespace engine
