#pragma once

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GlProgram;
class GpuCache;
class Texture;

// One corner of an interface triangle, in screen pixels from the bottom-left.
struct UiVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color;
};

// A run of triangles drawn with one texture (null: plain colour) and one
// optional clip rectangle in screen pixels.
struct UiBatch {
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// The interface triangles of one frame, back to front.
struct UiDrawData {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
};

// Where the renderer finds the interface to draw over the 3D frame. The
// interface module sets `source`; it hands back the frame's triangles, laid
// out for the screen size it is given, or null when nothing is to be drawn.
class UiOverlay : public RuntimeService {
public:
    std::function<const UiDrawData*(Vector2 screenSize)> source;
};

// Draws the interface overlay with alpha blending into the bound framebuffer,
// batch by batch, in the order given.
class UiBatchRenderer {
public:
    UiBatchRenderer();
    ~UiBatchRenderer();
    UiBatchRenderer(const UiBatchRenderer&) = delete;
    UiBatchRenderer& operator=(const UiBatchRenderer&) = delete;

    bool valid() const;

    // Draws the current world's overlay, laid out at `screenSize`, over a
    // viewport of the given pixels (larger for super-sized captures). Returns
    // the number of draw calls made.
    int DrawOverlay(Vector2 screenSize, int viewportWidth, int viewportHeight, GpuCache& cache,
                    uint64_t frame, const Texture& white);

private:
    int Draw(const UiDrawData& data, Vector2 screenSize, int viewportWidth, int viewportHeight,
             GpuCache& cache, uint64_t frame, const Texture& white);
    void Upload(const UiDrawData& data);

    std::unique_ptr<GlProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

}  // namespace engine
