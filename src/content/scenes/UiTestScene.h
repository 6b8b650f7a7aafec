#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Scene;
}

namespace content {

// Where the interface showcase puts what its window test looks for, in the
// canvas's reference units (1920x1080, origin at the bottom-left).
namespace ui_test {
inline const engine::Vector2 kButtonCentre{510.0f, 770.0f};
inline const engine::Vector2 kButtonSize{360.0f, 110.0f};
inline const engine::Color kButtonColor{0.95f, 0.5f, 0.1f, 1.0f};
inline const engine::Vector2 kTitleCentre{960.0f, 940.0f};
inline const engine::Vector2 kTitleSize{1400.0f, 90.0f};
inline constexpr const char* kButtonPath = "Canvas/Panel/Button";
}  // namespace ui_test

// A panel of every interface widget: a button counting its clicks into a
// text, a slider driving a radial fill, a toggle group, an input field, a
// scrolling list and a knob to drag around.
void BuildUiTestScene(engine::Scene& scene);

}  // namespace content
