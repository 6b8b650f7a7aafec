#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Scene;
}

namespace content {

// Where the animation showcase puts what its window test looks for.
namespace anim_test_scene {
inline const engine::Vector3 kCameraPosition{0.9f, 1.55f, 4.3f};
inline const engine::Vector3 kCameraTarget{-0.55f, 0.9f, 0.0f};
inline constexpr float kCameraFieldOfView = 45.0f;
// The walker stands at the origin facing the camera; the motorcycle faces +x.
inline const engine::Vector3 kMotorcyclePosition{-1.9f, 0.0f, -0.4f};
// The shirts: a red and a green that nothing else in the scene has.
inline const engine::Color kWalkerShirt{0.80f, 0.16f, 0.12f, 1.0f};
inline const engine::Color kRiderShirt{0.15f, 0.55f, 0.30f, 1.0f};
// Seconds of one idle, walk, run and back cycle.
inline constexpr float kCycleSeconds = 12.0f;
}  // namespace anim_test_scene

// A humanoid that idles, walks and runs in place on a loop driven by its
// "Speed" parameter while its right hand follows a circling ball through the
// full-body IK; beside it a second figure sits on a motorcycle stand-in in the
// riding pose, hands on the grips and feet on the pegs.
void BuildAnimTestScene(engine::Scene& scene);

}  // namespace content
