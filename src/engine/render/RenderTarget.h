#pragma once

#include <epoxy/gl.h>

namespace engine {

// An off-screen framebuffer: an RGBA8 colour texture and, when asked, a depth
// texture that later passes can sample.
class RenderTarget {
public:
    enum class Attachments { Color, ColorAndDepth, DepthOnly };

    explicit RenderTarget(Attachments attachments) : attachments_(attachments) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes the textures the given size (keeping them when they already are).
    void Resize(int width, int height);
    void Bind() const;

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint colorTexture() const { return color_; }
    GLuint depthTexture() const { return depth_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    void Release();

    Attachments attachments_;
    int width_ = 0;
    int height_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace engine
