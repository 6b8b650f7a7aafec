#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// stb_image 2.27 (the version Debian ships) trusts two things a crafted JPEG can break:
// - it builds each Huffman table into fixed arrays of 256 symbols without checking the symbol
//   count a file declares, so a crafted table writes past them;
// - it dequantises and decodes with whichever quantisation and Huffman table slots a frame and
//   a scan name, defined or not, so a file without its tables decodes from uninitialised
//   memory (and an undefined Huffman table indexes far outside its arrays).
// This walks the file's segments the way its decoder does and names the first such fault, or
// says nothing. It looks at more than the decoder would (it skips junk the decoder stops at),
// never at less, so a file it passes cannot reach either fault.
std::optional<std::string> JpegTableProblem(std::span<const std::uint8_t> bytes);

}  // namespace engine
