/*
 * Advances an action's value by one step and announces changes.
 */
#include "engine/input/InputAction.h"

namespace engine {

void InputAction::Set(Vector2 value) {
    // Stored even when nothing changed, so a press counts as new for one call.
    previous_ = value_;
    value_ = value;
    if (value_ != previous_) {
        changed.Invoke(value_);
    }
}

}  // namespace engine
