#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows and hides a panel each time its key goes down (the help panel, the
// telemetry graphs). It lives beside the panel, not on it, so that it still
// hears the key while the panel is hidden.
class PanelToggle : public engine::Behaviour {
public:
    engine::KeyCode Key = engine::KeyCode::None;
    engine::Ref<engine::GameObject> Panel;

    bool IsShown() const;
    // A missing panel is logged and nothing changes.
    void Toggle();

    void Update() override;
};

}  // namespace game
