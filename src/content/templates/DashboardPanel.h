#pragma once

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
    // Below the ride HUD's root.
    static constexpr const char* kEnterKeyHintPath = "HintBar/EnterKeyHint";

    static game::CarStateUI* Build(engine::GameObject& hudRoot);
};

}  // namespace content
