#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {

class InputSystem;

// The game's view of this frame's input, read from the current world's InputSystem.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Smoothed (keys) or scaled (mouse, gamepad) value of a named axis of the input map.
    static float GetAxis(const std::string& name);
    // Without smoothing: −1, 0 or 1 for keys.
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    // Mouse buttons 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner of the window.
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // A locked cursor is hidden and kept in the window for mouse look.
    static void SetCursorLocked(bool locked);
    static bool cursorLocked();

    static int touchCount();
    static Touch GetTouch(int index);
    // Gravity in g as the phone feels it; (0, 0, −1) lying flat, face up.
    static Vector3 acceleration();
    static bool IsMobilePlatform();

    static InputSystem& System();
};

}  // namespace engine
