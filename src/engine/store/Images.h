#pragma once

#include "engine/store/FileResults.h"
#include "engine/store/Image.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

// PNG and JPEG decoding into RGBA8, PNG encoding. Files over kMaxFileBytes and pictures over
// kMaxSide pixels on a side are refused before any pixel is decoded, so a hostile or broken file
// costs neither memory nor a crash. Results carry their error text; the caller logs it.
class Images {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64ull * 1024 * 1024;
    static constexpr int kMaxSide = 8192;

    // Damaged when the bytes are not a PNG or JPEG picture, Refused when over a limit.
    static ReadResult<Image> Decode(std::span<const std::uint8_t> bytes);
    // As Decode, plus Missing when there is no file.
    static ReadResult<Image> Load(const std::filesystem::path& path);

    static WriteResult EncodePng(const Image& image, std::vector<std::uint8_t>& png);
    // Encodes and writes atomically, creating the folder when missing.
    static WriteResult SavePng(const std::filesystem::path& path, const Image& image);
};

}  // namespace engine
