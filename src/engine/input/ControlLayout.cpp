/*
 * Holds the key bindings of one device as a table that runs parallel to the action list, and
 * converts it to and from stored text and input map entries. Row i of bindings_ belongs to
 * Actions()[i], so lookups by name first turn the name into an index. Rebind refuses a key held by
 * an action that can be live at the same time, while Parse takes stored lines one by one and
 * settles clashes at the end. Apply merges a keyboard and a gamepad layout into a new map, where
 * an action's entry name and side say which keys it fills.
 */
#include "engine/input/ControlLayout.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>
#include <sstream>

namespace engine {

namespace {

using enum ControlContext;

// Built on first use: layouts may be made during static initialisation.
const std::vector<ControlAction>& ActionTable() {
    // Two actions can share an entry: MoveForward and MoveBack are the two sides of "Vertical".
    // The order fixes the row each action has in a layout's bindings and which side gives way in
    // RevertClashes. Stored text goes by name, so after a rename the old line no longer finds its
    // action.
    static const std::vector<ControlAction> actions = {
        {"MoveForward", "Walk forward", OnFoot, "Vertical", AxisSide::Positive},
        {"MoveBack", "Walk back", OnFoot, "Vertical", AxisSide::Negative},
        {"MoveLeft", "Walk left", OnFoot, "Horizontal", AxisSide::Negative},
        {"MoveRight", "Walk right", OnFoot, "Horizontal", AxisSide::Positive},
        {"Run", "Run", OnFoot, "Run"},
        {"Jump", "Jump", OnFoot, "Jump"},
        {"Throttle", "Throttle", Riding, "Acceleration"},
        {"Brake", "Brake / reverse", Riding, "BrakeReverse"},
        {"SteerLeft", "Steer left", Riding, "Steer", AxisSide::Negative},
        {"SteerRight", "Steer right", Riding, "Steer", AxisSide::Positive},
        {"LeanForward", "Lean forward", Riding, "Pitch", AxisSide::Positive},
        {"LeanBack", "Lean back", Riding, "Pitch", AxisSide::Negative},
        {"Wheelie", "Wheelie", Riding, "Wheelie"},
        {"NextGear", "Gear up", Riding, "NextGear"},
        {"PrevGear", "Gear down", Riding, "PrevGear"},
        {"HandBrake", "Hand brake", Riding, "HandBrake"},
        {"Boost", "Boost", Riding, "Boost"},
        {"Lights", "Lights", Riding, "SwitchLights"},
        {"LeftSignal", "Left turn signal", Riding, "SwitchLeftTurnLights"},
        {"RightSignal", "Right turn signal", Riding, "SwitchRightTurnLights"},
        {"Hazard", "Hazard lights", Riding, "SwitchAlarm"},
        {"ConnectTrailer", "Connect trailer", Riding, "ConnectTrailer"},
        {"ResetVehicle", "Reset vehicle", Riding, "ResetCar"},
        {"RestoreVehicle", "Restore vehicle", Riding, "RestoreCar"},
        {"ChangeView", "Change view", Riding, "ChangeView"},
        {"EnterExit", "Get on / off", Everywhere, "EnterExit"},
    };
    return actions;
}

// OnFoot and Riding do not overlap, so one key may serve both Jump and Boost. EnterExit is in
// Everywhere and competes with both groups.
bool SharesContext(ControlContext a, ControlContext b) {
    return a == b || a == Everywhere || b == Everywhere;
}

// Relies on the joystick buttons having consecutive codes, starting at JoystickButton0.
bool IsGamepadButton(KeyCode key) {
    int index = static_cast<int>(key);
    int first = static_cast<int>(KeyCode::JoystickButton0);
    return index >= first && index < first + kJoystickButtonCount;
}

// The first match in map order wins. The result points into the map's entries, so it must not
// outlive them.
const InputAxisDefinition* FirstKeyEntry(const InputMap& map, std::string_view name) {
    for (const InputAxisDefinition& entry : map.entries()) {
        if (entry.source == AxisSource::Keys && entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// The entries' keys for one side, in the order main key, alternative key.
std::vector<KeyCode> SideKeys(const InputAxisDefinition& entry, AxisSide side) {
    if (side == AxisSide::Positive) {
        return {entry.positiveKey, entry.altPositiveKey};
    }
    return {entry.negativeKey, entry.altNegativeKey};
}

std::string Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r");
    // Blank text has to leave here: first is npos, and substr would throw for a start past the
    // end. Stripping '\r' above lets text with CRLF line ends parse as well.
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    std::stringstream stream{std::string(text)};
    std::string item;
    // Empty text gives no items and a trailing comma adds none: "A," gives one item, while "A,,B"
    // gives three with an empty one in the middle.
    while (std::getline(stream, item, ',')) {
        items.push_back(Trim(item));
    }
    return items;
}

// The keys a stored line names, or nothing (with the reason) when it is not a layout's line.
std::optional<ControlLayout::Bindings> ParseKeys(const ControlLayout& layout,
                                                 std::string_view value, std::string& reason) {
    std::vector<std::string> names = SplitList(value);
    if (names.empty() || static_cast<int>(names.size()) > layout.SlotCount()) {
        reason = fmt::format("{} keys where at most {} fit", names.size(), layout.SlotCount());
        return std::nullopt;
    }
    // A line may name fewer keys than there are slots; the remaining slots keep their
    // value-initialised key.
    ControlLayout::Bindings keys{};
    for (size_t slot = 0; slot < names.size(); ++slot) {
        std::optional<KeyCode> key = KeyCodeFromName(names[slot]);
        if (!key) {
            reason = fmt::format("'{}' is no key", names[slot]);
            return std::nullopt;
        }
        // Accepts turns None down, but in stored text None stands for an unbound slot, so it has
        // to pass here.
        if (*key != KeyCode::None && !layout.Accepts(*key)) {
            reason = fmt::format("{} cannot be bound here", names[slot]);
            return std::nullopt;
        }
        keys[slot] = *key;
    }
    return keys;
}

}  // namespace

// Filling the table at once gives every layout one row per action, which the unchecked indexing
// elsewhere depends on.
ControlLayout::ControlLayout(ControlDevice device) : device_(device) {
    ResetToDefaults();
}

const std::vector<ControlAction>& ControlLayout::Actions() {
    return ActionTable();
}

const ControlAction* ControlLayout::FindAction(std::string_view name) {
    auto found = std::find_if(Actions().begin(), Actions().end(),
                              [name](const ControlAction& action) { return action.name == name; });
    return found == Actions().end() ? nullptr : &*found;
}

std::string_view ControlLayout::ContextName(ControlContext context) {
    switch (context) {
        case OnFoot:
            return "On foot";
        case Riding:
            return "Riding";
        case Everywhere:
            return "Everywhere";
    }
    return "";
}

ControlLayout::Bindings ControlLayout::DefaultBindings(ControlDevice device,
                                                       const ControlAction& action) {
    // Defaults are derived from the default input map, so there is no second table to keep in
    // step. The map is built once and kept for later calls.
    static const InputMap defaults = InputMap::Default();
    Bindings bindings{};
    const InputAxisDefinition* entry = FirstKeyEntry(defaults, action.entry);
    // An action whose entry has no key definition in the default map starts out with blank
    // bindings.
    if (entry == nullptr) {
        return bindings;
    }
    // Keys of the other device are skipped and the rest move up. If the main key is a gamepad
    // button and the alternative a keyboard key, the keyboard layout gets the alternative in slot
    // 0.
    int slot = 0;
    for (KeyCode key : SideKeys(*entry, action.side)) {
        bool wanted = device == ControlDevice::Gamepad
                          ? IsGamepadButton(key)
                          : key != KeyCode::None && !IsGamepadButton(key);
        if (wanted && slot < kSlots) {
            bindings[static_cast<size_t>(slot++)] = key;
        }
    }
    return bindings;
}

int ControlLayout::IndexOf(std::string_view action) const {
    const ControlAction* found = FindAction(action);
    // FindAction returns a pointer into the action list, so its distance from the first element is
    // the row number.
    return found == nullptr ? -1 : static_cast<int>(found - Actions().data());
}

const ControlLayout::Bindings& ControlLayout::BindingsOf(std::string_view action) const {
    // Static, so that a reference can be returned for an unknown action too.
    static const Bindings none{};
    int index = IndexOf(action);
    return index < 0 ? none : bindings_[static_cast<size_t>(index)];
}

std::string ControlLayout::Describe(std::string_view action) const {
    std::string text;
    for (KeyCode key : BindingsOf(action)) {
        if (key != KeyCode::None) {
            text += (text.empty() ? "" : " / ") + std::string(KeyCodeName(key));
        }
    }
    return text.empty() ? "-" : text;
}

// Escape is refused on both devices, so neither Rebind nor a stored line can assign it. The last
// test ties keys to devices: a gamepad layout takes joystick buttons, a keyboard layout everything
// else that gets this far.
bool ControlLayout::Accepts(KeyCode key) const {
    if (key == KeyCode::None || key == KeyCode::Escape || key == KeyCode::Count) {
        return false;
    }
    return IsGamepadButton(key) == (device_ == ControlDevice::Gamepad);
}

// Returns the first action that holds the key in an overlapping context, or -1. The slot being
// bound is left out, but the action's other slot is not, so a key cannot fill both slots of one
// action. actionIndex must be a valid row, and None must be filtered out beforehand, since it
// would match an unbound slot.
int ControlLayout::HolderOf(KeyCode key, int actionIndex, int ignoreSlot) const {
    ControlContext context = Actions()[static_cast<size_t>(actionIndex)].context;
    for (size_t other = 0; other < Actions().size(); ++other) {
        if (!SharesContext(context, Actions()[other].context)) {
            continue;
        }
        for (int slot = 0; slot < kSlots; ++slot) {
            bool self = static_cast<int>(other) == actionIndex && slot == ignoreSlot;
            if (!self && bindings_[other][static_cast<size_t>(slot)] == key) {
                return static_cast<int>(other);
            }
        }
    }
    return -1;
}

RebindResult ControlLayout::Rebind(std::string_view action, int slot, KeyCode key) {
    int index = IndexOf(action);
    if (index < 0 || slot < 0 || slot >= SlotCount()) {
        return {false, fmt::format("There is no action '{}' to bind", action)};
    }
    if (!Accepts(key)) {
        return {false, fmt::format("{} cannot be bound", KeyCodeName(key))};
    }
    // Accepts has already ruled out None, as HolderOf requires. Binding a slot to the key it
    // already holds succeeds, because that slot is ignored. A refusal returns before the table is
    // touched.
    int holder = HolderOf(key, index, slot);
    if (holder >= 0) {
        return {false, fmt::format("{} is already bound to {}", KeyCodeName(key),
                                   Actions()[static_cast<size_t>(holder)].label)};
    }
    bindings_[static_cast<size_t>(index)][static_cast<size_t>(slot)] = key;
    return {true,
            fmt::format("{}: {}", Actions()[static_cast<size_t>(index)].label, Describe(action))};
}

// An unknown action or a slot out of range is ignored silently.
void ControlLayout::Clear(std::string_view action, int slot) {
    int index = IndexOf(action);
    if (index >= 0 && slot >= 0 && slot < kSlots) {
        bindings_[static_cast<size_t>(index)][static_cast<size_t>(slot)] = KeyCode::None;
    }
}

void ControlLayout::ResetToDefaults() {
    bindings_.clear();
    for (const ControlAction& action : Actions()) {
        bindings_.push_back(DefaultBindings(device_, action));
    }
}

bool ControlLayout::IsDefault() const {
    // Compares slot by slot with a fresh layout of the same device, so the default keys in swapped
    // slots do not count as default.
    return bindings_ == ControlLayout(device_).bindings_;
}

// Writes one line per action, such as "Jump=" followed by its key names with commas between them.
// Unbound slots are written too, which keeps the later keys in their positions.
std::string ControlLayout::Serialize() const {
    std::string text;
    for (size_t index = 0; index < Actions().size(); ++index) {
        text += fmt::format("{}=", Actions()[index].name);
        for (int slot = 0; slot < SlotCount(); ++slot) {
            text += fmt::format("{}{}", slot == 0 ? "" : ",",
                                KeyCodeName(bindings_[index][static_cast<size_t>(slot)]));
        }
        text += '\n';
    }
    return text;
}

ControlLayout ControlLayout::Parse(ControlDevice device, std::string_view text) {
    // Starts from the defaults, so an action that the text does not mention keeps its default
    // keys. The stored flags mark the rows that were taken from the text.
    ControlLayout layout(device);
    std::vector<bool> stored(Actions().size(), false);
    std::stringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (Trim(line).empty()) {
            continue;
        }
        size_t equals = line.find('=');
        std::string name = Trim(line.substr(0, std::min(equals, line.size())));
        int index = layout.IndexOf(name);
        // Without '=' the whole line became the name and is rejected here. The index test must
        // come before the stored lookup, which would otherwise be indexed with -1.
        if (equals == std::string::npos || index < 0 || stored[static_cast<size_t>(index)]) {
            Log::Warning("Controls: stored line '{}' names no action (or one twice); ignored",
                         Trim(line));
            continue;
        }
        std::string reason;
        std::optional<Bindings> keys = ParseKeys(layout, line.substr(equals + 1), reason);
        if (!keys) {
            Log::Warning("Controls: {} keeps its default keys: {}", name, reason);
            continue;
        }
        layout.bindings_[static_cast<size_t>(index)] = *keys;
        // Set only after the keys parsed, so a bad line does not block a later good one for the
        // same action. Of two good lines the first wins.
        stored[static_cast<size_t>(index)] = true;
    }
    // Clashes can be judged only once all lines are in. If the text swaps the keys of Run and
    // Jump, the first line read clashes with the other's default until the second is read.
    layout.RevertClashes(stored);
    return layout;
}

// Scans from the last action back, so when two stored rows clash the later one goes back to its
// defaults. Against a row that is already at its defaults, the stored row gives way. The scan
// restarts after each revert, because the restored keys may clash with a stored row that had
// passed. Each revert clears one stored flag, so there are at most as many reverts as actions.
void ControlLayout::RevertClashes(std::vector<bool>& stored) {
    // The defaults never clash, so reverting stored actions one by one ends.
    for (bool clashed = true; clashed;) {
        clashed = false;
        for (size_t index = Actions().size(); index-- > 0 && !clashed;) {
            if (!stored[index]) {
                continue;
            }
            for (int slot = 0; slot < kSlots && !clashed; ++slot) {
                KeyCode key = bindings_[index][static_cast<size_t>(slot)];
                int holder =
                    key == KeyCode::None ? -1 : HolderOf(key, static_cast<int>(index), slot);
                if (holder >= 0) {
                    Log::Warning("Controls: {} keeps its default keys: {} is also bound to {}",
                                 Actions()[index].name, KeyCodeName(key),
                                 Actions()[static_cast<size_t>(holder)].name);
                    bindings_[index] = DefaultBindings(device_, Actions()[index]);
                    stored[index] = false;
                    clashed = true;
                }
            }
        }
    }
}

// Reads the keys from a map, not from a layout, so it reports what the map really contains. It
// collects from every key entry of that name, because Apply may spread one action over several
// entries. An unknown action gives an empty list.
std::vector<KeyCode> ControlLayout::BoundKeys(const InputMap& map, std::string_view action,
                                              ControlDevice device) {
    std::vector<KeyCode> keys;
    const ControlAction* found = FindAction(action);
    if (found == nullptr) {
        return keys;
    }
    for (const InputAxisDefinition& entry : map.entries()) {
        if (entry.source != AxisSource::Keys || entry.name != found->entry) {
            continue;
        }
        for (KeyCode key : SideKeys(entry, found->side)) {
            if (key != KeyCode::None &&
                IsGamepadButton(key) == (device == ControlDevice::Gamepad)) {
                keys.push_back(key);
            }
        }
    }
    return keys;
}

InputMap ControlLayout::Apply(const InputMap& base, const ControlLayout& keyboard,
                              const ControlLayout& gamepad) {
    // A set, because actions share entries: both sides of "Steer" must be rebuilt together, in a
    // single pass of the loop below.
    std::set<std::string_view> bound;
    for (const ControlAction& action : Actions()) {
        bound.insert(action.entry);
    }
    InputMap map;
    for (const InputAxisDefinition& entry : base.entries()) {
        // Copies entries with other sources, and key entries that no action uses. The key entries
        // left out are rebuilt from the layouts below; copying them too would keep their old keys
        // working.
        if (entry.source != AxisSource::Keys || !bound.contains(entry.name)) {
            map.Add(entry);
        }
    }
    for (std::string_view name : bound) {
        const InputAxisDefinition* found = FirstKeyEntry(base, name);
        // The first base entry of the name lends its other settings to each rebuilt entry, while
        // the four key fields are overwritten below.
        InputAxisDefinition shape = found != nullptr ? *found : InputAxisDefinition{};
        shape.name = std::string(name);
        std::vector<KeyCode> positive;
        std::vector<KeyCode> negative;
        for (size_t index = 0; index < Actions().size(); ++index) {
            if (Actions()[index].entry != name) {
                continue;
            }
            std::vector<KeyCode>& side =
                Actions()[index].side == AxisSide::Positive ? positive : negative;
            // Keyboard keys go in before gamepad ones, and unbound slots are dropped, so the list
            // has no gaps.
            for (const ControlLayout* layout : {&keyboard, &gamepad}) {
                for (KeyCode key : layout->bindings_[index]) {
                    if (key != KeyCode::None) {
                        side.push_back(key);
                    }
                }
            }
        }
        // Each entry carries two keys a side; a name always keeps one entry, even unbound.
        size_t count = std::max<size_t>({1, (positive.size() + 1) / 2, (negative.size() + 1) / 2});
        // Three positive keys and one negative give max(1, 2, 1) = 2 entries. The first takes
        // positive keys 0 and 1 and the negative key; the second takes positive key 2 and None for
        // the rest.
        for (size_t part = 0; part < count; ++part) {
            InputAxisDefinition entry = shape;
            auto pick = [part](const std::vector<KeyCode>& keys, size_t offset) {
                size_t at = part * 2 + offset;
                return at < keys.size() ? keys[at] : KeyCode::None;
            };
            entry.positiveKey = pick(positive, 0);
            entry.altPositiveKey = pick(positive, 1);
            entry.negativeKey = pick(negative, 0);
            entry.altNegativeKey = pick(negative, 1);
            map.Add(entry);
        }
    }
    return map;
}

}  // namespace engine
