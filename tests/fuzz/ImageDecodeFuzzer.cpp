// Feeds arbitrary bytes to the image decoder. Besides not crashing, a decode must either fail
// with a reason or give a picture that is whole, within the limits, and that survives a PNG
// round trip unchanged.
#include "FuzzCheck.h"

#include "engine/store/Images.h"

#include <cstddef>
#include <cstdint>
#include <span>

using fuzz_check::Require;

namespace {

// Re-encoding is slow for big pictures and proves nothing more for them.
constexpr int kRoundTripMaxPixels = 128 * 128;

void CheckRoundTrip(const engine::Image& image) {
    std::vector<std::uint8_t> png;
    Require(engine::Images::EncodePng(image, png).Ok());
    engine::ReadResult<engine::Image> again = engine::Images::Decode(png);
    Require(again.Ok());
    Require(again.value.width == image.width && again.value.height == image.height);
    Require(again.value.pixels == image.pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ReadResult<engine::Image> decoded =
        engine::Images::Decode(std::span<const std::uint8_t>(data, size));
    if (!decoded.Ok()) {
        Require(!decoded.error.empty() && decoded.value.pixels.empty());
        return 0;
    }
    const engine::Image& image = decoded.value;
    Require(image.HasConsistentSize());
    Require(image.width <= engine::Images::kMaxSide && image.height <= engine::Images::kMaxSide);
    if (image.width * image.height <= kRoundTripMaxPixels) {
        CheckRoundTrip(image);
    }
    return 0;
}
