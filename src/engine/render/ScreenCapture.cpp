/*
 * Takes a picture from the RenderWorld's device and can save it as a PNG. The file variant calls
 * the image variant, so both share the device check and the size limit, and a failure at either
 * step returns false.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Images.h"

#include <algorithm>

namespace engine {

std::optional<Image> ScreenCapture::CaptureScreenshotAsImage(int superSize) {
    RenderWorld& world = RenderWorld::Get();
    if (!world.device()) {
        Log::Error("Screen capture needs the window backend; this run has no renderer");
        return std::nullopt;
    }
    // Sizes out of range are clamped, not refused: 0 captures at 1 and 20 at 8.
    return world.device()->Capture(world, std::clamp(superSize, 1, 8));
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file, int superSize) {
    std::optional<Image> image = CaptureScreenshotAsImage(superSize);
    if (!image) {
        return false;
    }
    WriteResult written = Images::SavePng(file, *image);
    if (!written.Ok()) {
        Log::Error("Screenshot '{}' was not written: {}", file.string(), written.error);
        return false;
    }
    Log::Info("Screenshot written to {}", file.string());
    return true;
}

}  // namespace engine
