#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Scene;
}

namespace content {

// Where the renderer's showcase puts the things its window test looks for.
namespace render_test {
inline const engine::Vector3 kCameraPosition{0.0f, 3.5f, -9.0f};
inline const engine::Vector3 kCameraTarget{0.0f, 1.0f, 2.0f};
inline constexpr float kCameraFieldOfView = 60.0f;
inline const engine::Vector3 kRedBoxPosition{-2.5f, 0.75f, 1.5f};
inline constexpr float kRedBoxSide = 1.5f;
}  // namespace render_test

// A textured ground with lit, shadow-casting shapes, an emissive ring, a point
// light, a particle fountain, a ball trailing a ribbon, a transparent pane, a
// monitor showing an overhead camera's picture, and depth of field with a
// vignette.
void BuildRenderTestScene(engine::Scene& scene);

}  // namespace content
