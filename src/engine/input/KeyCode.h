#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Every key, mouse button and gamepad button the game can ask about. The names
// below are the ones used everywhere a key is written down: the input map,
// input scripts and help texts.
// clang-format off
#define EMPINA_KEY_CODES(KEY)                                                                      \
    KEY(None)                                                                                      \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)     \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)     \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                    \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                    \
    KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4)                               \
    KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9)                               \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11)      \
    KEY(F12)                                                                                       \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace)                                     \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)   \
    KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow) KEY(Equals) KEY(Minus)              \
    KEY(Mouse0) KEY(Mouse1) KEY(Mouse2)                                                            \
    KEY(JoystickButton0) KEY(JoystickButton1) KEY(JoystickButton2) KEY(JoystickButton3)            \
    KEY(JoystickButton4) KEY(JoystickButton5) KEY(JoystickButton6) KEY(JoystickButton7)            \
    KEY(JoystickButton8) KEY(JoystickButton9) KEY(JoystickButton10) KEY(JoystickButton11)          \
    KEY(JoystickButton12) KEY(JoystickButton13) KEY(JoystickButton14) KEY(JoystickButton15)
// clang-format on

enum class KeyCode {
#define EMPINA_KEY_ENUM(name) name,
    EMPINA_KEY_CODES(EMPINA_KEY_ENUM)
#undef EMPINA_KEY_ENUM
        Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);
inline constexpr int kJoystickButtonCount = 16;

std::string_view KeyCodeName(KeyCode key);
// The key of a name as written in input maps and scripts; nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// JoystickButton<index> for index 0..15, None otherwise.
KeyCode JoystickButton(int index);

}  // namespace engine
