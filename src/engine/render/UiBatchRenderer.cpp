/*
 * Draws the frame's interface triangles over whatever the bound framebuffer already holds. The
 * constructor sets up one shader program and one vertex array whose two buffers are refilled for
 * each frame that is drawn. DrawOverlay asks the UiOverlay service for the frame's data and hands
 * non-empty data to Draw, which sets the GL state, uploads all vertices and indices once, then
 * issues one draw call per non-empty batch. Creation, drawing and destruction all need the GL
 * context to be current.
 */
#include "engine/render/UiBatchRenderer.h"

#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr int kTextureUnit = 0;

// Maps screen pixels to clip space: on a 1280 pixel wide screen x = 0 becomes -1, 640 becomes 0
// and 1280 becomes 1. Y is not flipped, because both spaces grow upwards.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
precision mediump float;

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;

out vec4 fragColor;

void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

void SetScissor(const std::optional<Rect>& clip, Vector2 toViewport) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so that partly covered pixels stay visible: at a scale of 2, a clip from
    // 10.25 to 20.25 becomes 20 to 41, a width of 21.
    const auto x = static_cast<GLint>(std::floor(clip->xMin() * toViewport.x));
    const auto y = static_cast<GLint>(std::floor(clip->yMin() * toViewport.y));
    const auto right = static_cast<GLint>(std::ceil(clip->xMax() * toViewport.x));
    const auto top = static_cast<GLint>(std::ceil(clip->yMax() * toViewport.y));
    // GL rejects a negative width or height, so an inverted clip is clamped to an empty box that
    // draws nothing.
    glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
}

}  // namespace

UiBatchRenderer::UiBatchRenderer() {
    program_ = std::make_unique<GlProgram>("ui", kUiVertex, kUiFragment);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

UiBatchRenderer::~UiBatchRenderer() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

bool UiBatchRenderer::valid() const {
    return program_->valid();
}

int UiBatchRenderer::DrawOverlay(Vector2 screenSize, int viewportWidth, int viewportHeight,
                                 GpuCache& cache, uint64_t frame, const Texture& white) {
    const UiOverlay* overlay = Runtime::Current().FindService<UiOverlay>();
    if (overlay == nullptr || !overlay->source || !valid()) {
        return 0;
    }
    const UiDrawData* data = overlay->source(screenSize);
    if (data == nullptr || data->indices.empty()) {
        return 0;
    }
    return Draw(*data, screenSize, viewportWidth, viewportHeight, cache, frame, white);
}

void UiBatchRenderer::Upload(const UiDrawData& data) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(UiVertex)),
                 data.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STREAM_DRAW);
}

int UiBatchRenderer::Draw(const UiDrawData& data, Vector2 screenSize, int viewportWidth,
                          int viewportHeight, GpuCache& cache, uint64_t frame,
                          const Texture& white) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses its own factors so that an opaque target stays opaque: 0.5 over 1.0 gives 0.5 +
    // 0.5 = 1.0, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    program_->Set("uScreenSize", screenSize);
    program_->Set("uTexture", kTextureUnit);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindVertexArray(vertexArray_);
    // Must follow the vertex array bind, since Upload binds the index buffer into whichever array
    // is current.
    Upload(data);

    // Scissor boxes are in framebuffer pixels while clips are in screen pixels; a 1280 wide layout
    // in a 2560 wide viewport scales by 2.
    const Vector2 toViewport{static_cast<float>(viewportWidth) / screenSize.x,
                             static_cast<float>(viewportHeight) / screenSize.y};
    int drawCalls = 0;
    for (const UiBatch& batch : data.batches) {
        if (batch.indexCount == 0) {
            continue;
        }
        const Texture& texture = batch.texture ? *batch.texture : white;
        glBindTexture(GL_TEXTURE_2D, cache.Use(texture, 1, frame));
        SetScissor(batch.clip, toViewport);
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        ++drawCalls;
    }
    // A scissor left on would also crop later clears. Depth testing and face culling stay off, so
    // a later pass that needs them must enable them.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return drawCalls;
}

}  // namespace engine
