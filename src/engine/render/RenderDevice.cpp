/*
 * Draws the world's cameras, sky, shadows, effects and interface with OpenGL. Render calls
 * DrawScreen, which runs DrawCamera for each camera and lets ComposeFinal pick the finished
 * picture, and then copies the result to the window. Within a camera the order is fixed: the
 * shadow map, then the pass uniforms and light reaches, then the draw list that depends on them,
 * then opaque surfaces, sky and transparent ones. One instance buffer, one CameraPass and one
 * PassUniforms serve all passes in turn, so each pass must finish its draws before the next
 * refills them. Capture reads back the last picture or runs DrawScreen again at a larger size.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/LightBudget.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SurfaceFeatures.h"
#include "engine/render/UiBatchRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The surface programs and the post program number their units separately and overlap on 0 and 1.
// That works because DrawCamera and ApplyMaterial bind their textures again after a post pass has
// used those units.
constexpr int kMainTexUnit = 0;
constexpr int kShadowUnit = 1;
constexpr int kLightTileUnit = 2;
constexpr int kSceneUnit = 0;
constexpr int kDepthUnit = 1;
// Sensor height of the thin-lens model, in metres (a full-frame camera).
constexpr float kSensorHeight = 0.024f;
constexpr float kMaxBlurTexels = 10.0f;

// Looks for the name anywhere in the string, since drivers add further details around it. The
// answer decides whether the opaque pass is split by flushes.
bool IsSoftwareRasterizer(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (renderer.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Whether a batch is shaded exactly as the one before it.
bool SharesSurface(const DrawBatch& batch, const DrawBatch* previous) {
    // Materials and property blocks are compared by address, so two equal but separate materials
    // still count as a change. Without a previous batch the answer is false, which makes the first
    // batch apply its material.
    return previous && batch.material == previous->material &&
           batch.properties == previous->properties &&
           batch.inLightReach == previous->inLightReach &&
           batch.receivesShadows == previous->receivesShadows;
}

// The batch's colour of that name: its renderer's override, else its material's.
Color ColorOf(const DrawBatch& batch, std::string_view property, Color fallback) {
    return batch.properties ? batch.properties->ColorOf(*batch.material, property, fallback)
                            : batch.material->GetColor(property, fallback);
}

Vector3 Rgb(Color color, float scale = 1.0f) {
    return Vector3(color.r, color.g, color.b) * scale;
}

// A display colour (as settings are picked) in the linear light lit surfaces
// are shaded in: the square, which the surface shader's curve undoes.
Vector3 LinearRgb(Color color) {
    // Half brightness, 0.5, becomes 0.25.
    const Vector3 display = Rgb(color);
    return display * display;
}

// The mode as the number handed to the shader in uFogParams.x; zero also switches the fog feature
// off in GatherPassUniforms. The last return covers a value outside the enum.
int FogModeUniform(const RenderSettings& settings) {
    if (!settings.fog) {
        return 0;
    }
    switch (settings.fogMode) {
        case FogMode::Linear:
            return 1;
        case FogMode::Exponential:
            return 2;
        case FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

// Blended surfaces are still tested against depth but do not write it, so one of them cannot hide
// another drawn after it. The depth mask also governs glClear, so a pass must end with opaque
// blending before the next clears its depth.
void SetBlending(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Both modes scale the new colour by its alpha. Additive keeps the whole of what lies behind,
    // while the other keeps one minus alpha of it: at alpha 0.25, three quarters.
    glBlendFunc(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// What one camera's passes share: the sun's shadow transform and what it draws.
// Kept from camera to camera and frame to frame, so that its lists keep
// their storage instead of growing anew every time.
struct RenderDevice::CameraPass {
    Matrix4x4 shadowMatrix{1.0f};
    bool shadowsOn = false;
    DrawList casters;
    DrawList visible;
    PassReach reach;

    // Leaves the two draw lists alone: each is drawn only after a Collect in the same pass. An
    // empty shadow volume and shadowsOn at false are what a camera without a shadow map keeps.
    void Reset() {
        shadowMatrix = Matrix4x4(1.0f);
        shadowsOn = false;
        reach.lights.clear();
        reach.shadowVolume.reset();
    }
};

// Needs a current GL context. On an early return ready_ stays false, and Render and Capture then
// decline to work.
RenderDevice::RenderDevice() {
    const int version = epoxy_gl_version();
    rendererName_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareRasterizer_ = IsSoftwareRasterizer(rendererName_);
    // The version arrives as ten times the major plus the minor number, so 33 means 3.3.
    if (version < 33) {
        Log::Error("OpenGL 3.3 is needed; this context offers {}.{} ({})", version / 10,
                   version % 10, rendererName_);
        return;
    }
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        float maximum = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
        maxAnisotropy_ = static_cast<int>(maximum);
    }
    glGenBuffers(1, &instanceBuffer_);
    // A core profile refuses to draw without a vertex array bound, even when the vertices come
    // from their number alone, as for the sky and the post pass.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenTextures(1, &lightTileTexture_);
    glBindTexture(GL_TEXTURE_2D, lightTileTexture_);
    // Integer textures are complete only without filtering or mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Takes the instance buffer's name, so it has to come after glGenBuffers.
    cache_ = std::make_unique<GpuCache>(instanceBuffer_);
    pass_ = std::make_unique<CameraPass>();
    using namespace shader_sources;
    shadow_ = std::make_unique<GlProgram>("shadow", kShadowVertex, kShadowFragment);
    sky_ = std::make_unique<GlProgram>("sky", kSkyVertex, kSkyFragment);
    post_ = std::make_unique<GlProgram>("post", kFullScreenVertex, kPostFragment);
    ui_ = std::make_unique<UiBatchRenderer>();
    white_.SetPixels({Color32{255, 255, 255, 255}});
    // The commonest surface stands for all: if it builds, the others do too.
    const bool surfaceBuilds = surfaces_.Get(kSurfaceLit | kSurfaceShadows).program.valid();
    ready_ = surfaceBuilds && shadow_->valid() && sky_->valid() && post_->valid();
    if (ready_) {
        Log::Info("Renderer ready on {} (OpenGL {}.{})", rendererName_, version / 10, version % 10);
    }
}

// The context must still be current. The cache was given the instance buffer, so it goes before
// that buffer is deleted. The test skips names that were never generated because the constructor
// returned early.
RenderDevice::~RenderDevice() {
    cache_.reset();
    if (instanceBuffer_ != 0) {
        glDeleteBuffers(1, &instanceBuffer_);
        glDeleteVertexArrays(1, &emptyVertexArray_);
        glDeleteTextures(1, &lightTileTexture_);
    }
}

void RenderDevice::Render(RenderWorld& world) {
    if (!ready_) {
        return;
    }
    // Stamps what the cache uses during this frame for ReleaseUnused at the end. It is also how
    // Capture knows that something has been drawn.
    ++frame_;
    drawCalls_ = 0;
    triangles_ = 0;
    const int width = world.screenWidth();
    const int height = world.screenHeight();
    // The world has not moved since its visibility pass: its boxes stand.
    measureSerial_ = world.measureSerial();
    DrawScreen(world, width, height);
    // The serial holds for this call only: a later Capture may redraw after objects have moved,
    // and must not pass on boxes measured for this frame.
    measureSerial_ = 0;
    // A finished picture already has the screen's size and the interface in it, so it is copied
    // pixel for pixel. Framebuffer 0 is the window.
    if (finished_) {
        Blit(*finished_, 0, width, height, GL_NEAREST);
    } else {
        // A picture at a reduced render scale goes onto the screen stretched,
        // with the interface drawn over it there: a full-size copy of its own
        // is made only when it is captured.
        Blit(scene_, 0, width, height, GL_LINEAR);
        DrawInterface(world, width, height);
    }
    cache_->ReleaseUnused(frame_);
}

// Leaves the destination bound for reading and drawing, which callers rely on when they draw the
// interface straight after.
void RenderDevice::Blit(const RenderTarget& picture, GLuint framebuffer, int width, int height,
                        GLenum filter) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderDevice::DrawScreen(RenderWorld& world, int width, int height) {
    const float scale = std::clamp(world.quality().renderScale, 0.1f, 2.0f);
    // A 1920x1080 screen at scale 0.75 is drawn at 1440x810. The lower limit of one keeps a tiny
    // or minimised window from asking for a target without pixels.
    scene_.Resize(std::max(1, static_cast<int>(std::lround(width * scale))),
                  std::max(1, static_cast<int>(std::lround(height * scale))));
    // Doubles as the test for the first camera on the screen. Cameras with a target texture do not
    // count towards it, and each of them is treated as the first on its own target.
    Camera* lastScreenCamera = nullptr;
    for (Camera* camera : world.CamerasByDepth()) {
        if (camera->targetTexture()) {
            DrawCamera(world, *camera, cache_->TargetFor(*camera->targetTexture()), true);
        } else {
            DrawCamera(world, *camera, scene_, lastScreenCamera == nullptr);
            lastScreenCamera = camera;
        }
    }
    // Nothing has touched the scene target in this frame, so it would still show an older picture.
    if (!lastScreenCamera) {
        scene_.Bind();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Null here means that the scene has another size than the picture and still lacks the
    // interface. Render and Capture each deal with that case in their own way.
    finished_ = ComposeFinal(world, lastScreenCamera, width, height);
    if (finished_) {
        finished_->Bind();
        DrawInterface(world, width, height);
    }
}

void RenderDevice::DrawInterface(RenderWorld& world, int width, int height) {
    // The interface is given the screen's own size next to the size of the picture in pixels. They
    // differ in an enlarged capture: at twice the size a 1920x1080 screen goes into 3840x2160
    // pixels.
    const Vector2 screen(static_cast<float>(world.screenWidth()),
                         static_cast<float>(world.screenHeight()));
    drawCalls_ += ui_->DrawOverlay(screen, width, height, *cache_, frame_, white_);
}

// Effects win: they read the scene at any size and write a full-size picture. Without them the
// scene itself will do if its size fits, and otherwise the result is null. A screen without a
// camera gets no effects, since DrawPostProcess reads the camera's clip planes.
const RenderTarget* RenderDevice::ComposeFinal(RenderWorld& world, const Camera* lastCamera,
                                               int width, int height) {
    const PostProcessVolume* volume = lastCamera ? world.activeVolume() : nullptr;
    if (volume && volume->changesThePicture()) {
        final_.Resize(width, height);
        DrawPostProcess(world, lastCamera);
        return &final_;
    }
    if (scene_.width() == width && scene_.height() == height) {
        return &scene_;
    }
    return nullptr;
}

// Meant for when finished_ is null: final_ then holds nothing of the current frame and can be
// overwritten. Blit leaves final_ bound, so the interface lands on top of the stretched scene.
const RenderTarget& RenderDevice::StretchSceneWithInterface(RenderWorld& world, int width,
                                                            int height) {
    final_.Resize(width, height);
    Blit(scene_, final_.framebuffer(), width, height, GL_LINEAR);
    DrawInterface(world, width, height);
    return final_;
}

void RenderDevice::DrawCamera(RenderWorld& world, Camera& camera, const RenderTarget& target,
                              bool first) {
    CameraPass& pass = *pass_;
    pass.Reset();
    // Comes before the target is bound, because it binds the shadow map's framebuffer instead.
    DrawShadowMap(world, camera, pass);
    target.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear skips the depth buffer while depth writes are off.
    glDepthMask(GL_TRUE);
    const Color background = camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, 1.0f);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::DepthOnly:
            // The first camera on a target also clears the colour, or the previous frame would
            // show through. Later ones keep the picture and draw over it whatever its depth was.
            glClear(first ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the depth as well, so surfaces of earlier cameras can hide this camera's.
        case CameraClearFlags::Nothing:
            break;
    }
    // Has to precede Collect, which takes the light reaches filled in here along with the shadow
    // volume from DrawShadowMap.
    GatherPassUniforms(world, camera, pass, target);
    pass.visible.Collect(world.renderers(), camera, camera.frustum(), DrawList::Pass::Main,
                         pass.reach, measureSerial_);
    // Overwrites the instances of the shadow pass, whose draws have all been issued by now.
    UploadInstances(pass.visible.matrices());
    cache_->UploadMerged(pass.visible.merged().vertices(), pass.visible.merged().indices());
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, pass.shadowsOn ? shadowMap_.depthTexture() : 0);
    UploadLightTiles();
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    opaqueSplit_.Begin(TrianglesOf(pass.visible.opaque()), softwareRasterizer_);
    DrawBatches(pass.visible.opaque(), nullptr, &opaqueSplit_);
    // After the opaque surfaces, so the sky is shaded only where it shows.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(world, camera);
    }
    // Blended surfaces need everything behind them, the sky included, to be in the picture
    // already.
    DrawBatches(pass.visible.transparent(), nullptr, nullptr);
    // Turns depth writes back on and blending off for whatever is drawn next.
    SetBlending(BlendMode::Opaque);
}

void RenderDevice::DrawShadowMap(RenderWorld& world, Camera& camera, CameraPass& pass) {
    const Light* sun = world.sun();
    const QualitySettings& quality = world.quality();
    // Returning here leaves shadowsOn false and the shadow volume empty, and GatherPassUniforms
    // then asks for surface programs without shadows.
    if (!sun || sun->shadows == LightShadows::None || quality.shadowResolution <= 0) {
        return;
    }
    // A square around the stretch of view nearest the camera, snapped to whole
    // texels so that shadow edges stay still while the camera moves.
    const float radius = quality.shadowDistance * 0.5f;
    const int resolution = quality.shadowResolution;
    const Quaternion sunRotation = sun->transform().rotation();
    const Matrix4x4 sunToWorld = glm::mat4_cast(sunRotation);
    // A pure rotation, so the transpose is its inverse.
    const Matrix4x4 worldToSun = glm::transpose(sunToWorld);
    Vector3 center = camera.transform().position() + camera.transform().forward() * radius;
    Vector3 centerInSun = Vector3(worldToSun * Vector4(center, 1.0f));
    // With a shadow distance of 60 and 1024 texels, the radius is 30, the square is 60 units wide
    // and a texel covers 60 / 1024, about 0.059 units.
    const float texel = radius * 2.0f / static_cast<float>(resolution);
    // Done in the sun's space, where the axes run along the map's rows and columns. Snapping in
    // world space would not line up with the texels.
    centerInSun = glm::floor(centerInSun / texel) * texel;
    const float depthReach = radius * 4.0f;
    // The eye stands half the depth reach behind the centre. With a radius of 30 the reach is 120,
    // so casters up to 60 units before or behind the centre are inside the volume.
    const Vector3 eye = Vector3(sunToWorld * Vector4(centerInSun, 1.0f)) -
                        sun->transform().forward() * depthReach * 0.5f;
    const Matrix4x4 view = glm::inverse(glm::translate(Matrix4x4(1.0f), eye) * sunToWorld);
    const Matrix4x4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, depthReach);
    const Matrix4x4 lightViewProjection = projection * view;

    // Culled by the sun's volume but still given the camera, because renderers choose their mesh
    // by camera. The reach is empty: light and received shadows do not matter to a caster.
    pass.casters.Collect(world.renderers(), camera,
                         Frustum::FromViewProjection(lightViewProjection), DrawList::Pass::Shadow,
                         {}, measureSerial_);
    shadowMap_.Resize(resolution, resolution);
    shadowMap_.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // A surface casts from the faces the cameras see of it; the faces turned
    // away from the sun lie behind those in the map and would only cost the
    // rasterizer their triangles.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more so on faces at a slant to it. Otherwise lit
    // surfaces would shadow themselves in stripes where a texel spans a range of depths.
    glPolygonOffset(1.5f, 2.0f);
    UploadInstances(pass.casters.matrices());
    cache_->UploadMerged(pass.casters.merged().vertices(), pass.casters.merged().indices());
    shadow_->Use();
    shadow_->Set("uViewProjection", lightViewProjection);
    DrawBatches(pass.casters.opaque(), shadow_.get(), nullptr);
    // Left on, it would shift the depth of the camera's own surfaces too.
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Maps clip coordinates from -1..1 to the 0..1 of texture and depth lookups. The scale applies
    // first, so -1 goes to -0.5 and then to 0. An orthographic projection keeps w at one, so no
    // divide is needed in between.
    const Matrix4x4 toTextureSpace =
        glm::translate(Matrix4x4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4x4(1.0f), Vector3(0.5f));
    pass.shadowMatrix = toTextureSpace * lightViewProjection;
    pass.shadowsOn = true;
    // Lets the main pass tell which batches the map reaches; ApplyMaterial drops the shadow
    // features from the others.
    pass.reach.shadowVolume = Frustum::FromViewProjection(lightViewProjection);
}

void RenderDevice::DrawSky(RenderWorld& world, const Camera& camera) {
    const RenderSettings& settings = world.settings();
    const Light* sun = world.sun();
    // The sky lies on the far plane: it passes the depth test only where
    // nothing was drawn.
    glEnable(GL_DEPTH_TEST);
    // Cleared depth equals the far plane's, so a strict less-than test would reject the whole sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The covering triangle's winding need not match that of the meshes. ApplyMaterial sets
    // culling again for the next batch.
    glDisable(GL_CULL_FACE);
    sky_->Use();
    sky_->Set("uClipToWorld", glm::inverse(camera.viewProjectionMatrix()));
    sky_->Set("uZenith", settings.skyZenithColor);
    sky_->Set("uHorizon", settings.skyHorizonColor);
    sky_->Set("uGround", settings.skyGroundColor);
    // A light shines along its forward axis, so the way to it is the opposite. Without a sun the
    // direction is merely a valid unit vector, as its colour is black.
    sky_->Set("uTowardsSun", sun ? -sun->transform().forward() : Vectors::up);
    sky_->Set("uSunColor", sun ? Rgb(sun->color, sun->intensity) : Vector3(0.0f));
    sky_->Set("uSunDisc", settings.sunDiscSize);
    sky_->Set("uHills", Vector4(Rgb(settings.horizonHillColor), settings.horizonHillHeight));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

void RenderDevice::GatherPassUniforms(RenderWorld& world, const Camera& camera, CameraPass& pass,
                                      const RenderTarget& target) {
    // Marks the uniforms held by all surface programs as out of date; UseSurface compares against
    // this number.
    ++passSerial_;
    const RenderSettings& settings = world.settings();
    PassUniforms& uniforms = passUniforms_;
    uniforms.viewProjection = camera.viewProjectionMatrix();
    uniforms.cameraPosition = camera.transform().position();
    uniforms.ambientSky = LinearRgb(settings.ambientSkyColor);
    uniforms.ambientGround = LinearRgb(settings.ambientGroundColor);
    // Fog and sun colours are passed on as they were set, whereas the two ambient colours are
    // squared by LinearRgb.
    uniforms.fogColor = Vector4(Rgb(settings.fogColor), 1.0f);
    uniforms.fogParams = Vector4(static_cast<float>(FogModeUniform(settings)), settings.fogDensity,
                                 settings.fogStartDistance, settings.fogEndDistance);
    const Light* sun = world.sun();
    uniforms.towardsSun = sun ? -sun->transform().forward() : Vectors::up;
    uniforms.sunColor = sun ? Rgb(sun->color, sun->intensity) : Vector3(0.0f);
    uniforms.shadowMatrix = pass.shadowMatrix;
    uniforms.shadowStrength = sun ? sun->shadowStrength : 0.0f;
    // The shadow map may never have been sized when shadows are off, hence the guard against
    // dividing by zero.
    uniforms.shadowTexel = Vector2(1.0f / static_cast<float>(std::max(shadowMap_.width(), 1)));
    // Sets lightCount, which the features below read, and the reaches that DrawCamera hands to
    // Collect.
    GatherLights(world, camera, target, pass.reach.lights);
    uniforms.features = PassSurfaceFeatures(pass.shadowsOn, sun ? sun->shadows : LightShadows::None,
                                            world.quality().softShadows, uniforms.lightCount > 0,
                                            FogModeUniform(settings) != 0);
}

void RenderDevice::GatherLights(RenderWorld& world, const Camera& camera,
                                const RenderTarget& target,
                                std::vector<LightTiles::Reach>& reaches) {
    // The most important, then the nearest, point and spot lights whose reach
    // the camera can see.
    const Frustum frustum = camera.frustum();
    const Vector3 eye = camera.transform().position();
    std::vector<const Light*> nearby;
    for (const Light* light : world.lights()) {
        // Tests the cube around the light's sphere of reach, whose side is twice the range.
        // Directional lights are left out, as they have no range to test and the sun has uniforms
        // of its own.
        if (light->type != LightType::Directional &&
            frustum.Intersects(
                Bounds(light->transform().position(), Vector3(light->range * 2.0f)))) {
            nearby.push_back(light);
        }
    }
    // The loop below has no limit of its own and relies on this to cut the list to kMaxLights.
    LightBudget::Rank(nearby, eye, static_cast<size_t>(kMaxLights));
    PassUniforms& uniforms = passUniforms_;
    reaches.clear();
    for (size_t i = 0; i < nearby.size(); ++i) {
        const Light& light = *nearby[i];
        const bool spot = light.type == LightType::Spot;
        // The spot angle spans the whole cone. At 60 degrees the half angle is 30, so the outer
        // cosine is about 0.866; the inner cone ends at 24 degrees, with a cosine of about 0.914,
        // and the light fades between the two.
        const float halfAngle = glm::radians(light.spotAngle * 0.5f);
        // Point lights get a cone wider than any direction.
        const float cosOuter = spot ? std::cos(halfAngle) : -2.0f;
        // A cosine never goes below -1, so with -1.5 and -2 each direction lies inside a point
        // light's inner cone.
        const float cosInner = spot ? std::cos(halfAngle * 0.8f) : -1.5f;
        uniforms.lightPositions[i] =
            Vector4(light.transform().position(), std::max(light.range, 1e-3f));
        uniforms.lightColors[i] = Vector4(Rgb(light.color, light.intensity), cosInner);
        uniforms.lightSpots[i] = Vector4(light.transform().forward(), cosOuter);
        // Pushed in the order of the uniform arrays, so that light i means the same in the tile
        // grid and in the shader. The floor on the range is the same in both places, so they agree
        // on how far a light reaches.
        reaches.push_back({light.transform().position(), std::max(light.range, 1e-3f)});
    }
    uniforms.lightCount = static_cast<int>(nearby.size());
    // Built for the target's own pixels, so it has to be redone for each camera.
    lightTiles_.Build(camera.viewProjectionMatrix(), target.width(), target.height(), reaches);
}

void RenderDevice::UploadLightTiles() {
    glActiveTexture(GL_TEXTURE0 + kLightTileUnit);
    glBindTexture(GL_TEXTURE_2D, lightTileTexture_);
    // Rows of 16-bit masks need not be a multiple of four bytes: 15 columns take 30. At the
    // default alignment of 4, GL would step 32 bytes per row and skew the grid.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    const int columns = lightTiles_.columns();
    const int rows = lightTiles_.rows();
    // The grid keeps its size from frame to frame; only a resize reallocates it.
    if (columns != lightTileTextureSize_.x || rows != lightTileTextureSize_.y) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R16UI, columns, rows, 0, GL_RED_INTEGER,
                     GL_UNSIGNED_SHORT, lightTiles_.masks().data());
        lightTileTextureSize_ = {columns, rows};
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, columns, rows, GL_RED_INTEGER, GL_UNSIGNED_SHORT,
                        lightTiles_.masks().data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Back to unit 0, so that later texture calls do not replace the light tiles.
    glActiveTexture(GL_TEXTURE0);
}

// Uniform values stay with their program, so the pass values are written once per program and
// pass, the first time it is used. Switching back to it later in the pass costs only the Use.
GlProgram& RenderDevice::UseSurface(uint32_t features) {
    SurfaceProgram& surface = surfaces_.Get(features);
    surface.program.Use();
    if (surface.uniformsPass != passSerial_) {
        ApplyPassUniforms(surface.program);
        surface.uniformsPass = passSerial_;
    }
    return surface.program;
}

void RenderDevice::ApplyPassUniforms(GlProgram& program) const {
    const PassUniforms& uniforms = passUniforms_;
    program.Set("uViewProjection", uniforms.viewProjection);
    program.Set("uCameraPosition", uniforms.cameraPosition);
    program.Set("uMainTex", kMainTexUnit);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uAmbientSky", uniforms.ambientSky);
    program.Set("uAmbientGround", uniforms.ambientGround);
    program.Set("uFogColor", uniforms.fogColor);
    program.Set("uFogParams", uniforms.fogParams);
    program.Set("uTowardsSun", uniforms.towardsSun);
    program.Set("uSunColor", uniforms.sunColor);
    program.Set("uShadowMatrix", uniforms.shadowMatrix);
    program.Set("uShadowStrength", uniforms.shadowStrength);
    program.Set("uShadowTexel", uniforms.shadowTexel);
    program.Set("uLightTiles", kLightTileUnit);
    program.Set("uLightTileSize", static_cast<float>(LightTiles::kTilePixels));
    // Only the first lightCount entries are written, and the rest keep older values. With no
    // lights the pass also lacks the light feature.
    if (uniforms.lightCount > 0) {
        program.SetArray("uLightPosition", uniforms.lightPositions, uniforms.lightCount);
        program.SetArray("uLightColor", uniforms.lightColors, uniforms.lightCount);
        program.SetArray("uLightSpot", uniforms.lightSpots, uniforms.lightCount);
    }
}

// Selects the program and sets all the state that batches sharing a surface have in common. A
// renderer's property block can override the two colours here; the other values come from the
// material alone.
void RenderDevice::ApplyMaterial(const DrawBatch& batch) {
    const Material& material = *batch.material;
    uint32_t passFeatures = passUniforms_.features;
    // Out of reach of the lights or the shadow map, the batch can take a cheaper program with the
    // same result.
    if (!batch.inLightReach) {
        passFeatures &= ~kSurfaceLights;
    }
    if (!batch.receivesShadows) {
        passFeatures &= ~(kSurfaceShadows | kSurfaceSoftShadows);
    }
    const uint32_t features = SurfaceFeaturesFor(material, passFeatures);
    GlProgram& program = UseSurface(features);
    const Color base = ColorOf(batch, "_BaseColor", Colors::white);
    program.Set("uBaseColor", Vector4(base.r, base.g, base.b, base.a));
    program.Set("uEmission", Rgb(ColorOf(batch, "_EmissionColor", Colors::black)));
    program.Set("uDissolve", material.GetFloat("_Dissolve", 0.0f));
    const float smoothness = material.GetFloat("_Smoothness", 0.3f);
    program.Set("uSmoothness", smoothness);
    // Runs from 2 at smoothness 0 to 2048 at 1, doubling with each tenth. The default of 0.3 gives
    // 2^4 = 16.
    program.Set("uSpecularPower", std::exp2(10.0f * smoothness + 1.0f));
    const Vector2 scale = material.GetTextureScale("_MainTex");
    const Vector2 offset = material.GetTextureOffset("_MainTex");
    program.Set("uMainTexST", Vector4(scale, offset));
    if ((features & kSurfaceTextured) != 0) {
        // Taking the pointer without a test relies on SurfaceFeaturesFor setting the textured bit
        // only for a material with a main texture.
        const Texture& texture = *material.mainTexture();
        const int anisotropy =
            RenderWorld::Get().quality().anisotropicFiltering ? maxAnisotropy_ : 1;
        glActiveTexture(GL_TEXTURE0 + kMainTexUnit);
        // The larger of the two levels wins, so a texture that asks for level 4 keeps it even when
        // the quality setting is off.
        glBindTexture(GL_TEXTURE_2D,
                      cache_->Use(texture, std::max(anisotropy, texture.anisoLevel), frame_));
    }
    // Set for each surface, as blending and culling carry over from the batch before.
    SetBlending(material.blendMode);
    // Particles and trails are seen from both sides.
    if (material.shader()->name() == "Particles") {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
}

// With a caster program the materials are ignored and that one program draws all the batches.
// Without one, a material is applied only where the surface changes. The instance matrices and any
// merged geometry must have been uploaded before.
void RenderDevice::DrawBatches(const std::vector<DrawBatch>& batches, GlProgram* casterProgram,
                               PassSplit* split) {
    // Starting from null makes the first batch set its blending and culling whatever an earlier
    // pass left behind.
    const DrawBatch* bound = nullptr;
    if (casterProgram) {
        casterProgram->Use();
    }
    for (const DrawBatch& batch : batches) {
        if (!casterProgram && !SharesSurface(batch, bound)) {
            ApplyMaterial(batch);
            bound = &batch;
        }
        const GpuMesh& gpu = batch.merged ? cache_->merged() : cache_->Use(*batch.mesh, frame_);
        glBindVertexArray(gpu.vertexArray);
        // Binding a vertex array does not restore this binding, and the pointers set in
        // DrawInstances refer to whichever buffer is bound here.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const int64_t trianglesEach = batch.indexCount / 3;
        // Breaks a batch at the split's flush points. InstancesUntilFlush returns at least one, so
        // the loop advances; without a split the whole batch goes out in one call.
        for (int drawn = 0; drawn < batch.instanceCount;) {
            const int instances =
                split ? split->InstancesUntilFlush(trianglesEach, batch.instanceCount - drawn)
                      : batch.instanceCount;
            DrawInstances(batch, batch.firstInstance + drawn, instances);
            drawn += instances;
            if (split && split->Drawn(trianglesEach * instances)) {
                glFlush();
            }
        }
    }
}

void RenderDevice::DrawInstances(const DrawBatch& batch, int firstInstance, int instances) {
    // Base instances are not part of OpenGL 3.3, so the attribute pointers are moved to the first
    // matrix instead. Instance 10 starts at byte 640, and its four columns, attributes 4 to 7, at
    // 640, 656, 672 and 688.
    const size_t firstByte = static_cast<size_t>(firstInstance) * sizeof(Matrix4x4);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                              reinterpret_cast<void*>(firstByte + column * sizeof(Vector4)));
    }
    // The offset is given in bytes: index 300 lies at byte 1200.
    const size_t firstIndex = static_cast<size_t>(batch.indexStart);
    glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)), instances);
    ++drawCalls_;
    // Widened before multiplying, since many instances of a large mesh can exceed 32 bits.
    triangles_ += static_cast<int64_t>(batch.indexCount / 3) * instances;
}

// Counts as DrawBatches does when it reports to the split, so the planned total and the running
// count agree.
int64_t RenderDevice::TrianglesOf(const std::vector<DrawBatch>& batches) {
    int64_t triangles = 0;
    for (const DrawBatch& batch : batches) {
        triangles += static_cast<int64_t>(batch.indexCount / 3) * batch.instanceCount;
    }
    return triangles;
}

void RenderDevice::UploadInstances(const std::vector<Matrix4x4>& matrices) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the whole storage instead of writing into it, so draws already issued keep the old
    // matrices and the driver need not wait for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(Matrix4x4)),
                 matrices.data(), GL_STREAM_DRAW);
}

// Draws scene_ into final_ through the effects. The caller has made sure that there is an active
// volume and a screen camera, and that final_ has its size.
void RenderDevice::DrawPostProcess(RenderWorld& world, const Camera* lastCamera) {
    final_.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    post_->Use();
    post_->Set("uScene", kSceneUnit);
    post_->Set("uDepth", kDepthUnit);
    glActiveTexture(GL_TEXTURE0 + kSceneUnit);
    glBindTexture(GL_TEXTURE_2D, scene_.colorTexture());
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, scene_.depthTexture());
    post_->Set("uSceneTexel", Vector2(1.0f / static_cast<float>(scene_.width()),
                                      1.0f / static_cast<float>(scene_.height())));

    const PostProcessVolume* volume = world.activeVolume();
    const bool depthOfField = volume->depthOfField.active;
    const bool vignette = volume->vignette.active;
    post_->Set("uWeight", std::clamp(volume->weight, 0.0f, 1.0f));
    // The switches are set on or off each time because the program remembers the last frame's. An
    // effect's parameters are sent only while it is on.
    post_->Set("uDepthOfField", depthOfField ? 1 : 0);
    post_->Set("uVignette", vignette ? 1 : 0);
    if (depthOfField) {
        const DepthOfField& lens = volume->depthOfField;
        const float focal = lens.focalLength / 1000.0f;
        // Keeps the focus beyond the focal length, or the difference divided by below would be
        // zero or negative.
        const float focus = std::max(lens.focusDistance, focal * 1.01f);
        // Circle of confusion for a point at depth z: lensCoc * |z - focus| / z.
        const float cocMetres = focal * focal / (std::max(lens.aperture, 0.1f) * (focus - focal));
        // As a share of the sensor's height, times the picture's height, the blur comes out in
        // texels; the half turns a diameter into a radius. At 50 mm, f/5.6 and a focus of 10 m the
        // circle is about 0.000045 m, or roughly one texel of radius at a height of 1080.
        post_->Set("uLensCoc",
                   cocMetres / kSensorHeight * static_cast<float>(scene_.height()) * 0.5f);
        post_->Set("uFocusDistance", focus);
        post_->Set("uMaxBlur", kMaxBlurTexels);
        // The depth buffer holds nonlinear values; the clip planes of the camera that drew last
        // are needed to turn them back into distances.
        post_->Set("uNear", lastCamera->nearClipPlane);
        post_->Set("uFar", lastCamera->farClipPlane);
    }
    const bool grading = volume->colorAdjustments.active;
    post_->Set("uColorAdjustments", grading ? 1 : 0);
    if (grading) {
        const ColorAdjustments& adjust = volume->colorAdjustments;
        post_->Set("uExposure", adjust.postExposure);
        // Brings the -100..100 of the settings to -1..1, so a contrast of 50 arrives as 0.5.
        post_->Set("uContrast", std::clamp(adjust.contrast, -100.0f, 100.0f) / 100.0f);
        post_->Set("uSaturation", std::clamp(adjust.saturation, -100.0f, 100.0f) / 100.0f);
        post_->Set("uColorFilter", adjust.colorFilter);
    }
    if (vignette) {
        post_->Set("uVignetteColor", volume->vignette.color);
        post_->Set("uVignetteIntensity", volume->vignette.intensity);
        post_->Set("uVignetteSmoothness", volume->vignette.smoothness);
    }
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glActiveTexture(GL_TEXTURE0);
}

// At a super size of one or less it uses the picture the last Render left behind. A larger one
// draws the world again and replaces that picture, and its draws add to the frame's counters.
// Before the first frame, or without a working renderer, it returns nothing.
std::optional<Image> RenderDevice::Capture(RenderWorld& world, int superSize) {
    if (!ready_ || frame_ == 0) {
        Log::Error("Screen capture: no frame has been drawn yet");
        return std::nullopt;
    }
    int width = world.screenWidth();
    int height = world.screenHeight();
    if (superSize > 1) {
        width *= superSize;
        height *= superSize;
        DrawScreen(world, width, height);
    }
    // At a reduced render scale without effects, no full-size picture with the interface exists
    // yet, so it is made here.
    const RenderTarget& picture =
        finished_ ? *finished_ : StretchSceneWithInterface(world, width, height);
    Image image;
    image.width = picture.width();
    image.height = picture.height();
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) *
                        Image::kChannels);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
    // Rows are packed without padding, as the size of the pixel array and rowBytes assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom-up; pictures are stored top-down.
    const size_t rowBytes = static_cast<size_t>(image.width) * Image::kChannels;
    // Half the height is enough, because each step swaps two rows. Of five rows, 0 and 4 then 1
    // and 3 change places, and the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        auto top = image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        auto bottom =
            image.pixels.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * rowBytes);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
    }
    return image;
}

}  // namespace engine
