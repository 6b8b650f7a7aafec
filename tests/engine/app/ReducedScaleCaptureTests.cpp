// At a reduced render scale the scene goes onto the screen stretched, with the
// interface drawn over it there; a capture must still hold the whole screen,
// interface included. These tests need a display and run in a virtual one.

#include "engine/app/WindowBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/UiBatchRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Color32;
using engine::Vector2;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kBadge = 40.0f;

// A white square in the top-left corner, in screen pixels from the bottom-left.
engine::UiDrawData Badge() {
    engine::UiDrawData data;
    const Color32 white{255, 255, 255, 255};
    const float top = static_cast<float>(kHeight);
    data.vertices = {{{0.0f, top - kBadge}, {0.0f, 0.0f}, white},
                     {{kBadge, top - kBadge}, {1.0f, 0.0f}, white},
                     {{kBadge, top}, {1.0f, 1.0f}, white},
                     {{0.0f, top}, {0.0f, 1.0f}, white}};
    data.indices = {0, 1, 2, 0, 2, 3};
    data.batches = {{nullptr, std::nullopt, 0, 6}};
    return data;
}

const uint8_t* PixelAt(const engine::Image& image, int x, int y) {
    return &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                          static_cast<size_t>(x)) *
                         engine::Image::kChannels];
}

class ReducedRenderScale : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display";
        }
        ASSERT_TRUE(window_.Open({kWidth, kHeight, false, "Reduced scale capture"}))
            << window_.error();
        window_.Attach(runtime_);
        attached_ = true;
        engine::RenderWorld::Get().quality().renderScale = 0.5f;
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
        runtime_.Service<engine::UiOverlay>().source = [this](Vector2) { return &badge_; };
        runtime_.RunFrame(1.0 / 60.0);
        window_.Present();
    }

    void TearDown() override {
        if (attached_) {
            window_.Detach(runtime_);
        }
    }

    engine::WindowBackend window_;
    engine::Runtime runtime_;
    engine::UiDrawData badge_ = Badge();
    bool attached_ = false;
};

TEST_F(ReducedRenderScale, ACaptureHoldsTheWholeScreenWithTheInterfaceOverTheScene) {
    for (int superSize : {1, 2}) {
        const auto image = engine::ScreenCapture::CaptureScreenshotAsImage(superSize);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, kWidth * superSize);
        EXPECT_EQ(image->height, kHeight * superSize);
        // Rows run from the top: the badge's corner is white, the far corner the scene's red.
        const uint8_t* badge = PixelAt(*image, 5 * superSize, 5 * superSize);
        EXPECT_GT(badge[1], 200) << "super size " << superSize;
        const uint8_t* scene = PixelAt(*image, image->width - 5, image->height - 5);
        EXPECT_GT(scene[0], 200) << "super size " << superSize;
        EXPECT_LT(scene[1], 50) << "super size " << superSize;
    }
}

}  // namespace
