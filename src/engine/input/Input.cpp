/*
 * Gives game code static access to input by passing each call on to the InputSystem service of the
 * current Runtime. Nothing is stored here, so successive calls agree only as far as that system's
 * state does. Mouse button queries become key queries first, which puts them on the same path as
 * the keyboard.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Numbers outside 0..2 map to None, so a query for button 5 still goes through, as a query for
// KeyCode::None.
KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// Looked up on each call and not cached, so a change of current Runtime takes effect at the next
// query.
InputSystem& Input::System() {
    return Runtime::Current().Service<InputSystem>();
}

void Input::SetCursorLocked(bool locked) {
    System().SetCursorLocked(locked);
}
bool Input::cursorLocked() {
    return System().cursorLocked();
}

bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}
float Input::GetAxis(const std::string& name) {
    return System().GetAxis(name);
}
float Input::GetAxisRaw(const std::string& name) {
    return System().GetAxisRaw(name);
}
bool Input::GetButton(const std::string& name) {
    return System().GetButton(name);
}
bool Input::GetButtonDown(const std::string& name) {
    return System().GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) {
    return System().GetButtonUp(name);
}
bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector2 Input::mousePosition() {
    return System().mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return System().mouseScrollDelta();
}
int Input::touchCount() {
    return System().touchCount();
}
Touch Input::GetTouch(int index) {
    return System().GetTouch(index);
}
Vector3 Input::acceleration() {
    return System().acceleration();
}
bool Input::IsMobilePlatform() {
    return System().mobile();
}

}  // namespace engine
