// Writes a handful of small, valid pictures (colour and grey, PNG and JPEG) into a folder, as
// the starting corpus of the image fuzzer.
#include "engine/store/Files.h"
#include "engine/store/Images.h"

#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Callback for the stb writers. They may deliver one picture in several pieces, so the bytes are
// added to the vector behind context and do not replace what is there.
void Append(void* context, void* data, int size) {
    auto* output = static_cast<std::vector<std::uint8_t>*>(context);
    output->insert(output->end(), static_cast<std::uint8_t*>(data),
                   static_cast<std::uint8_t*>(data) + size);
}

std::vector<std::uint8_t> Pattern(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height * channels; ++i) {
        // The cast keeps the low eight bits: i = 10 gives 370 ^ 2 = 368, stored as 112.
        pixels.push_back(static_cast<std::uint8_t>((i * 37) ^ (i / 5)));
    }
    return pixels;
}

bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    engine::WriteResult written = engine::Files::WriteBytes(file, bytes);
    if (!written.Ok()) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
    }
    return written.Ok();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: make_image_seeds FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = arguments[1];
    bool ok = true;
    // Grey, grey with alpha, RGB and RGBA; the JPEG writer ignores the alpha channel.
    for (int channels : {1, 2, 3, 4}) {
        std::vector<std::uint8_t> pixels = Pattern(12, 9, channels);
        std::vector<std::uint8_t> png;
        std::vector<std::uint8_t> jpeg;
        // Rows are tightly packed, so the stride is the width times the channels.
        stbi_write_png_to_func(Append, &png, 12, 9, channels, pixels.data(), 12 * channels);
        stbi_write_jpg_to_func(Append, &jpeg, 12, 9, channels, pixels.data(), 80);
        // Write stands before the && so that a file is still attempted after an earlier one
        // failed, while ok remembers the failure for the exit code.
        ok = Write(folder / ("seed-" + std::to_string(channels) + ".png"), png) && ok;
        ok = Write(folder / ("seed-" + std::to_string(channels) + ".jpg"), jpeg) && ok;
    }
    return ok ? 0 : 1;
}
