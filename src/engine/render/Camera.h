#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

// A perspective view of the world from its object's transform, looking along
// +z. Screen points are in pixels from the bottom-left corner of the camera's
// target (the screen, or its target texture); their z is the distance in front
// of the camera along its forward axis.
class Camera : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Layers this camera draws.
    int32_t cullingMask = LayerMask::kAllLayers;
    // Cameras render in increasing depth, so higher depths draw on top.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // Null renders to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        targetTexture_ = std::move(texture);
    }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    Frustum frustum() const { return Frustum::FromViewProjection(viewProjectionMatrix()); }

    // A ray from the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point at the screen position and at z units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // Viewport points run from (0, 0) bottom-left to (1, 1) top-right.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in increasing depth.
    static std::vector<Camera*> allCameras();

private:
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
