#include "engine/store/JpegTableCheck.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kDefineHuffmanTables = 0xC4;
constexpr std::uint8_t kDefineQuantisationTables = 0xDB;
// The frame kinds the decoder reads: baseline, extended and progressive.
constexpr std::uint8_t kFirstStartOfFrame = 0xC0;
constexpr std::uint8_t kLastStartOfFrame = 0xC2;
constexpr int kMaxSymbols = 256;
constexpr int kCodeLengths = 16;
constexpr int kQuantisationSlots = 4;
constexpr int kHuffmanSlots = 4;
constexpr int kQuantisationValues = 64;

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

// The Huffman tables defined so far, by class (DC, AC) and slot.
using HuffmanSlots = std::array<bool, 2 * kHuffmanSlots>;

// A segment holds tables back to back, each a class and slot byte, sixteen code-length counts
// and then as many symbols as the counts add up to. The decoder stops at a bad class or slot
// before building anything.
bool HuffmanSegmentFits(const ByteReader& reader, std::size_t position, int remaining,
                        HuffmanSlots& defined) {
    while (remaining > 0) {
        std::uint8_t classAndSlot = reader.At(position);
        if ((classAndSlot >> 4) > 1 || (classAndSlot & 15) >= kHuffmanSlots) {
            return true;
        }
        int symbols = 0;
        for (int length = 1; length <= kCodeLengths; ++length) {
            symbols += reader.At(position + static_cast<std::size_t>(length));
        }
        if (symbols > kMaxSymbols) {
            return false;
        }
        defined[static_cast<std::size_t>((classAndSlot >> 4) * kHuffmanSlots +
                                         (classAndSlot & 15))] = true;
        position += 1 + kCodeLengths + static_cast<std::size_t>(symbols);
        remaining -= 1 + kCodeLengths + symbols;
    }
    return true;
}

// A scan header: the component count, per component its id and its DC and AC table slots,
// then the first and last coefficient and the successive approximation bits. A scan of the
// first DC pass decodes with the DC tables, a scan of AC coefficients with the AC tables;
// either one that was never defined would be read from uninitialised memory.
bool ScanTablesDefined(const ByteReader& reader, std::size_t position,
                       const HuffmanSlots& defined) {
    const int components = reader.At(position);
    const std::size_t after = position + 1 + static_cast<std::size_t>(components) * 2;
    const int firstCoefficient = reader.At(after);
    const int lastCoefficient = reader.At(after + 1);
    const bool refinesDc = firstCoefficient == 0 && (reader.At(after + 2) >> 4) != 0;
    const bool usesDc = firstCoefficient == 0 && !refinesDc;
    const bool usesAc = lastCoefficient > 0;
    for (int i = 0; i < components; ++i) {
        const int slots = reader.At(position + 2 + static_cast<std::size_t>(i) * 2);
        const int dc = slots >> 4;
        const int ac = slots & 15;
        if ((usesDc && (dc >= kHuffmanSlots || !defined[static_cast<std::size_t>(dc)])) ||
            (usesAc &&
             (ac >= kHuffmanSlots || !defined[static_cast<std::size_t>(kHuffmanSlots + ac)]))) {
            return false;
        }
    }
    return true;
}

// Codes without a length field: the decoder stops at each of them (or at the end of the image).
bool StopsTheDecoder(std::uint8_t marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= kEndOfImage);
}

// Which quantisation slots the file has defined so far, and which its frame uses.
struct QuantisationSlots {
    std::array<bool, kQuantisationSlots> defined{};
    std::array<bool, kQuantisationSlots> used{};

    // A segment holds tables back to back, each a precision and slot byte and 64 values of one
    // or two bytes. The decoder stops at a bad precision or slot.
    void Define(const ByteReader& reader, std::size_t position, int remaining) {
        while (remaining > 0) {
            const std::uint8_t precisionAndSlot = reader.At(position);
            const int precision = precisionAndSlot >> 4;
            const int slot = precisionAndSlot & 15;
            if (precision > 1 || slot >= kQuantisationSlots) {
                return;
            }
            defined[static_cast<std::size_t>(slot)] = true;
            const int size = 1 + kQuantisationValues * (precision + 1);
            position += static_cast<std::size_t>(size);
            remaining -= size;
        }
    }

    // A frame header: precision, height, width, the component count and three bytes per
    // component, the last of them its quantisation slot.
    void Use(const ByteReader& reader, std::size_t position) {
        const int components = reader.At(position + 5);
        for (int i = 0; i < components; ++i) {
            const int slot = reader.At(position + 6 + static_cast<std::size_t>(i) * 3 + 2);
            if (slot < kQuantisationSlots) {
                used[static_cast<std::size_t>(slot)] = true;
            }
        }
    }

    bool AllUsedDefined() const {
        for (int slot = 0; slot < kQuantisationSlots; ++slot) {
            if (used[static_cast<std::size_t>(slot)] && !defined[static_cast<std::size_t>(slot)]) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

std::optional<std::string> JpegTableProblem(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    // The decoder only takes data that opens with a start-of-image marker, fill bytes allowed.
    if (reader.At(0) != kMarkerPrefix) {
        return std::nullopt;
    }
    std::size_t position = reader.NextMarker(0);
    if (reader.At(position) != kStartOfImage) {
        return std::nullopt;
    }
    ++position;
    QuantisationSlots quantisation;
    HuffmanSlots huffman{};
    while (position < reader.Size()) {
        position = reader.NextMarker(position);
        if (position >= reader.Size()) {
            return std::nullopt;
        }
        std::uint8_t marker = reader.At(position++);
        if (StopsTheDecoder(marker)) {
            return std::nullopt;
        }
        int length = reader.BigEndian16(position);
        if (marker == kDefineHuffmanTables &&
            !HuffmanSegmentFits(reader, position + 2, length - 2, huffman)) {
            return "the JPEG declares a Huffman table of more than 256 symbols";
        }
        if (marker == kDefineQuantisationTables) {
            quantisation.Define(reader, position + 2, length - 2);
        }
        if (marker >= kFirstStartOfFrame && marker <= kLastStartOfFrame) {
            quantisation.Use(reader, position + 2);
        }
        if (marker == kStartOfScan && !quantisation.AllUsedDefined()) {
            return "the JPEG uses a quantisation table it does not define";
        }
        if (marker == kStartOfScan && !ScanTablesDefined(reader, position + 2, huffman)) {
            return "the JPEG uses a Huffman table it does not define";
        }
        if (length < 2) {
            return std::nullopt;
        }
        position += static_cast<std::size_t>(length);
        if (marker == kStartOfScan) {
            position = reader.EndOfEntropyData(position);
        }
    }
    return std::nullopt;
}

}  // namespace engine
