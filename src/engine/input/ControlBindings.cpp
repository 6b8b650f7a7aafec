/*
 * Carries the keyboard and gamepad layouts between the store and the input map. Load and LoadFor
 * fill the shared static layouts, Save writes them back as text, and Apply builds a new map from
 * them. Editing a layout leaves the map untouched until Apply runs.
 */
#include "engine/input/ControlBindings.h"

#include "engine/input/InputSystem.h"
#include "engine/store/PrefsStore.h"

namespace engine {

namespace {

ControlLayout Stored(const PrefsStore& store, ControlDevice device, const std::string& key) {
    if (!store.HasKey(key)) {
        return ControlLayout(device);
    }
    return ControlLayout::Parse(device, store.GetString(key));
}

}  // namespace

std::string ControlBindings::GamepadKey(std::string_view guid) {
    return "Controls-Gamepad-" + std::string(guid);
}

void ControlBindings::Load(const PrefsStore& store, std::string_view guid) {
    keyboard_ = Stored(store, ControlDevice::Keyboard, kKeyboardKey);
    guid_ = std::string(guid);
    // With an empty GUID the pad takes the default layout without a store lookup.
    gamepad_ = guid_.empty() ? ControlLayout(ControlDevice::Gamepad)
                             : Stored(store, ControlDevice::Gamepad, GamepadKey(guid_));
}

void ControlBindings::LoadFor(const PrefsStore& store, InputSystem& input) {
    Load(store, input.gamepadGuid());
    Apply(input);
}

void ControlBindings::Save(PrefsStore& store) {
    store.SetString(kKeyboardKey, keyboard_.Serialize());
    if (!guid_.empty()) {
        store.SetString(GamepadKey(guid_), gamepad_.Serialize());
    }
}

void ControlBindings::Apply(InputSystem& input) {
    // Builds on the default map, not on the input's current one, so keys of an earlier layout do
    // not linger.
    input.SetInputMap(ControlLayout::Apply(InputMap::Default(), keyboard_, gamepad_));
}

}  // namespace engine
