#pragma once

#include "engine/math/Vector.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/LightTiles.h"
#include "engine/render/PassSplit.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SurfacePrograms.h"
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
// cameras: the sun's shadow map around each camera, then opaque batches
// (instanced by mesh and material, nearest first), sky, transparent surfaces
// back to front, and the post-processing volume, at the quality settings'
// render scale. When no effect shows, the scene's own framebuffer is the
// finished picture, sparing a full-screen pass: at full size it is copied to
// the screen, at a reduced scale stretched onto it. The finished picture stays
// readable for screen capture until the next frame.
class RenderDevice {
public:
    static constexpr int kMaxLights = LightTiles::kMaxLights;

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
    // Triangles submitted last frame, shadow maps included: on a software
    // renderer each costs the submitting thread its vertex and setup work.
    int64_t trianglesLastFrame() const { return triangles_; }

private:
    struct CameraPass;

    // What every surface program of one camera pass is given.
    struct PassUniforms {
        Matrix4x4 viewProjection{1.0f};
        Vector3 cameraPosition{0.0f};
        Vector3 ambientSky{0.0f};
        Vector3 ambientGround{0.0f};
        Vector4 fogColor{0.0f};
        Vector4 fogParams{0.0f};
        // What the pass offers its surfaces: shadows, soft shadows, fog.
        uint32_t features = 0;
        Vector3 towardsSun{0.0f, 1.0f, 0.0f};
        Vector3 sunColor{0.0f};
        Matrix4x4 shadowMatrix{1.0f};
        float shadowStrength = 0.0f;
        Vector2 shadowTexel{1.0f};
        int lightCount = 0;
        Vector4 lightPositions[kMaxLights];
        Vector4 lightColors[kMaxLights];
        Vector4 lightSpots[kMaxLights];
    };

    void DrawScreen(RenderWorld& world, int width, int height);
    void DrawCamera(RenderWorld& world, Camera& camera, const RenderTarget& target, bool first);
    void DrawShadowMap(RenderWorld& world, Camera& camera, CameraPass& pass);
    void DrawSky(RenderWorld& world, const Camera& camera);
    // With a caster program every batch draws with it; without, each batch
    // draws with its material's surface program. With a split, the pass is
    // flushed where it says.
    void DrawBatches(const std::vector<DrawBatch>& batches, GlProgram* casterProgram,
                     PassSplit* split);
    // A run of the batch's instances, with the instance matrices from `firstInstance` on.
    void DrawInstances(const DrawBatch& batch, int firstInstance, int instances);
    static int64_t TrianglesOf(const std::vector<DrawBatch>& batches);
    // The batch's material, shaded without the lights or the shadow map where
    // they cannot reach it.
    void ApplyMaterial(const DrawBatch& batch);
    void GatherPassUniforms(RenderWorld& world, const Camera& camera, CameraPass& pass,
                            const RenderTarget& target);
    // The nearest lights in view, where they reach, and which of them reach
    // each tile of the target.
    void GatherLights(RenderWorld& world, const Camera& camera, const RenderTarget& target,
                      std::vector<LightTiles::Reach>& reaches);
    void UploadLightTiles();
    // The surface program for these features, in use and with this pass's uniforms.
    GlProgram& UseSurface(uint32_t features);
    void ApplyPassUniforms(GlProgram& program) const;
    // The screen-sized framebuffer holding the composed 3D picture; null when
    // it is the scene at a reduced render scale, still to be stretched.
    const RenderTarget* ComposeFinal(RenderWorld& world, const Camera* lastCamera, int width,
                                     int height);
    // The scene stretched to the given size with the interface over it, for capture.
    const RenderTarget& StretchSceneWithInterface(RenderWorld& world, int width, int height);
    // Copies or stretches the picture into the framebuffer (0: the screen), left bound.
    void Blit(const RenderTarget& picture, GLuint framebuffer, int width, int height,
              GLenum filter);
    // The interface overlay into the bound framebuffer.
    void DrawInterface(RenderWorld& world, int width, int height);
    void DrawPostProcess(RenderWorld& world, const Camera* lastCamera);
    void UploadInstances(const std::vector<Matrix4x4>& matrices);

    bool ready_ = false;
    std::string rendererName_;
    // Rasterizes on threads of its own once work is flushed: long passes are
    // flushed in parts (see PassSplit).
    bool softwareRasterizer_ = false;
    PassSplit opaqueSplit_;
    uint64_t frame_ = 0;
    int drawCalls_ = 0;
    int64_t triangles_ = 0;
    int maxAnisotropy_ = 1;
    GLuint instanceBuffer_ = 0;
    GLuint emptyVertexArray_ = 0;
    GLuint lightTileTexture_ = 0;
    glm::ivec2 lightTileTextureSize_{0, 0};
    LightTiles lightTiles_;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<CameraPass> pass_;
    SurfacePrograms surfaces_;
    PassUniforms passUniforms_;
    uint64_t passSerial_ = 0;
    // The visibility pass whose boxes the frame being rendered reuses; 0
    // outside Render (a capture measures anew).
    uint64_t measureSerial_ = 0;
    std::unique_ptr<GlProgram> shadow_;
    std::unique_ptr<GlProgram> sky_;
    std::unique_ptr<GlProgram> post_;
    std::unique_ptr<UiBatchRenderer> ui_;
    RenderTarget scene_{RenderTarget::Attachments::ColorAndDepth};
    RenderTarget final_{RenderTarget::Attachments::Color};
    RenderTarget shadowMap_{RenderTarget::Attachments::DepthOnly};
    // scene_ or final_: what the last frame's picture (with its interface) is
    // in; null when the scene was stretched onto the screen.
    const RenderTarget* finished_ = nullptr;
    Texture white_{1, 1, false};
};

}  // namespace engine
