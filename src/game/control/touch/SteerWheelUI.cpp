/*
 * Tracks the finger's direction from the wheel's centre and adds up its changes into a clamped
 * wheel angle. A press stores the first direction, Update turns the wheel while it is held and
 * winds it back once released, then derives the steering from the angle and the car's drift. The
 * direction in PrevTouchPos links one frame to the next.
 */
#include "game/control/touch/SteerWheelUI.h"

#include "game/control/CarControllerInput.h"
#include "game/vehicle/CarController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

using engine::Mathf;
using engine::Vector2;

constexpr float kRollingSpeed = 1.0f;
constexpr float kDriftFullTurn = 90.0f;
// Below this product of squared lengths the angle between two vectors is noise.
constexpr float kMinLengths = 1e-30f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Vector2 SteerWheelUI::Centre() const {
    const auto* area = dynamic_cast<const engine::RectTransform*>(&transform());
    return area != nullptr ? area->LocalPointToScreenPoint(area->rect().center()) : Vector2(0.0f);
}

// The finger that pressed the wheel (a second finger elsewhere does not turn it).
bool SteerWheelUI::FingerPosition(Vector2& position) const {
    if (!engine::Input::IsMobilePlatform()) {
        position = engine::Input::mousePosition();
        return true;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == pointerId_) {
            position = touch.position;
            return true;
        }
    }
    // The pressing finger was not found among the touches, so Update leaves the wheel angle as it
    // is.
    return false;
}

float SteerWheelUI::DriftSteer() const {
    const game::CarControllerInput* input = UserInput.get();
    const CarController* car = input != nullptr ? input->Car() : nullptr;
    // Without a car, in reverse or below rolling speed the drift counts as zero; the negated
    // comparison also catches a NaN speed.
    if (car == nullptr || car->VehicleDirection() < 0 || !(car->CurrentSpeed() > kRollingSpeed)) {
        return 0.0f;
    }
    return car->VelocityAngle() / kDriftFullTurn;
}

void SteerWheelUI::Turn(Vector2 finger) {
    const Vector2 d = Centre() - finger;
    // A finger on the centre gives no direction, so such a frame leaves both the angle and
    // PrevTouchPos as they were.
    if (engine::SqrMagnitude(PrevTouchPos) * engine::SqrMagnitude(d) >= kMinLengths) {
        const float angle = engine::Angle(PrevTouchPos, d);
        // The angle has no sign, so the cross product supplies it: a finger going from right of
        // the centre to above it gives +90.
        const float turn = Cross(PrevTouchPos, d) >= 0.0f ? angle : -angle;
        PrevTouchPos = d;
        CurrentSteerAngle =
            Mathf::Clamp(CurrentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
    }
}

void SteerWheelUI::Update() {
    const float dt = engine::Time::deltaTime();
    const float drift = DriftSteer();
    Vector2 finger(0.0f);
    if (!WheelIsPressed) {
        CurrentSteerAngle = Mathf::MoveTowards(CurrentSteerAngle, drift * MaxSteerWheelAngle,
                                               SteerWheelToDefaultSpeed * dt);
    } else if (FingerPosition(finger)) {
        Turn(finger);
    }
    transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, CurrentSteerAngle));
    // A positive wheel angle steers negative. With a maximum of 180, a drift of 45 degrees gives
    // 0.5; the released wheel winds to 90, where the steering is 0.5 - 0.5 = 0.
    HorizontalControl =
        MaxSteerWheelAngle > 0.0f
            ? Mathf::Clamp(drift - CurrentSteerAngle / MaxSteerWheelAngle, -1.0f, 1.0f)
            : 0.0f;
}

void SteerWheelUI::OnPointerDown(engine::PointerEventData& data) {
    if (WheelIsPressed) {
        return;
    }
    WheelIsPressed = true;
    pointerId_ = data.pointerId;
    // Storing the direction here means the press itself does not turn the wheel; only later
    // movement does.
    PrevTouchPos = Centre() - data.position;
}

void SteerWheelUI::OnPointerUp(engine::PointerEventData& data) {
    if (data.pointerId == pointerId_) {
        WheelIsPressed = false;
    }
}

void SteerWheelUI::OnDisable() {
    // Otherwise a wheel disabled while held could come back still pressed.
    WheelIsPressed = false;
    engine::Behaviour::OnDisable();
}

}  // namespace game
