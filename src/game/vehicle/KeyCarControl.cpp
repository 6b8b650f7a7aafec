/*
 * Samples the keyboard once per Update into fields that the control getters return, so reads
 * between two updates agree.
 */
#include "game/vehicle/KeyCarControl.h"

#include "engine/input/Input.h"

namespace game {

namespace {

bool Held(engine::KeyCode a, engine::KeyCode b) {
    return engine::Input::GetKey(a) || engine::Input::GetKey(b);
}

float Axis(bool negative, bool positive) {
    // Opposite keys cancel: both held give 1 - 1 = 0, the negative one alone gives -1.
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

}  // namespace

void KeyCarControl::Update() {
    using engine::KeyCode;
    acceleration_ = Held(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f;
    brakeReverse_ = Held(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f;
    horizontal_ = Axis(Held(KeyCode::A, KeyCode::LeftArrow), Held(KeyCode::D, KeyCode::RightArrow));
    handBrake_ = engine::Input::GetKey(KeyCode::Space);
    boost_ = engine::Input::GetKey(KeyCode::LeftShift);
}

}  // namespace game
