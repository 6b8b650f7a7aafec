#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

class VehicleTuning;

// A new object named `name` under `parent`, at `localPosition` in its space.
engine::GameObject* Child(engine::GameObject& parent, const char* name,
                          engine::Vector3 localPosition);

// The same, drawing `mesh` in `material`.
engine::GameObject* Shape(engine::GameObject& parent, const char* name,
                          engine::Vector3 localPosition, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material);

// Leaves a small part out of the shadow pass: its shadow would not show and
// would cost the renderer its triangles a second time.
void CastNoShadow(engine::GameObject& part);

// A frictionless solid ball at a wheel, `radius` smaller than the tyre: the
// wheel is a ray and feels only the ground under it, so this is what meets a
// kerb or a wall at wheel height. It touches the road only past the
// suspension's travel, and then only stops the vehicle, never drags it.
engine::GameObject* WheelGuard(engine::GameObject& parent, const char* name,
                               engine::Vector3 localPosition, float radius);

// How far below its mount a wheel's spring holds it at rest, from the
// "Wheels" section's travel and target position: where a vehicle's art draws it.
float RestingWheelDrop(const VehicleTuning& tuning, float travelFallback);

}  // namespace content
