#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

#include <vector>

namespace engine {

class Camera;
class Light;
class PostProcessVolume;
class RenderDevice;
class Renderer;

// Everything one world draws with: the enabled renderers, cameras, lights and
// post-processing volumes, the world's render and quality settings, and the
// screen size. At the render step of each frame it finds what every camera
// sees, in windowed and headless runs alike, and then has the GPU device (when
// the window backend attached one) draw the frame.
class RenderWorld : public RuntimeService {
public:
    static constexpr int kDefaultScreenWidth = 1280;
    static constexpr int kDefaultScreenHeight = 720;

    RenderWorld();
    ~RenderWorld() override;

    // The current world's render world, made on first use.
    static RenderWorld& Get();

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);
    void Register(PostProcessVolume& volume);
    void Unregister(PostProcessVolume& volume);

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // In the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    std::vector<Camera*> CamerasByDepth() const;
    const std::vector<Light*>& lights() const { return lights_; }
    // The brightest directional light, or null.
    Light* sun() const;
    // The volume enabled last, or null.
    PostProcessVolume* activeVolume() const;

    RenderSettings& settings() { return settings_; }
    QualitySettings& quality() { return quality_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // The device stays the backend's; detach it before it goes.
    void AttachDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* device() const { return device_; }

    // Marks each renderer visible when an enabled camera on an active object
    // sees its bounds on one of the camera's culling layers. Each call is a
    // new measuring pass of the renderers' boxes.
    void UpdateVisibility();
    // The number of the last visibility pass (see Renderer::MeasuredBounds).
    uint64_t measureSerial() const { return measureSerial_; }

private:
    void RenderFrame();

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<PostProcessVolume*> volumes_;
    RenderSettings settings_;
    QualitySettings quality_;
    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;
    RenderDevice* device_ = nullptr;
    EventHandle renderHandle_;
    uint64_t measureSerial_ = 0;
};

}  // namespace engine
