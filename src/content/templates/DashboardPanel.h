#pragma once

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {
class CarStateUI;
}

namespace content {

// The dashboard on the ride's screen: the speed, the gear in brackets and the
// tachometer bar, bound by the player controller to whatever the player
// drives; and the enter/exit key's prompt in the hint bar, shown while the
// key would act.
class DashboardPanel {
public:
    static constexpr const char* kEnterKeyHint = "EnterKeyHint";
    // The panel's size on the reference canvas; it stands in the lower-right
    // corner at the readout's height.
    static inline const engine::Vector2 kSize{360.0f, 150.0f};
    // Below the ride HUD's root.
    static constexpr const char* kEnterKeyHintPath = "HintBar/EnterKeyHint";

    static game::CarStateUI* Build(engine::GameObject& hudRoot);
};

}  // namespace content
