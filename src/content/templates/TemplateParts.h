#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

// A new object named `name` under `parent`, at `localPosition` in its space.
engine::GameObject* Child(engine::GameObject& parent, const char* name,
                          engine::Vector3 localPosition);

// The same, drawing `mesh` in `material`.
engine::GameObject* Shape(engine::GameObject& parent, const char* name,
                          engine::Vector3 localPosition, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material);

}  // namespace content
