#pragma once

#include "engine/input/InputMap.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// When an action is read: two actions of the same context (or one of them read everywhere)
// must not share a key.
enum class ControlContext { OnFoot, Riding, Everywhere };
enum class ControlDevice { Keyboard, Gamepad };
// Which direction of its input map entry an action drives.
enum class AxisSide { Positive, Negative };

// One thing the player can do, bound through the input map entry `entry`.
struct ControlAction {
    std::string_view name;
    std::string_view label;
    ControlContext context;
    std::string_view entry;
    AxisSide side = AxisSide::Positive;
};

struct RebindResult {
    bool accepted = false;
    std::string message;
};

// The keys (keyboard layout) or gamepad buttons (gamepad layout) of every action. It starts
// from the bindings of InputMap::Default(), refuses a key that another action of the same
// context holds, and writes itself into an input map with Apply().
class ControlLayout {
public:
    static constexpr int kSlots = 2;
    using Bindings = std::array<KeyCode, kSlots>;

    explicit ControlLayout(ControlDevice device);

    static const std::vector<ControlAction>& Actions();
    static const ControlAction* FindAction(std::string_view name);
    static std::string_view ContextName(ControlContext context);

    ControlDevice device() const { return device_; }
    int SlotCount() const { return device_ == ControlDevice::Keyboard ? kSlots : 1; }
    const Bindings& BindingsOf(std::string_view action) const;
    // The bound keys as a player reads them ("UpArrow / W"); "-" when nothing is bound.
    std::string Describe(std::string_view action) const;
    // A key of this device kind (a gamepad button for a gamepad layout, anything else for the
    // keyboard); None, Escape (it cancels) and keys of the other kind are refused.
    bool Accepts(KeyCode key) const;

    RebindResult Rebind(std::string_view action, int slot, KeyCode key);
    void Clear(std::string_view action, int slot);
    void ResetToDefaults();
    bool IsDefault() const;

    // One line per action: "Wheelie=X" or "Throttle=UpArrow,W".
    std::string Serialize() const;
    // Reads what Serialize() wrote. Lines naming no action, keys of no name or of the other
    // device kind, and keys clashing with another action fall back to the defaults for those
    // actions, each with a log line; the rest is kept.
    static ControlLayout Parse(ControlDevice device, std::string_view text);

    // The keys (keyboard) or gamepad buttons that `map` gives `action`, in entry order.
    static std::vector<KeyCode> BoundKeys(const InputMap& map, std::string_view action,
                                          ControlDevice device);

    // `base` with the key entries of every action's entry rebuilt from the two layouts.
    static InputMap Apply(const InputMap& base, const ControlLayout& keyboard,
                          const ControlLayout& gamepad);

private:
    int IndexOf(std::string_view action) const;
    // The other action that holds `key` in a context `actionIndex` shares; -1 if none.
    int HolderOf(KeyCode key, int actionIndex, int ignoreSlot) const;
    static Bindings DefaultBindings(ControlDevice device, const ControlAction& action);
    // Sets every stored action that shares a key with another back to its defaults.
    void RevertClashes(std::vector<bool>& stored);

    ControlDevice device_;
    std::vector<Bindings> bindings_;
};

}  // namespace engine
