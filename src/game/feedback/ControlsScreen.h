#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The player's controls: every rebindable action with its keyboard keys and gamepad button.
// Up and Down choose an action; Return waits for the next key or gamepad button and binds it
// (Esc cancels the wait), Tab does the same for the action's second key, Backspace clears the
// action's keys, R resets every action to the defaults and Esc goes back. A key another
// action of the same context holds is refused with a message naming that action. Each change
// is stored and reaches the game at once.
class ControlsScreen : public engine::Behaviour {
public:
    static constexpr engine::KeyCode kRebindKey = engine::KeyCode::Return;
    static constexpr engine::KeyCode kRebindSecondKey = engine::KeyCode::Tab;
    static constexpr engine::KeyCode kClearKey = engine::KeyCode::Backspace;
    static constexpr engine::KeyCode kResetKey = engine::KeyCode::R;
    static constexpr engine::KeyCode kBackKey = engine::KeyCode::Escape;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> ActionsText;
    engine::Ref<engine::Text> KeyboardText;
    engine::Ref<engine::Text> GamepadText;
    engine::Ref<engine::Text> MessageText;

    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // True while open and in the frame it closed in, so that the key that closed it does
    // nothing else (the pause menu's Esc).
    bool HoldsKeys() const;
    // Waiting for the key of the chosen action.
    bool IsWaiting() const { return waitingSlot_ >= 0; }
    int selected() const { return selected_; }
    const std::string& message() const { return message_; }

    void Update() override;

private:
    void ReadMenuKeys();
    void ReadWaitedKey();
    void Bind(engine::KeyCode key);
    void Select(int step);
    void StoreAndApply();
    void Show();
    void SetMessage(std::string message);

    bool open_ = false;
    int closedFrame_ = -1;
    int selected_ = 0;
    int waitingSlot_ = -1;
    std::string message_;
};

}  // namespace game
