/*
 * Builds the GL framebuffer behind a render target and the one or two textures attached to it.
 * Resize does the allocation, so a new target has no GL objects until its first call, and Bind
 * needs that call to have come before. Every GL call here needs a current context, including those
 * made by the destructor when there is something to delete.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

GLuint MakeTexture(GLint format, GLenum layout, GLenum type, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer allocates storage without filling it, so the contents are undefined until
    // something is cleared or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (color_ != 0) {
        glDeleteTextures(1, &color_);
    }
    if (depth_ != 0) {
        glDeleteTextures(1, &depth_);
    }
    // Zeroed handles make a second Release harmless and make Resize rebuild even at an unchanged
    // size.
    framebuffer_ = color_ = depth_ = 0;
}

void RenderTarget::Resize(int width, int height) {
    if (width == width_ && height == height_ && framebuffer_ != 0) {
        return;
    }
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    // A rebuild leaves the new framebuffer bound, while the early return above leaves the binding
    // alone, so call Bind before drawing either way.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (attachments_ != Attachments::DepthOnly) {
        color_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    if (attachments_ != Attachments::Color) {
        depth_ =
            MakeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    if (attachments_ == Attachments::DepthOnly) {
        const GLenum none = GL_NONE;
        // Without a colour attachment, OpenGL 3.3 counts the framebuffer as complete only if no
        // colour buffer is drawn to or read from. Both settings belong to the framebuffer, so
        // setting them once here is enough.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        // Sampled with comparison, so the shader gets filtered shadow tests.
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render target {}x{} is incomplete", width, height);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

}  // namespace engine
