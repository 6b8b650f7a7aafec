/*
 * Gathers window events, injected changes and script lines into one input state per frame, which
 * game code then queries. Keys, touches and clicks wait in pending_, while pointer movement,
 * scroll and stick values go straight into live members. BeginFrame, hooked to the runtime's
 * pollInput event, applies the queue, then the due script events, and then commits keys, touches,
 * mouse, tilt and key axes in that order. Recording comes last because it reads what the commits
 * produced. The per-key, touch and mouse queries read the committed copies, while axis queries
 * combine them with scripted values and gamepad_.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInputMapping.h"
#include "engine/math/Mathf.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Script and recording times are printed exactly, but the frame clock is kept in
// float: this tolerance puts an event into the frame whose time it was recorded at.
constexpr double kScriptTimeTolerance = 1e-4;
// How far the simulated phone tilts while one of I/J/K/L is held.
constexpr float kKeyTilt = 0.5f;
// TouchIdForFinger starts counting one above this id, so the mouse's simulated touch can't collide
// with a real finger.
constexpr int kMouseTouchId = 0;
// SDL axes run from -32768 to 32767, so dividing the lowest value gives slightly less than -1;
// HandleControllerAxis clamps that.
constexpr float kSdlAxisRange = 32767.0f;

// There is no range check: the result indexes keys_ and liveHeld_, so the key must lie below
// kKeyCodeCount.
size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}

float ApplyDeadZone(float value, float deadZone) {
    float magnitude = std::fabs(value);
    if (magnitude <= deadZone) {
        return 0.0f;
    }
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

}  // namespace

// smoothedValues_ runs parallel to the map's entries; map_ is declared before it and so is already
// built here. The callback captures this, so the handle must be removed before the object dies.
InputSystem::InputSystem() : smoothedValues_(map_.entries().size(), 0.0f) {
    pollHandle_ = Runtime::Current().pollInput.Add([this] { BeginFrame(); });
}

// The runtime may already be gone at this point, and then there is no event left to unhook from.
InputSystem::~InputSystem() {
    if (Runtime::Exists()) {
        Runtime::Current().pollInput.Remove(pollHandle_);
    }
    // The controller must be closed while its SDL subsystem is still running.
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);
    }
    if (gamepadsEnabled_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// SDL counts subsystem starts, so repeated calls return early and the destructor's single quit
// balances the single start. A failure leaves the flag false, so a later call tries again.
bool InputSystem::EnableGamepads() {
    if (gamepadsEnabled_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
        return false;
    }
    gamepadsEnabled_ = true;
    return true;
}

// The size must be in drawable pixels: its height flips y coordinates and both sides scale finger
// positions.
void InputSystem::SetScreenSize(int width, int height) {
    screenSize_ = Vector2(static_cast<float>(width), static_cast<float>(height));
}

void InputSystem::SetInputMap(InputMap map) {
    map_ = std::move(map);
    ++mapRevision_;
    // Smoothed values belong to entries by index, so a new map needs a new list. Key axes start
    // again from zero even if their keys are still held.
    smoothedValues_.assign(map_.entries().size(), 0.0f);
}

void InputSystem::Inject(InputEvent event) {
    // The zero time is only a placeholder; BeginFrame stamps the real frame time on each queued
    // event.
    pending_.push_back({0.0, std::move(event)});
}

// Movement adds up across calls within a frame: going from x 10 to 15 and then to 12 leaves a
// delta of 5 - 3 = 2.
void InputSystem::InjectMousePosition(Vector2 position) {
    mouseDelta_ += position - liveMousePosition_;
    liveMousePosition_ = position;
}

void InputSystem::InjectScroll(Vector2 delta) {
    pendingScroll_ += delta;
}

// Button changes become queued key events, so they get the same down and up edges and recording as
// keyboard keys. gamepad_.buttons isn't written here; ApplyKey updates it once the event is
// applied.
void InputSystem::InjectGamepad(const GamepadState& state) {
    for (int button = 0; button < kJoystickButtonCount; ++button) {
        if (state.buttons[button] != gamepad_.buttons[button]) {
            Inject(KeyEvent{JoystickButton(button), state.buttons[button]});
        }
    }
    gamepad_.connected = state.connected;
    gamepad_.axes = state.axes;
}

// Replaces any script in progress. Events whose time has already passed all play in the next
// frame, and keys or axes set by the previous script keep their state.
void InputSystem::PlayScript(InputScript script) {
    script_ = std::move(script);
    scriptCursor_ = 0;
}

bool InputSystem::StartRecording(const std::string& path, std::string_view note) {
    return recorder_.Start(path, note);
}

// ---------------------------------------------------------------------------------
// The frame's commit

void InputSystem::BeginFrame() {
    // One time is read for the whole frame, so everything applied in it is recorded with the same
    // stamp.
    const double now = Time::realtimeSinceStartup();
    std::vector<TimedInputEvent> queued;
    // Emptying pending_ before the loop means that events injected by a click handler wait for the
    // next frame and can't disturb the iteration.
    queued.swap(pending_);
    for (auto& timed : queued) {
        timed.time = now;
        ApplyAndRecord(timed);
    }
    PlayDueScriptEvents(now);
    CommitKeys();
    CommitTouches();
    CommitMouse();
    CommitTilt();
    UpdateAxes(Time::unscaledDeltaTime());
    RecordDeviceState(now);
}

// Stops at the first event that isn't due, so a later time holds back everything behind it. At now
// = 0.5 an event at 0.50005 plays, while one at 0.5002 waits.
void InputSystem::PlayDueScriptEvents(double now) {
    const auto& events = script_.events();
    while (scriptCursor_ < events.size() &&
           events[scriptCursor_].time <= now + kScriptTimeTolerance) {
        // The event is copied and the cursor advanced before applying, because a click handler may
        // call PlayScript, which replaces the list and resets the cursor.
        TimedInputEvent timed = events[scriptCursor_++];
        timed.time = now;
        ApplyAndRecord(timed);
    }
}

// Keys, axes, touches, tilts and clicks are recorded one by one as they are applied, so a press
// and release within one frame both survive in order.
void InputSystem::ApplyAndRecord(const TimedInputEvent& timed) {
    Apply(timed.event);
    // The pointer, the wheel and the sticks change many times a frame: the recording
    // takes what the frame committed instead (RecordDeviceState).
    const bool deviceState = std::holds_alternative<MouseEvent>(timed.event) ||
                             std::holds_alternative<ScrollEvent>(timed.event) ||
                             std::holds_alternative<GamepadAxisEvent>(timed.event);
    if (!deviceState) {
        recorder_.Record(timed);
    }
}

void InputSystem::Apply(const InputEvent& event) {
    if (auto* key = std::get_if<KeyEvent>(&event)) {
        ApplyKey(*key);
    } else if (auto* axis = std::get_if<AxisEvent>(&event)) {
        // The value holds until another event sets the same name. Setting it to 0 hands the axis
        // back to the devices, since GetAxis picks the strongest value.
        scriptedAxes_[axis->name] = axis->value;
    } else if (auto* touch = std::get_if<TouchEvent>(&event)) {
        ApplyTouch(*touch);
    } else if (auto* tilt = std::get_if<TiltEvent>(&event)) {
        injectedTilt_ = tilt->acceleration;
    } else if (auto* mouse = std::get_if<MouseEvent>(&event)) {
        ApplyMouse(*mouse);
    } else if (auto* scroll = std::get_if<ScrollEvent>(&event)) {
        InjectScroll(scroll->delta);
    } else if (auto* pad = std::get_if<GamepadAxisEvent>(&event)) {
        // A scripted stick counts as a connected gamepad even when no device is open.
        gamepad_.connected = true;
        gamepad_.SetAxis(pad->axis, pad->value);
    } else if (auto* click = std::get_if<ClickEvent>(&event)) {
        ApplyClick(*click);
    }
}

void InputSystem::ApplyKey(const KeyEvent& event) {
    // Nothing may ever mark None as held: EntryRawValue looks up unset key slots without checking
    // and needs them to read as released.
    if (event.key == KeyCode::None) {
        return;
    }
    // liveHeld_ keeps only the latest state, while the two pending sets remember that an edge
    // occurred. A press and release in one frame leaves liveHeld_ false but the key in both sets.
    liveHeld_[Index(event.key)] = event.down;
    (event.down ? pendingDown_ : pendingUp_).insert(event.key);
    // Joystick buttons are keys too, so their state is mirrored into gamepad_. Keys outside that
    // block give a negative or too large offset and are skipped.
    int button = static_cast<int>(event.key) - static_cast<int>(KeyCode::JoystickButton0);
    if (button >= 0 && button < kJoystickButtonCount) {
        gamepad_.buttons[button] = event.down;
    }
}

// A Down always starts the touch afresh, even if the id is in use. Move and Up are ignored for an
// unknown id or a touch that has already ended.
void InputSystem::ApplyTouch(const TouchEvent& event) {
    if (event.action == TouchAction::Down) {
        TrackedTouch& touch = touches_[event.id];
        touch = TrackedTouch{event.position, event.position, true, false};
        return;
    }
    auto found = touches_.find(event.id);
    if (found == touches_.end() || found->second.ended) {
        return;
    }
    found->second.position = event.position;
    found->second.ended = event.action == TouchAction::Up;
}

// An explicit movement is added as given, because a locked cursor can move without its position
// changing. Without one, the movement is worked out from the change of position.
void InputSystem::ApplyMouse(const MouseEvent& event) {
    if (event.movement) {
        liveMousePosition_ = event.position;
        mouseDelta_ += *event.movement;
    } else {
        InjectMousePosition(event.position);
    }
}

// The handler runs while events are still being applied, so key and touch queries made from it
// still answer with the previous frame's state.
void InputSystem::ApplyClick(const ClickEvent& event) {
    if (!clickHandler_) {
        Log::Error("Input click on '{}' ignored: no interface is listening", event.objectPath);
        return;
    }
    if (!clickHandler_(event.objectPath)) {
        Log::Warning("Input click found no element at '{}'", event.objectPath);
    }
}

// A key tapped within one frame reads down, up and held together in that frame, and all three are
// false in the next.
void InputSystem::CommitKeys() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        KeyCode key = static_cast<KeyCode>(i);
        KeyState& state = keys_[i];
        state.down = pendingDown_.contains(key);
        state.up = pendingUp_.contains(key);
        // A press released within the same frame still counts as held for that frame.
        state.held = liveHeld_[i] || state.down;
    }
    pendingDown_.clear();
    pendingUp_.clear();
    // The D-pad axes are derived from its buttons, after this frame's key events have been
    // applied. Right alone gives 1, left alone -1, and both together cancel to 0.
    gamepad_.SetAxis(GamepadAxis::DpadX,
                     static_cast<float>(gamepad_.buttons[GamepadState::kPadRight]) -
                         static_cast<float>(gamepad_.buttons[GamepadState::kPadLeft]));
    gamepad_.SetAxis(GamepadAxis::DpadY,
                     static_cast<float>(gamepad_.buttons[GamepadState::kPadUp]) -
                         static_cast<float>(gamepad_.buttons[GamepadState::kPadDown]));
}

// The previous frame's list shows which endings were already reported. The ended flag alone can't
// tell, since a tap that ended in its first frame still has its Ended phase to come.
void InputSystem::CommitTouches() {
    // A touch that reported its end last frame is gone now.
    for (const Touch& reported : frameTouches_) {
        if (reported.phase == TouchPhase::Ended) {
            touches_.erase(reported.fingerId);
        }
    }
    frameTouches_.clear();
    // The map iterates in id order, so frameTouches_ is sorted by finger id.
    for (auto& [id, tracked] : touches_) {
        Touch touch;
        touch.fingerId = id;
        touch.position = tracked.position;
        // Measured from the last committed position, so several moves in a frame appear as one: 0
        // to 3 to 5 gives 5.
        touch.deltaPosition = tracked.position - tracked.lastFramePosition;
        if (tracked.began) {
            // A tap that ended within its first frame reports its end next frame.
            touch.phase = TouchPhase::Began;
            // Movement within the first frame isn't reported at all: a touch down at x 10 that
            // moves to 14 begins at 14 with no delta.
            touch.deltaPosition = Vector2(0.0f);
            tracked.began = false;
        } else if (tracked.ended) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase =
                touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        tracked.lastFramePosition = tracked.position;
        frameTouches_.push_back(touch);
    }
}

// Movement and scroll are handed over and reset, so each amount counts in exactly one frame; the
// position carries on.
void InputSystem::CommitMouse() {
    mousePosition_ = liveMousePosition_;
    frameScroll_ = pendingScroll_;
    pendingScroll_ = Vector2(0.0f);
    frameMouseDelta_ = mouseDelta_;
    mouseDelta_ = Vector2(0.0f);
}

void InputSystem::CommitTilt() {
    // Opposite keys cancel out, and then the injected tilt applies as if neither were held.
    const float right = static_cast<float>(liveHeld_[Index(KeyCode::L)]) -
                        static_cast<float>(liveHeld_[Index(KeyCode::J)]);
    const float forward = static_cast<float>(liveHeld_[Index(KeyCode::I)]) -
                          static_cast<float>(liveHeld_[Index(KeyCode::K)]);
    if (!mobile_ || (right == 0.0f && forward == 0.0f)) {
        acceleration_ = injectedTilt_;
        return;
    }
    // Gravity seen by a phone lying face up, tipped towards the held keys.
    float x = right * kKeyTilt;
    float y = forward * kKeyTilt;
    acceleration_ = Vector3(x, y, -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y)));
}

// Only key entries are smoothed, but the index still counts all entries, to match smoothedValues_.
// With a sensitivity of 3 and a frame of 0.1 seconds, a held key moves its axis by 0.3.
void InputSystem::UpdateAxes(float deltaTime) {
    const auto& entries = map_.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const InputAxisDefinition& entry = entries[i];
        if (entry.source != AxisSource::Keys) {
            continue;
        }
        float target = EntryRawValue(entry);
        float& value = smoothedValues_[i];
        // A negative product means the axis still leans the other way. With snap, -0.8 heading for
        // 1 drops to 0 first and climbs from there in the same frame.
        if (target != 0.0f && entry.snap && value * target < 0.0f) {
            value = 0.0f;
        }
        // Sensitivity sets the speed while a direction is held, gravity the speed of the return to
        // zero.
        float rate = target != 0.0f ? entry.sensitivity : entry.gravity;
        value = Mathf::MoveTowards(value, target, rate * deltaTime);
    }
}

void InputSystem::RecordDeviceState(double now) {
    if (!recorder_.recording()) {
        return;
    }
    // Movement is checked as well as position, because a locked cursor, or a pointer that returns
    // to where it was, moves without a new position.
    if (mousePosition_ != recordedMousePosition_ || frameMouseDelta_ != Vector2(0.0f)) {
        recordedMousePosition_ = mousePosition_;
        recorder_.Record({now, MouseEvent{mousePosition_, frameMouseDelta_}});
    }
    if (frameScroll_ != Vector2(0.0f)) {
        recorder_.Record({now, ScrollEvent{frameScroll_}});
    }
    // Sticks and triggers are written only when they differ from the last recorded value, matching
    // the script rule that a value holds until changed. The D-pad axes follow from recorded button
    // keys.
    for (int i = 0; i < kGamepadAnalogueAxisCount; ++i) {
        const auto axis = static_cast<GamepadAxis>(i);
        const float value = gamepad_.axis(axis);
        if (value != recordedGamepad_.axis(axis)) {
            recordedGamepad_.SetAxis(axis, value);
            recorder_.Record({now, GamepadAxisEvent{axis, value}});
        }
    }
}

// ---------------------------------------------------------------------------------
// Queries

bool InputSystem::GetKey(KeyCode key) const {
    return keys_[Index(key)].held;
}
bool InputSystem::GetKeyDown(KeyCode key) const {
    return keys_[Index(key)].down;
}
bool InputSystem::GetKeyUp(KeyCode key) const {
    return keys_[Index(key)].up;
}

// Key entries give -1, 0 or 1 without the inversion, because UpdateAxes smooths towards this value
// and EntryValue flips the result afterwards. Inverting here too would cancel that out.
float InputSystem::EntryRawValue(const InputAxisDefinition& entry) const {
    switch (entry.source) {
        case AxisSource::Keys: {
            bool positive = GetKey(entry.positiveKey) || GetKey(entry.altPositiveKey);
            bool negative = GetKey(entry.negativeKey) || GetKey(entry.altNegativeKey);
            return static_cast<float>(positive) - static_cast<float>(negative);
        }
        case AxisSource::MouseMovement:
        case AxisSource::Gamepad:
            // The index is only used for key entries, so 0 is just a filler here.
            return EntryValue(entry, 0);
    }
    return 0.0f;
}

// The index must be the entry's position in map_, since it selects the smoothed value.
float InputSystem::EntryValue(const InputAxisDefinition& entry, size_t index) const {
    float value = 0.0f;
    switch (entry.source) {
        case AxisSource::Keys:
            value = smoothedValues_[index];
            break;
        case AxisSource::MouseMovement: {
            Vector2 movement =
                entry.mouseAxis == MouseAxis::ScrollWheel ? frameScroll_ : frameMouseDelta_;
            // Everything but X reads the y part, so the scroll wheel entry uses vertical scroll.
            float control = entry.mouseAxis == MouseAxis::X ? movement.x : movement.y;
            value = control * entry.sensitivity;
            break;
        }
        case AxisSource::Gamepad:
            value =
                ApplyDeadZone(gamepad_.axis(entry.gamepadAxis), entry.deadZone) * entry.sensitivity;
            break;
    }
    return entry.invert ? -value : value;
}

// Names set by an axis event count as known even if the map lacks them. The insert succeeds only
// the first time, which limits the error to one per name.
bool InputSystem::KnownName(const std::string& name) const {
    if (map_.Contains(name) || scriptedAxes_.contains(name)) {
        return true;
    }
    // Asking for an axis the map lacks is a content bug: say so once, read zero.
    if (reportedUnknownNames_.insert(name).second) {
        Log::Error("Input axis or button '{}' is not in the input map", name);
    }
    return false;
}

// Several entries may share a name, and the value with the largest magnitude wins rather than the
// sum: keys at 0.4 and a stick at -0.7 give -0.7. On a tie the scripted value, then the earlier
// entry, is kept.
float InputSystem::GetAxis(const std::string& name) const {
    if (!KnownName(name)) {
        return 0.0f;
    }
    auto scripted = scriptedAxes_.find(name);
    float best = scripted != scriptedAxes_.end() ? scripted->second : 0.0f;
    const auto& entries = map_.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) {
            float value = EntryValue(entries[i], i);
            if (std::fabs(value) > std::fabs(best)) {
                best = value;
            }
        }
    }
    return best;
}

// Differs from GetAxis only for key entries, which skip the smoothing and jump straight to -1, 0
// or 1.
float InputSystem::GetAxisRaw(const std::string& name) const {
    if (!KnownName(name)) {
        return 0.0f;
    }
    auto scripted = scriptedAxes_.find(name);
    float best = scripted != scriptedAxes_.end() ? scripted->second : 0.0f;
    for (const auto& entry : map_.entries()) {
        if (entry.name == name) {
            // Mouse and gamepad values come inverted already; key directions do not.
            float value = EntryRawValue(entry);
            if (entry.source == AxisSource::Keys && entry.invert) {
                value = -value;
            }
            if (std::fabs(value) > std::fabs(best)) {
                best = value;
            }
        }
    }
    return best;
}

// Only the positive keys act as buttons; the negative keys of an axis never press it.
template <typename Predicate>
bool InputSystem::AnyButtonOf(const std::string& name, Predicate predicate) const {
    if (!KnownName(name)) {
        return false;
    }
    for (const auto& entry : map_.entries()) {
        if (entry.name == name &&
            (predicate(entry.positiveKey) || predicate(entry.altPositiveKey))) {
            return true;
        }
    }
    return false;
}

bool InputSystem::GetButton(const std::string& name) const {
    return AnyButtonOf(name, [this](KeyCode key) { return key != KeyCode::None && GetKey(key); });
}

// Edges are judged per key: pressing the alternative key while the main one is held reports down
// again, and releasing either reports up while the other is still held.
bool InputSystem::GetButtonDown(const std::string& name) const {
    return AnyButtonOf(name,
                       [this](KeyCode key) { return key != KeyCode::None && GetKeyDown(key); });
}

bool InputSystem::GetButtonUp(const std::string& name) const {
    return AnyButtonOf(name, [this](KeyCode key) { return key != KeyCode::None && GetKeyUp(key); });
}

// The index is a position in this frame's list, not a finger id, and may shift when another touch
// ends. Follow a finger by its fingerId.
Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("GetTouch({}) out of range: {} touches", index, touchCount());
        return Touch{};
    }
    return frameTouches_[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------
// SDL events

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat events would make GetKeyDown fire again and again while a key is held.
            if (event.key.repeat == 0) {
                Inject(KeyEvent{KeyCodeFromScancode(event.key.keysym.scancode),
                                event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event);
            break;
        case SDL_MOUSEWHEEL:
            InjectScroll(Vector2(event.wheel.preciseX, event.wheel.preciseY));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL passes a device index, which is what opening needs, not an
            // instance id.
            HandleControllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            HandleControllerRemoved();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleControllerButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            HandleControllerAxis(event.caxis.axis, event.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                ApplyCursorLock();
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                HandleResize(event);
            }
            break;
        default:
            break;
    }
}

// The event carries the size in window units, so the drawable size in pixels is preferred; the
// event's numbers serve only when the window can't be found.
void InputSystem::HandleResize(const SDL_Event& event) {
    SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
    if (window == nullptr) {
        SetScreenSize(event.window.data1, event.window.data2);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SetScreenSize(width, height);
}

// A window of 800 by 600 with a drawable of 1600 by 1200 gives (2, 2). A missing window or an
// empty size gives 1, which also avoids dividing by zero.
Vector2 InputSystem::PixelsPerWindowUnit(uint32_t windowId) const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) {
        return Vector2(1.0f);
    }
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        return Vector2(1.0f);
    }
    return Vector2(static_cast<float>(pixelWidth) / static_cast<float>(width),
                   static_cast<float>(pixelHeight) / static_cast<float>(height));
}

Vector2 InputSystem::FromTopLeftPixels(Vector2 pixels) const {
    // SDL counts from the top-left corner; the game counts from the bottom-left.
    return Vector2(pixels.x, screenSize_.y - pixels.y);
}

// Scaling must come before the flip, because screenSize_ is in pixels. At scale 2 and a height of
// 1200, (400, 100) becomes (800, 1000).
Vector2 InputSystem::FromWindow(int x, int y, uint32_t windowId) const {
    // The pointer comes in window units, which are not pixels on high-density screens.
    return FromTopLeftPixels(Vector2(static_cast<float>(x), static_cast<float>(y)) *
                             PixelsPerWindowUnit(windowId));
}

void InputSystem::HandleMouseButton(const SDL_Event& event) {
    // With --mobile, real touches arrive as finger events: SDL's mouse copies of them
    // would count every finger twice.
    if (mobile_ && event.button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // SDL numbers the buttons left, middle, right, while the key codes put right before middle,
    // hence the swapped order. Further buttons are dropped by the range check.
    static constexpr KeyCode kButtons[] = {KeyCode::Mouse0, KeyCode::Mouse2, KeyCode::Mouse1};
    int button = event.button.button - SDL_BUTTON_LEFT;
    if (button < 0 || button > 2) {
        return;
    }
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    Vector2 position = FromWindow(event.button.x, event.button.y, event.button.windowID);
    InjectMousePosition(position);
    Inject(KeyEvent{kButtons[button], down});
    // The left button also acts as a finger in the phone simulation, in addition to its normal key
    // event.
    if (mobile_ && button == 0) {
        Inject(TouchEvent{kMouseTouchId, position, down ? TouchAction::Down : TouchAction::Up});
    }
}

void InputSystem::SetCursorLocked(bool locked) {
    if (cursorLocked_ == locked) {
        return;
    }
    // The request is remembered even when it can't be applied; ApplyCursorLock runs again each
    // time the window gains focus.
    cursorLocked_ = locked;
    ApplyCursorLock();
}

// Only a window has a cursor to hold; the headless backend never starts SDL's video.
void InputSystem::ApplyCursorLock() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE) != 0) {
        Log::Warning("The cursor cannot be {}: {}", cursorLocked_ ? "locked" : "freed",
                     SDL_GetError());
    }
}

void InputSystem::HandleMouseMotion(const SDL_Event& event) {
    if (mobile_ && event.motion.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    liveMousePosition_ = FromWindow(event.motion.x, event.motion.y, event.motion.windowID);
    // Relative motion keeps working while the cursor is captured.
    const Vector2 scale = PixelsPerWindowUnit(event.motion.windowID);
    // Uses SDL's relative motion instead of the change in position, with y negated because SDL's
    // grows downwards. A motion of (3, 4) at scale 2 adds (6, -8).
    mouseDelta_ += Vector2(static_cast<float>(event.motion.xrel) * scale.x,
                           -static_cast<float>(event.motion.yrel) * scale.y);
    // Only dragging with the left button moves the simulated finger; hovering makes no touch.
    if (mobile_ && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        Inject(TouchEvent{kMouseTouchId, liveMousePosition_, TouchAction::Move});
    }
}

// Maps SDL's arbitrary finger ids to small numbers and returns -1 for an unknown finger when not
// allocating. With ids 1 and 3 taken, a new finger gets 2.
int InputSystem::TouchIdForFinger(long long finger, bool allocate) {
    auto found = fingerIds_.find(finger);
    if (found != fingerIds_.end()) {
        return found->second;
    }
    if (!allocate) {
        return -1;
    }
    // The lowest free id after the mouse's, as phones number fingers.
    int id = kMouseTouchId + 1;
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingerIds_[finger] = id;
    return id;
}

void InputSystem::HandleFinger(const SDL_Event& event) {
    if (!mobile_) {
        return;
    }
    const auto finger = static_cast<long long>(event.tfinger.fingerId);
    // Only a finger going down gets an id, so one that was already on the screen when mobile mode
    // was switched on is ignored until it touches again.
    int id = TouchIdForFinger(finger, event.type == SDL_FINGERDOWN);
    if (id < 0) {
        return;
    }
    // Fingers come as fractions of the window.
    Vector2 position = FromTopLeftPixels(Vector2(event.tfinger.x, event.tfinger.y) * screenSize_);
    TouchAction action = event.type == SDL_FINGERDOWN ? TouchAction::Down
                         : event.type == SDL_FINGERUP ? TouchAction::Up
                                                      : TouchAction::Move;
    Inject(TouchEvent{id, position, action});
    if (action == TouchAction::Up) {
        fingerIds_.erase(finger);
    }
}

// One controller is used at a time; others added while it is open are ignored.
void InputSystem::HandleControllerAdded(int deviceIndex) {
    if (controller_ != nullptr) {
        return;
    }
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (controller_ == nullptr) {
        Log::Warning("Cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    gamepad_.connected = true;
    // The GUID text is 32 hex digits plus the terminating zero.
    std::array<char, 33> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller_)),
                              guid.data(), static_cast<int>(guid.size()));
    gamepadGuid_ = guid.data();
    Log::Info("Game controller connected: {} ({})", SDL_GameControllerName(controller_),
              gamepadGuid_);
    if (gamepadChanged_) {
        gamepadChanged_();
    }
}

// The removed device may be another one, so the open controller is dropped only if it is no longer
// attached.
void InputSystem::HandleControllerRemoved() {
    if (controller_ == nullptr || SDL_GameControllerGetAttached(controller_)) {
        return;
    }
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    gamepadGuid_.clear();
    if (gamepadChanged_) {
        gamepadChanged_();
    }
    // Passing a fresh state through InjectGamepad queues releases for buttons that were still
    // pressed, so their keys don't stay held after the device is gone.
    GamepadState released;
    InjectGamepad(released);
    Log::Info("Game controller disconnected");
}

void InputSystem::HandleControllerButton(int sdlButton, bool down) {
    int index = JoystickButtonIndex(sdlButton);
    if (index >= 0) {
        Inject(KeyEvent{JoystickButton(index), down});
    }
}

void InputSystem::HandleControllerAxis(int sdlAxis, int value) {
    auto axis = GamepadAxisFromSdl(sdlAxis);
    if (!axis) {
        return;
    }
    float normalised = std::clamp(static_cast<float>(value) / kSdlAxisRange, -1.0f, 1.0f);
    // SDL's sticks point down for positive y; the game's point up.
    if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY) {
        normalised = -normalised;
    }
    // The value overwrites gamepad_ directly instead of joining the queue, so the last of several
    // motions stands and RecordDeviceState writes just that one.
    gamepad_.SetAxis(*axis, normalised);
}

}  // namespace engine
