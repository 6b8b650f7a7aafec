#include "engine/store/Images.h"

#include "engine/store/Files.h"
#include "engine/store/JpegTableCheck.h"

#include <fmt/format.h>

// stb is compiled here, once, with only the two formats the game reads. Its own dimension limit
// stays at its default: the side limit is applied to the header in Decode, so that an oversized
// picture is reported as refused rather than as damaged.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
// For an empty PNG data chunk stb 2.27 copies zero bytes to a null pointer, and in a damaged
// JPEG scan its bit count can go below zero, so that it shifts a 32-bit word by 33 (2.28 stops
// there). Both are harmless on every C library and CPU we build for (the shift count is masked
// and the damaged scan decodes to wrong pixels or fails), but the undefined-behaviour
// sanitizer of the fuzzing build stops on them; the exemption covers stb's own functions and
// those two checks only.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("nonnull-attribute", "shift-exponent"))), \
                             apply_to = function)
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

#include <cstring>
#include <memory>

namespace engine {
namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

void AppendToVector(void* context, void* data, int size) {
    auto* output = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    output->insert(output->end(), bytes, bytes + size);
}

// stb leaves the reason empty on some paths; fmt refuses a null string.
const char* FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason != nullptr && *reason != '\0' ? reason : "no reason given";
}

std::string SideError(int width, int height) {
    return fmt::format("the picture is {}x{} pixels, over the limit of {} on a side", width, height,
                       Images::kMaxSide);
}

}  // namespace

ReadResult<Image> Images::Decode(std::span<const std::uint8_t> bytes) {
    using Result = ReadResult<Image>;
    if (bytes.size() > kMaxFileBytes) {
        return Result::Failure(ReadStatus::Refused,
                               fmt::format("the picture is {} bytes, over the limit of {} MiB",
                                           bytes.size(), kMaxFileBytes / (1024 * 1024)));
    }
    if (std::optional<std::string> problem = JpegTableProblem(bytes)) {
        return Result::Failure(ReadStatus::Damaged, *problem);
    }
    int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        return Result::Failure(ReadStatus::Damaged,
                               fmt::format("not a PNG or JPEG picture ({})", FailureReason()));
    }
    if (width > kMaxSide || height > kMaxSide) {
        return Result::Failure(ReadStatus::Refused, SideError(width, height));
    }
    std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, Image::kChannels));
    if (!decoded) {
        return Result::Failure(ReadStatus::Damaged,
                               fmt::format("the picture cannot be decoded ({})", FailureReason()));
    }
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                        Image::kChannels);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size());
    return Result::Success(std::move(image));
}

ReadResult<Image> Images::Load(const std::filesystem::path& path) {
    ReadResult<std::vector<std::uint8_t>> bytes = Files::ReadBytes(path, kMaxFileBytes);
    if (!bytes.Ok()) {
        return ReadResult<Image>::Failure(bytes.status, bytes.error);
    }
    ReadResult<Image> image = Decode(bytes.value);
    if (!image.Ok()) {
        image.error = fmt::format("'{}': {}", path.string(), image.error);
    }
    return image;
}

WriteResult Images::EncodePng(const Image& image, std::vector<std::uint8_t>& png) {
    if (!image.HasConsistentSize()) {
        return WriteResult::Failure(
            fmt::format("cannot encode a {}x{} picture from {} bytes of pixels", image.width,
                        image.height, image.pixels.size()));
    }
    if (image.width > kMaxSide || image.height > kMaxSide) {
        return WriteResult::Failure(SideError(image.width, image.height));
    }
    std::vector<std::uint8_t> encoded;
    int written = stbi_write_png_to_func(AppendToVector, &encoded, image.width, image.height,
                                         Image::kChannels, image.pixels.data(),
                                         image.width * Image::kChannels);
    if (written == 0) {
        return WriteResult::Failure("the PNG encoder failed");
    }
    png = std::move(encoded);
    return WriteResult::Success();
}

WriteResult Images::SavePng(const std::filesystem::path& path, const Image& image) {
    std::vector<std::uint8_t> png;
    if (WriteResult encoded = EncodePng(image, png); !encoded.Ok()) {
        return WriteResult::Failure(fmt::format("'{}': {}", path.string(), encoded.error));
    }
    return Files::WriteBytes(path, png);
}

}  // namespace engine
