#pragma once

#include "engine/input/ControlLayout.h"

#include <string>
#include <string_view>

namespace engine {

class InputSystem;
class PrefsStore;

// The player's layouts in use: one for the keyboard and one for the gamepad in use, each
// kept in the store (every gamepad model under its own SDL controller GUID, so two different
// pads keep their own layout) and written into the input system's map.
class ControlBindings {
public:
    static constexpr const char* kKeyboardKey = "Controls-Keyboard";
    static std::string GamepadKey(std::string_view guid);

    // Reads both layouts from `store`: the gamepad's of the pad with SDL GUID `guid`, the
    // defaults without a pad (an empty GUID).
    static void Load(const PrefsStore& store, std::string_view guid);
    // Reads the layouts for `input`'s pad in use and applies them.
    static void LoadFor(const PrefsStore& store, InputSystem& input);
    // Writes both layouts to `store` (the gamepad's only with a pad in use).
    static void Save(PrefsStore& store);
    // Writes the layouts into `input`'s map.
    static void Apply(InputSystem& input);

    static ControlLayout& Keyboard() { return keyboard_; }
    static ControlLayout& Gamepad() { return gamepad_; }
    // The SDL GUID the gamepad layout belongs to; empty for the default pad layout.
    static const std::string& GamepadGuid() { return guid_; }

private:
    static inline ControlLayout keyboard_{ControlDevice::Keyboard};
    static inline ControlLayout gamepad_{ControlDevice::Gamepad};
    static inline std::string guid_;
};

}  // namespace engine
