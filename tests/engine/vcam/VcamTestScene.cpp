/*
 * Builds what virtual camera tests need: a tagged main camera with its brain, virtual cameras with
 * a chosen priority and field of view, and an obstacle probe that answers casts by plane
 * arithmetic instead of physics.
 */
#include "VcamTestScene.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace vcam_test {

MainCamera MakeMainCamera(engine::CameraBlend blend) {
    MainCamera made;
    made.object = engine::GameObject::Create("Main Camera");
    made.object->SetTag("MainCamera");
    made.camera = made.object->AddComponent<engine::Camera>();
    made.brain = made.object->AddComponent<engine::CameraBrain>();
    made.brain->defaultBlend = blend;
    return made;
}

engine::VirtualCamera* MakeVirtualCamera(const std::string& name, int priority, float fieldOfView) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
    camera->priority = priority;
    camera->lens.fieldOfView = fieldOfView;
    return camera;
}

// A sphere moving along d touches the plane once its centre is `radius` from it.
std::optional<float> PlaneWalls::Cast(engine::Vector3 origin, engine::Vector3 direction,
                                      float radius, float maxDistance, int32_t layerMask) const {
    std::optional<float> nearest;
    for (const Wall& wall : walls) {
        // How far the sphere nears the plane per unit travelled. Zero or less means it moves along
        // or away from the wall, and skipping that also avoids dividing by zero below.
        const float approach = -engine::Dot(direction, wall.normal);
        if (!engine::LayerMask::Contains(layerMask, wall.layer) || approach <= 0.0f) {
            continue;
        }
        const float travel = (engine::Dot(origin - wall.point, wall.normal) - radius) / approach;
        // With the centre 5 from the plane, radius 1 and approach 0.5, travel is (5 - 1) / 0.5 =
        // 8. A negative travel means the sphere already overlaps the plane or lies behind it,
        // which is no hit.
        if (travel >= 0.0f && travel <= maxDistance && (!nearest || travel < *nearest)) {
            nearest = travel;
        }
    }
    return nearest;
}

}  // namespace vcam_test
