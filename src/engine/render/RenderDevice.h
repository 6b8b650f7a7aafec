#pragma once

#include "engine/math/Vector.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/store/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderWorld;
class UiBatchRenderer;
struct DrawBatch;

// The forward renderer over OpenGL 3.3 core. It needs a current GL context
// for its whole life (the window backend makes one) and draws a world's
// cameras: the sun's shadow map around each camera, then sky, opaque batches
// (instanced by mesh and material), transparent surfaces back to front, and
// the post-processing volume, at the quality settings' render scale. The
// finished picture stays readable for screen capture until the next frame.
class RenderDevice {
public:
    static constexpr int kMaxLights = 16;

    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // False (with the reason logged) when the context lacks what we need.
    bool ready() const { return ready_; }
    const std::string& rendererName() const { return rendererName_; }

    // Draws the frame at the world's screen size and shows it on the default framebuffer.
    void Render(RenderWorld& world);
    // The last finished frame, rows from the top down; super-size above 1
    // draws the world again at that multiple of the screen size first.
    std::optional<Image> Capture(RenderWorld& world, int superSize);

    int drawCallsLastFrame() const { return drawCalls_; }

private:
    struct CameraPass;

    void DrawScreen(RenderWorld& world, int width, int height);
    void DrawCamera(RenderWorld& world, Camera& camera, const RenderTarget& target, bool first);
    void DrawShadowMap(RenderWorld& world, Camera& camera, CameraPass& pass);
    void DrawSky(RenderWorld& world, const Camera& camera);
    void DrawBatches(const std::vector<DrawBatch>& batches, GlProgram& program, bool bindMaterials);
    void ApplyMaterial(const Material& material);
    void SetFrameUniforms(RenderWorld& world, const Camera& camera, const CameraPass& pass);
    void DrawPostProcess(RenderWorld& world, const Camera* lastCamera);
    void UploadInstances(const std::vector<Matrix4x4>& matrices);

    bool ready_ = false;
    std::string rendererName_;
    uint64_t frame_ = 0;
    int drawCalls_ = 0;
    int maxAnisotropy_ = 1;
    GLuint instanceBuffer_ = 0;
    GLuint emptyVertexArray_ = 0;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<GlProgram> surface_;
    std::unique_ptr<GlProgram> shadow_;
    std::unique_ptr<GlProgram> sky_;
    std::unique_ptr<GlProgram> post_;
    std::unique_ptr<UiBatchRenderer> ui_;
    RenderTarget scene_{RenderTarget::Attachments::ColorAndDepth};
    RenderTarget final_{RenderTarget::Attachments::Color};
    RenderTarget shadowMap_{RenderTarget::Attachments::DepthOnly};
    Texture white_{1, 1, false};
};

}  // namespace engine
