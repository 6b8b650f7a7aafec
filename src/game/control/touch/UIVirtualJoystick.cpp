/*
 * Turns one thumb stick into two kinds of input, chosen on each pointer event by whether the
 * mediator's person is on a vehicle. Riding, the clamped value also goes to the steering and the
 * wheelie record; on foot it is cut to whole steps for the output event. Drag leaves Y and
 * Analogico behind for Update, which follows the wheelie gesture, so the gesture is timed by
 * frames and not by pointer events.
 */
#include "game/control/touch/UIVirtualJoystick.h"

#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/control/CarControllerInput.h"
#include "game/control/touch/SprintJump.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

using engine::Vector2;

void UIVirtualJoystick::Start() {
    TouchStick::Start();
    Mobile = engine::Input::IsMobilePlatform();
}

bool UIVirtualJoystick::Riding() const {
    const game::Intermediary* mediator = Intermediary.get();
    return mediator != nullptr && mediator->IKPerson && mediator->IKPerson->OnVehicle;
}

WheelieSetup* UIVirtualJoystick::Record() const {
    const game::CarControllerInput* input = CarControllerInput.get();
    VehicleController* vehicle = input != nullptr ? input->Vehicle() : nullptr;
    return vehicle != nullptr ? &vehicle->Wheelie : nullptr;
}

// Riding() comes first because it proves the mediator non-null for the dereference after it. The
// input check is what lets StickWheelie dereference CarControllerInput without one of its own.
bool UIVirtualJoystick::RidingMotorcycle() const {
    const game::CarControllerInput* input = CarControllerInput.get();
    return Riding() && Intermediary->WhichVehicle == "Bike" && input != nullptr &&
           input->Car() != nullptr;
}

float UIVirtualJoystick::Step(float value) {
    if (value > kStepThreshold) {
        return 1.0f;
    }
    return value < -kStepThreshold ? -1.0f : 0.0f;
}

void UIVirtualJoystick::Press(engine::PointerEventData& data) {
    if (Riding()) {
        if (WheelieSetup* wheelie = Record()) {
            wheelie->Stabilization = false;
        }
    }
    Drag(data);
}

void UIVirtualJoystick::Drag(engine::PointerEventData& data) {
    Analogico = true;
    if (Riding()) {
        const Vector2 clamped = Follow(data.position);
        inputX = clamped.x;
        inputY = clamped.y;
        Y = -clamped.y;
        if (game::CarControllerInput* input = CarControllerInput.get()) {
            input->TargetHorizontal = clamped.x;
        }
        if (WheelieSetup* wheelie = Record()) {
            wheelie->InpultY = -clamped.y;
        }
        return;
    }
    // On foot the character walks in eight directions, so the move input
    // hears the stepped value (the raw one reaches 1.25 at the area's edge).
    const Vector2 clamped = ClampValuesToMagnitude(ValueAt(data.position));
    // The knob gets the smooth value and the output the stepped one: (0.9, 0.2) places the knob
    // there but reports (1, 0). Inversion touches the event alone, not inputX and inputY.
    UpdateHandleRectPosition(clamped * joystickRange);
    inputX = Step(clamped.x);
    inputY = Step(clamped.y);
    OutputPointerEventValue(ApplyInversionFilter({inputX, inputY}));
}

void UIVirtualJoystick::Release() {
    Analogico = false;
    OutputPointerEventValue(Vector2(0.0f));
    UpdateHandleRectPosition(Vector2(0.0f));
    inputX = inputY = Y = 0.0f;
    if (Riding()) {
        if (WheelieSetup* wheelie = Record()) {
            wheelie->Stabilization = false;
            wheelie->InpultY = 0.0f;
        }
        if (game::CarControllerInput* input = CarControllerInput.get()) {
            input->TargetHorizontal = 0.0f;
        }
        return;
    }
    if (game::SprintJump* sprint = SprintJump.get()) {
        sprint->CancelEntry();
    }
}

void UIVirtualJoystick::Update() {
    WheelieSetup* wheelie = Record();
    if (wheelie == nullptr || !RidingMotorcycle()) {
        // Off the motorcycle a half-made gesture is dropped, so it cannot finish on the next ride.
        On = Off = false;
        TempoWheelie = 0.0f;
        return;
    }
    StickWheelie(*wheelie, engine::Time::deltaTime());
}

void UIVirtualJoystick::StickWheelie(WheelieSetup& wheelie, float dt) {
    RealWheelie = wheelie.RealWheelie;
    if (Analogico) {
        wheelie.Stabilization = false;
    }
    if (Y < -kGestureThreshold && TempoWheelie == 0.0f && wheelie.Map < kFrontDownMap) {
        On = true;
    }
    game::CarControllerInput& input = *CarControllerInput;
    if (On) {
        if (wheelie.Map < kFrontDownMap) {
            Off = true;
        }
        // The timer has no upper limit and a centred stick does not stop it: pulling down 3
        // seconds after the push still counts. A pull-down made too early counts if it is still
        // held once the delay has passed.
        TempoWheelie += dt;
        if (TempoWheelie > kGestureDelay && Y > kGestureThreshold) {
            input.WheelieJoystck(true);
            TempoWheelie = 0.0f;
            On = false;
        }
        return;
    }
    // Reached only with On cleared, so the lift requested above ends here, once: when the angle
    // passes 30 degrees or the stick eases back, say to Y = 0.4.
    if (Off && (RealWheelie > kLiftEndAngle || Y < kGestureThreshold)) {
        input.WheelieJoystck(false);
        TempoWheelie = 0.0f;
        Off = false;
    }
}

}  // namespace game
