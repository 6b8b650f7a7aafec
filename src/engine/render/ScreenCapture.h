#pragma once

#include "engine/store/Image.h"

#include <filesystem>
#include <optional>

namespace engine {

// Pictures of what the screen shows. Only a windowed run has pictures: in a
// headless run (no GPU device) capture logs an error and gives nothing.
class ScreenCapture {
public:
    // The last finished frame as RGBA8, top row first. A super-size above 1
    // draws the frame again at that multiple of the screen's size.
    static std::optional<Image> CaptureScreenshotAsImage(int superSize = 1);
    // The same picture written as a PNG file (the folder made when missing).
    static bool CaptureScreenshot(const std::filesystem::path& file, int superSize = 1);
};

}  // namespace engine
