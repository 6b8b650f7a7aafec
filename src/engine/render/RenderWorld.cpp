/*
 * Keeps plain pointers to the enabled renderers, cameras, lights and volumes, and runs the world's
 * render step from a callback held by the runtime. Objects join and leave the lists through
 * Register and Unregister, and the lists stay in the order of joining, which settles ties between
 * cameras and between suns and picks the active volume. Each frame the visibility pass runs first,
 * then the attached device draws from its results.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

// Registering twice changes nothing: the item keeps its first place in the list.
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

// Removing an item that isn't listed does nothing; the others keep their order.
template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

RenderWorld::RenderWorld() {
    renderHandle_ = Runtime::Current().render.Add([this] { RenderFrame(); });
}

RenderWorld::~RenderWorld() {
    // The callback captures this object, so it has to go while a runtime still exists to hold it.
    if (Runtime::Exists()) {
        Runtime::Current().render.Remove(renderHandle_);
    }
}

RenderWorld& RenderWorld::Get() {
    return Runtime::Current().Service<RenderWorld>();
}

void RenderWorld::Register(Renderer& renderer) {
    AddOnce(renderers_, renderer);
}
void RenderWorld::Unregister(Renderer& renderer) {
    RemoveFrom(renderers_, renderer);
}
void RenderWorld::Register(Camera& camera) {
    AddOnce(cameras_, camera);
}
void RenderWorld::Unregister(Camera& camera) {
    RemoveFrom(cameras_, camera);
}
void RenderWorld::Register(Light& light) {
    AddOnce(lights_, light);
}
void RenderWorld::Unregister(Light& light) {
    RemoveFrom(lights_, light);
}
void RenderWorld::Register(PostProcessVolume& volume) {
    AddOnce(volumes_, volume);
}
void RenderWorld::Unregister(PostProcessVolume& volume) {
    RemoveFrom(volumes_, volume);
}

std::vector<Camera*> RenderWorld::CamerasByDepth() const {
    std::vector<Camera*> sorted = cameras_;
    // Stable, so cameras of equal depth stay in the order they were enabled: depths 1, 0, 0 for A,
    // B, C give B, C, A.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

Light* RenderWorld::sun() const {
    Light* brightest = nullptr;
    for (Light* light : lights_) {
        // The strict comparison lets the earliest registered light win when intensities are equal.
        if (light->type == LightType::Directional &&
            (!brightest || light->intensity > brightest->intensity)) {
            brightest = light;
        }
    }
    return brightest;
}

PostProcessVolume* RenderWorld::activeVolume() const {
    return volumes_.empty() ? nullptr : volumes_.back();
}

void RenderWorld::SetScreenSize(int width, int height) {
    // Zero or negative sizes become 1, so dividing by either side stays defined.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void RenderWorld::UpdateVisibility() {
    // Raised before any box is measured, so boxes kept from the previous pass count as stale. The
    // first pass is number 1, leaving 0 to mean "measure anew".
    ++measureSerial_;
    std::vector<std::pair<Frustum, int32_t>> views;
    for (const Camera* camera : cameras_) {
        views.emplace_back(camera->frustum(), camera->cullingMask);
    }
    if (views.empty()) {
        // Without a camera nothing is seen, and no renderer's bounds need measuring.
        for (Renderer* renderer : renderers_) {
            renderer->visible_ = false;
        }
        return;
    }
    for (Renderer* renderer : renderers_) {
        const int layer = renderer->gameObject()->layer();
        const Bounds box = renderer->MeasuredBounds(measureSerial_);
        // One matching camera is enough, and the cheap layer test spares the frustum test for
        // layers the camera culls.
        renderer->visible_ = std::any_of(views.begin(), views.end(), [&](const auto& view) {
            return LayerMask::Contains(view.second, layer) && view.first.Intersects(box);
        });
    }
}

void RenderWorld::RenderFrame() {
    UpdateVisibility();
    if (device_) {
        device_->Render(*this);
    }
}

}  // namespace engine
