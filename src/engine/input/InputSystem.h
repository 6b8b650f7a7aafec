#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/input/GamepadState.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The world's input state. Devices (the window's SDL events), tests and input
// scripts deliver changes at any time; they take effect together at the start of
// the next frame, so a frame sees one consistent state and headless runs driven
// by a script repeat exactly.
class InputSystem : public RuntimeService {
public:
    using ClickHandler = std::function<bool(const std::string& objectPath)>;

    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // --- Devices and automation -------------------------------------------------
    // The window's event pump hands every SDL event here.
    void HandleEvent(const SDL_Event& event);
    // Starts SDL's game controller support, so that the window's event pump also
    // delivers gamepads (connected ones arrive as added devices). False, with a
    // warning, when SDL cannot; keyboard, mouse and touches still work.
    bool EnableGamepads();
    void SetScreenSize(int width, int height);
    // Phone simulation: mouse and SDL touches become touches, I/J/K/L tilt the
    // accelerometer and IsMobilePlatform answers true.
    void SetMobile(bool mobile) { mobile_ = mobile; }
    void SetInputMap(InputMap map);
    // Queued input changes, applied at the start of the next frame.
    void Inject(InputEvent event);
    // A locked cursor is hidden and held in the window while the mouse still
    // reports its movement (mouse look); unlocked it moves freely. With a
    // window the lock is SDL's relative mouse mode; headless it is only kept.
    void SetCursorLocked(bool locked);
    bool cursorLocked() const { return cursorLocked_; }
    // Pixels from the bottom-left corner.
    void InjectMousePosition(Vector2 position);
    void InjectScroll(Vector2 delta);
    void InjectGamepad(const GamepadState& state);
    // Replays the script's events at their times, measured from the start of the run.
    void PlayScript(InputScript script);
    bool scriptFinished() const { return scriptCursor_ >= script_.events().size(); }
    // Writes everything applied from now on to `path` in the input script format.
    bool StartRecording(const std::string& path, std::string_view note = {});
    void StopRecording() { recorder_.Stop(); }
    // The interface module presses elements for `click` events; it answers false
    // when no element is found at the path.
    void SetClickHandler(ClickHandler handler) { clickHandler_ = std::move(handler); }
    // Called after a gamepad was connected or removed (gamepadGuid() tells which one is in use).
    void SetGamepadChangedHandler(std::function<void()> handler) {
        gamepadChanged_ = std::move(handler);
    }
    // The SDL controller GUID of the gamepad in use; empty when none is.
    const std::string& gamepadGuid() const { return gamepadGuid_; }

    // --- This frame's state -------------------------------------------------------
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return frameScroll_; }
    // Mouse movement of this frame in pixels.
    Vector2 mouseDelta() const { return frameMouseDelta_; }
    int touchCount() const { return static_cast<int>(frameTouches_.size()); }
    // A default touch (and an error) for an index out of range.
    Touch GetTouch(int index) const;
    Vector3 acceleration() const { return acceleration_; }
    bool mobile() const { return mobile_; }
    const GamepadState& gamepad() const { return gamepad_; }
    const InputMap& inputMap() const { return map_; }
    // Goes up with every SetInputMap, so that texts showing the bindings know to change.
    int inputMapRevision() const { return mapRevision_; }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct TrackedTouch {
        Vector2 position{0.0f};
        Vector2 lastFramePosition{0.0f};
        bool began = false;
        bool ended = false;
    };

    void BeginFrame();
    void PlayDueScriptEvents(double now);
    void ApplyAndRecord(const TimedInputEvent& timed);
    void Apply(const InputEvent& event);
    void ApplyKey(const KeyEvent& event);
    void ApplyTouch(const TouchEvent& event);
    void ApplyMouse(const MouseEvent& event);
    void ApplyClick(const ClickEvent& event);
    void CommitKeys();
    void CommitTouches();
    void CommitMouse();
    void CommitTilt();
    void UpdateAxes(float deltaTime);
    void RecordDeviceState(double now);

    void HandleMouseButton(const SDL_Event& event);
    void HandleMouseMotion(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleControllerAdded(int deviceIndex);
    void HandleControllerRemoved();
    void HandleControllerButton(int sdlButton, bool down);
    void HandleControllerAxis(int sdlAxis, int value);
    void HandleResize(const SDL_Event& event);
    void ApplyCursorLock() const;
    Vector2 PixelsPerWindowUnit(uint32_t windowId) const;
    Vector2 FromTopLeftPixels(Vector2 pixels) const;
    Vector2 FromWindow(int x, int y, uint32_t windowId) const;
    int TouchIdForFinger(long long finger, bool allocate);

    float EntryValue(const InputAxisDefinition& entry, size_t index) const;
    float EntryRawValue(const InputAxisDefinition& entry) const;
    bool EntryHeld(const InputAxisDefinition& entry) const;
    bool KnownName(const std::string& name) const;
    template <typename Predicate>
    bool AnyButtonOf(const std::string& name, Predicate predicate) const;

    EventHandle pollHandle_;
    InputMap map_ = InputMap::Default();
    int mapRevision_ = 0;
    std::vector<float> smoothedValues_;
    std::vector<TimedInputEvent> pending_;

    std::array<KeyState, kKeyCodeCount> keys_{};
    std::set<KeyCode> pendingDown_;
    std::set<KeyCode> pendingUp_;
    std::array<bool, kKeyCodeCount> liveHeld_{};

    std::map<std::string, float> scriptedAxes_;
    Vector2 recordedMousePosition_{0.0f};
    GamepadState recordedGamepad_;

    std::map<int, TrackedTouch> touches_;
    std::vector<Touch> frameTouches_;
    std::map<long long, int> fingerIds_;

    Vector2 liveMousePosition_{0.0f};
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    Vector2 frameMouseDelta_{0.0f};
    Vector2 pendingScroll_{0.0f};
    Vector2 frameScroll_{0.0f};
    Vector2 screenSize_{1280.0f, 720.0f};

    Vector3 injectedTilt_{0.0f, 0.0f, -1.0f};
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};
    GamepadState gamepad_;
    _SDL_GameController* controller_ = nullptr;
    bool mobile_ = false;
    bool gamepadsEnabled_ = false;
    bool cursorLocked_ = false;

    InputScript script_;
    size_t scriptCursor_ = 0;
    InputRecorder recorder_;
    ClickHandler clickHandler_;
    std::function<void()> gamepadChanged_;
    std::string gamepadGuid_;
    mutable std::set<std::string> reportedUnknownNames_;
};

}  // namespace engine
