/*
 * Converts points between world, viewport and screen space for a perspective camera, and keeps the
 * camera registered with RenderWorld while it is enabled. Matrices are computed on demand from the
 * transform and the public fields, so changes to them take effect at the next call. The pixel size
 * comes from the target texture if one is set, else from the screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {

void Camera::OnEnable() {
    Behaviour::OnEnable();
    RenderWorld::Get().Register(*this);
}

void Camera::OnDisable() {
    Behaviour::OnDisable();
    RenderWorld::Get().Unregister(*this);
}

int Camera::pixelWidth() const {
    return targetTexture_ ? targetTexture_->width() : RenderWorld::Get().screenWidth();
}

int Camera::pixelHeight() const {
    return targetTexture_ ? targetTexture_->height() : RenderWorld::Get().screenHeight();
}

float Camera::aspect() const {
    // The height is raised to at least 1, so a zero-height target does not divide by zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The camera's pose without its scale, inverted.
    Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), transform().position()) *
                     glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Matrix4x4 Camera::projectionMatrix() const {
    // Left-handed: camera space looks along +z, like the world.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    Vector4 view = worldToCameraMatrix() * Vector4(worldPoint, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    // The projection puts view-space z into clip.w. A point behind the camera therefore comes back
    // with a negative z and mirrored x and y, and callers need z to tell it apart.
    Vector2 ndc = Vector2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    Vector3 viewport = WorldToViewportPoint(worldPoint);
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    Matrix4x4 clipToWorld = glm::inverse(viewProjectionMatrix());
    Vector2 ndc{screenPoint.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f,
                screenPoint.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f};
    // Clip depth runs from -1 on the near plane to 1 on the far one, matching projectionMatrix.
    // The inverse leaves w other than 1, hence the divisions below.
    Vector4 nearPoint = clipToWorld * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = clipToWorld * Vector4(ndc, 1.0f, 1.0f);
    Vector3 origin = Vector3(nearPoint) / nearPoint.w;
    return Ray(origin, Vector3(farPoint) / farPoint.w - origin);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    Ray ray = ScreenPointToRay(screenPoint);
    // The ray starts on the near plane; scale it so that its depth is z.
    float depthPerUnit = Dot(ray.direction, transform().forward());
    Vector3 eye = transform().position();
    Vector3 fromEye = ray.origin - eye;
    float originDepth = Dot(fromEye, transform().forward());
    // With the near plane at 0.3, z = 10 and a ray gaining 0.5 depth per unit, along is 9.7 / 0.5
    // = 19.4. A ray that gains no depth yields its own origin.
    float along = depthPerUnit > 0.0f ? (screenPoint.z - originDepth) / depthPerUnit : 0.0f;
    return ray.GetPoint(along);
}

Camera* Camera::main() {
    for (Camera* camera : RenderWorld::Get().cameras()) {
        // If several cameras carry the tag, the order of RenderWorld's list decides, not their
        // depth.
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return RenderWorld::Get().CamerasByDepth();
}

}  // namespace engine
