#pragma once

#include <cstdint>
#include <span>

namespace engine {

// stb_image 2.27 (the version Debian ships) builds each JPEG Huffman table into fixed arrays of
// 256 symbols without checking the symbol count a file declares, so a crafted table writes past
// them. This walks the file's segments the way its decoder does and reports whether every
// Huffman table it would build fits. It looks at more than the decoder would (it skips junk the
// decoder stops at), never at less, so a file it passes cannot reach the overflow.
bool JpegHuffmanTablesFit(std::span<const std::uint8_t> bytes);

}  // namespace engine
