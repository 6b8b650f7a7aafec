#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"

namespace engine {

enum class ControlScheme { KeyboardMouse, Gamepad };

// The walking character's actions: Move (WASD or arrows, left stick), Look (mouse
// movement in pixels, right stick), Jump (Space, south button) and Sprint (left shift,
// left stick press). The control scheme follows the device the player touched last,
// unless automatic switching is turned off; then only the current scheme is read.
class PlayerInput : public Behaviour {
public:
    // Right-stick look speed in the same units as mouse pixels per frame.
    static constexpr float kStickLookScale = 10.0f;

    InputAction move{"Move"};
    InputAction look{"Look"};
    InputAction jump{"Jump"};
    InputAction sprint{"Sprint"};

    // Raised when the scheme changes by itself or by SwitchScheme.
    Event<ControlScheme> schemeChanged;

    ControlScheme currentScheme() const { return scheme_; }
    void SwitchScheme(ControlScheme scheme);
    bool autoSwitch() const { return autoSwitch_; }
    void SetAutoSwitch(bool enabled) { autoSwitch_ = enabled; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ActionValues {
        Vector2 move{0.0f};
        Vector2 look{0.0f};
        bool jump = false;
        bool sprint = false;
        bool active() const;
    };

    static ActionValues ReadKeyboardMouse();
    static ActionValues ReadGamepad();
    void Poll();
    void Publish(const ActionValues& values);

    EventHandle pollHandle_;
    ControlScheme scheme_ = ControlScheme::KeyboardMouse;
    bool autoSwitch_ = true;
};

}  // namespace engine
