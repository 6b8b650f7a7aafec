/*
 * Small building blocks for assembling vehicles and props from code. Child is the base: Shape and
 * WheelGuard both create their object through it, then add a renderer or a collider. The new
 * object belongs to the parent's hierarchy, and the returned pointer serves only for further
 * setup.
 */
#include "content/templates/TemplateParts.h"

#include "content/templates/VehicleTuning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace content {

engine::GameObject* Child(engine::GameObject& parent, const char* name,
                          engine::Vector3 localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name);
    // False keeps the child's local values instead of its world pose, so the position set next is
    // read in the parent's space.
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

engine::GameObject* Shape(engine::GameObject& parent, const char* name,
                          engine::Vector3 localPosition, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material) {
    engine::GameObject* shape = Child(parent, name, localPosition);
    shape->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return shape;
}

void CastNoShadow(engine::GameObject& part) {
    if (auto* renderer = part.GetComponent<engine::MeshRenderer>()) {
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    }
}

engine::GameObject* WheelGuard(engine::GameObject& parent, const char* name,
                               engine::Vector3 localPosition, float radius) {
    engine::GameObject* guard = Child(parent, name, localPosition);
    auto* ball = guard->AddComponent<engine::SphereCollider>();
    ball->SetRadius(radius);
    engine::PhysicMaterial slick;
    slick.friction = 0.0f;
    // Taking the minimum lets the zero win over the other surface: against a friction of 0.9 the
    // contact gets 0, where an average would leave 0.45.
    slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    ball->SetMaterial(slick);
    return guard;
}

float RestingWheelDrop(const VehicleTuning& tuning, float travelFallback) {
    // The target position is the share of the travel still compressed at rest, so the drop is what
    // remains: 0.3 m of travel at 0.5 gives 0.15 m, a target of 1 gives none and 0 the full
    // travel.
    return tuning.Number("Wheels", "SuspensionDistance", travelFallback, {0.0f, 3.0f}) *
           (1.0f - tuning.Number("Wheels", "TargetPosition", 0.5f, {0.0f, 1.0f}));
}

}  // namespace content
