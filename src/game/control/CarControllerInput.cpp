/*
 * Turns keyboard and input-manager readings into a vehicle's driving inputs and its wheelie state.
 * Update eases the steering, reads the devices unless on-screen controls own the input, ages the
 * release counter and then runs the spin trick, which comes last so that its throttle wins.
 * Throttle, brake and hand brake pass through setters that also write the WheelieSetup record
 * inside the current vehicle. Accelerator releases at full lock are counted in IntAcc, and a count
 * of 2 arms the trick.
 */
#include "game/control/CarControllerInput.h"

#include "game/ai/PositioningAIControl.h"
#include "game/character/Intermediary.h"
#include "game/control/GameController.h"
#include "game/control/PlayerController.h"
#include "game/lights/CarLighting.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace game {

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Mathf;

// Above this speed (m/s) the spin trick does not run.
constexpr float kSpinTrickMaxSpeed = 10.0f;
constexpr float kFullLock = 0.9f;
constexpr float kSpinTrickRunMapAngle = 0.7f;
constexpr float kSpinTrickArmMapAngle = 0.55f;
// Below this speed (m/s) a brake press hands a manual wheelie gearbox back to automatic.
constexpr float kStandstillSpeed = 0.2f;
// Stick wheelies and the stabilise button act only once the front is this high.
constexpr float kRaisedFrontMap = 0.1f;
constexpr float kStickWheelieMap = 0.3f;
constexpr float kBrakeWheelieMap = 0.8f;
constexpr float kOnBrakeMap = 0.1f;

// Drops the fraction, so a pedal at 0.6 gives the wheelie record 0 and only a full 1.0 gives it 1.
float Truncated(float value) {
    return std::trunc(value);
}

}  // namespace

bool CarControllerInput::Initialize(VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        return false;
    }
    isFirstPlayer_ = true;
    // An AI race or drift driver keeps its car.
    CarController* car = Car();
    if (car != nullptr && dynamic_cast<PositioningAIControl*>(car->CarControl()) == nullptr) {
        car->SetCarControl(this);
    }
    CarLighting = vehicle->GetComponent<game::CarLighting>();
    return true;
}

void CarControllerInput::Uninitialize() {
    CarController* car = Car();
    // Another control may have taken the car in the meantime, so it is cleared only when it is
    // still this one.
    if (car && car->CarControl() == this) {
        car->SetCarControl(nullptr);
    }
    CarLighting = nullptr;
    InitializePlayer::Uninitialize();
}

// Null without a vehicle, which the wheelie methods check before they touch any state. The record
// is a member of the vehicle, so it is fetched anew for each use and not stored.
WheelieSetup* CarControllerInput::Record() const {
    VehicleController* vehicle = Vehicle();
    return vehicle ? &vehicle->Wheelie : nullptr;
}

bool CarControllerInput::InNoThrottlePose() const {
    const WheelieSetup* wheelie = Record();
    return wheelie && wheelie->Index == kNoThrottlePose;
}

void CarControllerInput::SyncWheelieThrottle() {
    if (WheelieSetup* wheelie = Record()) {
        wheelie->Acceleration = Truncated(acceleration_);
    }
}

void CarControllerInput::RiderPoseTrigger(bool pressed) {
    OnRiderPoseTrigger.Invoke(pressed);
}

// --- driving setters ---

void CarControllerInput::SetAcceleration(float value) {
    // The no-throttle pose forces 0 before the sync, so the wheelie record gets 0 as well.
    acceleration_ = InNoThrottlePose() ? 0.0f : value;
    SyncWheelieThrottle();
}

void CarControllerInput::SetBrakeReverse(float value) {
    WheelieSetup* wheelie = Record();
    // Without a vehicle there is no wheelie state to update, so the pedal value is simply kept.
    if (!wheelie) {
        brakeReverse_ = value;
        return;
    }
    wheelie->CurrentBrake = value;
    // While the spin trick runs, the brake output stays 0, but CurrentBrake still holds the
    // pedal's own value.
    brakeReverse_ = wheelie->Zerinho ? 0.0f : value;
    wheelie->BrakeWheeli = value > 0.0f;
    // With Map at 0.05 a pressed brake sets BrakeWheeli but not OnBrake; with Map at 0.2 it sets
    // both.
    wheelie->OnBrake = value > 0.0f && wheelie->Map > kOnBrakeMap;
    // Braking ends a held wheelie, as the hand brake does.
    if (value > 0.0f) {
        wheelie->Stabilization = false;
    }
    // Not null here: Record() found a wheelie record, and that takes a vehicle.
    VehicleController* vehicle = Vehicle();
    if (value > 0.0f && wheelie->Gearbox && vehicle->CurrentSpeed() < kStandstillSpeed) {
        vehicle->Gearbox.AutomaticGearBox = true;
    }
    wheelie->LerpStart = 0.0f;
}

void CarControllerInput::SetHandBrake(bool value) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        handBrake_ = value;
        return;
    }
    handBrake_ = value && !wheelie->Zerinho;
    // Stricter than the foot brake: the hand brake counts against a wheelie only with Map above
    // 0.8. Stabilization below is cleared on press and release alike.
    wheelie->BrakeWheeli = value && wheelie->Map > kBrakeWheelieMap;
    wheelie->Stabilization = false;
}

void CarControllerInput::NextGear() {
    if (CarController* car = Car()) {
        car->NextGear();
    }
}

void CarControllerInput::PrevGear() {
    if (CarController* car = Car()) {
        car->PrevGear();
    }
}

void CarControllerInput::ConnectTrailer() {
    if (CarController* car = Car()) {
        car->TryConnectDisconnectTrailer();
    }
}

void CarControllerInput::ResetCar() {
    if (VehicleController* vehicle = Vehicle()) {
        vehicle->ResetVehicle();
    }
}

void CarControllerInput::RestoreCar() {
    if (VehicleController* vehicle = Vehicle()) {
        vehicle->RestoreVehicle();
    }
}

void CarControllerInput::TryExitFromCar() {
    // With a character in the scene, getting off is the mediator's: the rider steps off.
    if (auto* mediator = FindObjectOfType<game::Intermediary>(); mediator && mediator->Play) {
        if (mediator->ExitOffered()) {
            mediator->VehicleInteraction();
        }
        // Returns even when no exit is offered; otherwise the request would fall through to the
        // direct exit below and bypass the mediator.
        return;
    }
    if (PlayerController* player = GetComponentInParent<PlayerController>(true)) {
        player->ExitFromCar();
    }
}

bool CarControllerInput::IsPointerOverUIObject(engine::Vector2 screenPosition) {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system there is no interface to hit, so the answer is false.
    return events && events->RaycastTopmost(screenPosition) != nullptr;
}

// --- wheelie operations ---

void CarControllerInput::ButtonWheeli(bool i) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    wheelie->Stabilization = false;
    Bool(i);
    RiderPoseTrigger(i);
    // Has to follow Bool, which sets acceleration_ to 1 or 0 without copying it to the record.
    SyncWheelieThrottle();
}

// Starts or ends a wheelie push. A start opens the throttle fully unless the rider's pose forbids
// it. An end clears the timer, the button flag and the throttle, and puts ForceButtonPressed back
// to 1. Callers copy the new throttle to the record themselves.
void CarControllerInput::Bool(bool Value) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    wheelie->BoolTimeWheeli = Value;
    wheelie->TimeRotationViewWheel = 0.0f;
    if (Value) {
        if (!InNoThrottlePose()) {
            acceleration_ = 1.0f;
        }
        return;
    }
    wheelie->TimeWheeli = 0.0f;
    wheelie->ButtonWheeli = false;
    acceleration_ = 0.0f;
    wheelie->ForceButtonPressed = 1.0f;
}

void CarControllerInput::SetBoolGrau(bool Value) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    // With FixedMapWheelie at 0.3 or less the push is neither started nor ended, yet the rider's
    // pose still follows the button.
    if (wheelie->FixedMapWheelie > kStickWheelieMap) {
        Bool(Value);
    }
    AnimACC(Value);
    SyncWheelieThrottle();
}

void CarControllerInput::WheelieJoystck(bool Value) {
    if (!Record()) {
        return;
    }
    Bool(Value);
    AnimACC(Value);
}

void CarControllerInput::AnimACC(bool Value) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    if (Value) {
        RiderPoseTrigger(true);
        if (!InNoThrottlePose()) {
            wheelie->Acceleration = 1.0f;
        }
    } else {
        wheelie->Acceleration = 0.0f;
        RiderPoseTrigger(false);
    }
    SyncWheelieThrottle();
}

void CarControllerInput::BrakeWheeli(bool Wheeli) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    // The brake counts whatever the throttle does: held together, the front
    // must still come down.
    wheelie->BrakeWheeli = Wheeli;
    wheelie->LerpStart = 0.0f;
}

void CarControllerInput::ActiveStabilization(bool i) {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    if (wheelie->WheelieJoystick) {
        // The mediator's virtual stick may be analogue; until the mediator
        // exists the stick counts as a digital one.
        if (wheelie->Map > kRaisedFrontMap) {
            wheelie->Stabilization = i;
            // Letting go also ends the push. Bool closes the throttle here, before AnimACC below
            // copies it to the record.
            if (!i) {
                Bool(false);
            }
        }
    } else {
        wheelie->Stabilization = i;
    }
    AnimACC(i);
    SetGearStartMultiplication();
}

// Needs a vehicle; ActiveStabilization has already returned when there is none. Gear 1 gives 6 and
// gear 4 gives 2, while a gear outside 1 to 5 leaves the previous multiplier in place.
void CarControllerInput::SetGearStartMultiplication() {
    VehicleController* vehicle = Vehicle();
    // Low gears lift slowly, so the hold ramp starts faster in them.
    switch (vehicle->currentGear) {
        case 1:
            vehicle->Wheelie.TimeStartMultiplication = 6.0f;
            break;
        case 2:
            vehicle->Wheelie.TimeStartMultiplication = 4.0f;
            break;
        case 3:
            vehicle->Wheelie.TimeStartMultiplication = 3.0f;
            break;
        case 4:
            vehicle->Wheelie.TimeStartMultiplication = 2.0f;
            break;
        case 5:
            vehicle->Wheelie.TimeStartMultiplication = 1.0f;
            break;
        default:
            break;
    }
    // Stays after the switch, which needs the gear as it was before this write.
    vehicle->currentGear = 1;
}

void CarControllerInput::AddAcc() {
    const WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    // Each call counts one release, and only with the front high and the steering near full lock.
    // The first takes IntAcc from 0 to 1, the second to 2, which arms the trick; further releases
    // are not counted.
    if (wheelie->MapAngle > kSpinTrickArmMapAngle && IntAcc <= 1 &&
        std::fabs(TargetHorizontal) > kFullLock) {
        ++IntAcc;
        if (IntAcc == 2) {
            Action = true;
        }
    }
}

// --- each frame ---

void CarControllerInput::Update() {
    InitializePlayer::Update();
    const float dt = engine::Time::deltaTime();
    // Steering moves at a fixed rate towards the target. The devices are read after this step, so
    // a new reading takes effect in the next frame.
    horizontal_ = Mathf::MoveTowards(horizontal_, TargetHorizontal, HorizontalSpeeds * dt);
    ReadDevices();
    DecayReleaseCounter(dt);
    UpdateSpinTrick();
}

void CarControllerInput::DecayReleaseCounter(float dt) {
    // A count of 2 does not decay: once armed, the trick waits for UpdateSpinTrick to clear it. A
    // single release is forgotten after kReleaseWindow seconds, so the second has to come before
    // that.
    if (IntAcc < 1 || IntAcc == 2) {
        return;
    }
    AccTime += dt;
    if (AccTime > kReleaseWindow) {
        AccTime = 0.0f;
        --IntAcc;
    }
}

bool CarControllerInput::SpinTrickCondition() const {
    const VehicleController* vehicle = Vehicle();
    // Tests the steering target and not the eased value, so full lock counts at once; the absolute
    // value admits both directions.
    return vehicle && std::fabs(TargetHorizontal) > kFullLock &&
           vehicle->Wheelie.MapAngle > kSpinTrickRunMapAngle &&
           vehicle->CurrentSpeed() < kSpinTrickMaxSpeed;
}

void CarControllerInput::UpdateSpinTrick() {
    WheelieSetup* wheelie = Record();
    if (!wheelie) {
        return;
    }
    if (SpinTrickCondition()) {
        if (IntAcc == 2) {
            // Written after the devices were read, so full throttle replaces the pedal's value for
            // as long as the trick runs.
            acceleration_ = 1.0f;
            wheelie->Acceleration = 1.0f;
            wheelie->Zerinho = true;
        }
        return;
    }
    // The condition no longer holds, so an armed or running trick ends. Action makes this reset
    // run once; without that check the throttle would be forced to 0 in every ordinary frame.
    if (Action) {
        Action = false;
        acceleration_ = 0.0f;
        wheelie->Acceleration = 0.0f;
        wheelie->Zerinho = false;
        IntAcc = 0;
        AccTime = 0.0f;
    }
}

void CarControllerInput::ReadDevices() {
    // Scene keys come before the check below, so they work even while on-screen controls own the
    // input.
    ReadSceneKeys();
    // Returning here leaves the driving values as they are, so idle keys do not overwrite what the
    // on-screen controls have set.
    if (OnScreenControlsOwnInput()) {
        return;
    }
    if (UseBindingsFromInputManager) {
        ReadInputManager();
    } else {
        ReadKeyboard();
    }
}

void CarControllerInput::ReadSceneKeys() {
    game::GameController* scene = GameController();
    if (!scene) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::F3)) {
        scene->RestartScene();
    }
    if (Input::GetKeyDown(kNextCarKey)) {
        scene->SetNextCar();
    }
    if (Input::GetKeyDown(KeyCode::Equals)) {
        scene->ChangeTimeScale(GameController::kTimeScaleStep);
    }
    if (Input::GetKeyDown(KeyCode::Minus)) {
        scene->ChangeTimeScale(-GameController::kTimeScaleStep);
    }
}

bool CarControllerInput::OnScreenControlsOwnInput() const {
    // Off mobile this is false whatever else holds. On mobile a visible panel, a finger or a held
    // mouse button is enough.
    return Input::IsMobilePlatform() &&
           (OnScreenPanel || Input::touchCount() > 0 || Input::GetMouseButton(0));
}

void CarControllerInput::ReadInputManager() {
    // Comes first because the trailer, turn signal and alarm commands below also accept the d-pad
    // presses found here.
    UpdateDpad();
    TargetHorizontal = Input::GetAxisRaw(SteerAxis);
    const float pedal = Mathf::Clamp01(Input::GetAxisRaw(AccelerationAxis));
    ApplyThrottle(pedal);
    ApplyBrake(Mathf::Clamp01(Input::GetAxisRaw(BrakeReverseAxis)));
    boost_ = Input::GetButton(BoostButton);
    ApplyHandBrake(Input::GetButton(HandBrakeButton));
    pitch_ = Input::GetAxisRaw(PitchAxis);
    ReadWheelieControls(pedal);
    RunCommands(Input::GetButtonDown(NextGearButton), Input::GetButtonDown(PrevGearButton),
                Input::GetButtonDown(ConnectTrailerButton) || DpadUpDown,
                Input::GetButtonDown(ResetCarButton), Input::GetButtonDown(RestoreCarButton),
                Input::GetButtonDown(ChangeViewButton), Input::GetButtonDown(EnterExitButton));
    RunLightCommands(Input::GetButtonDown(SwitchLightsButton),
                     Input::GetButtonDown(SwitchLeftTurnLightsButton) || DpadLeftDown,
                     Input::GetButtonDown(SwitchRightTurnLightsButton) || DpadRightDown,
                     Input::GetButtonDown(SwitchAlarmButton) || DpadDownDown);
}

void CarControllerInput::ReadKeyboard() {
    TargetHorizontal = Input::GetAxisRaw(HorizontalAxis);
    const float v = Input::GetAxisRaw(VerticalAxis);
    // One axis serves both pedals: v = 0.6 gives throttle 0.6 and brake 0, while v = -0.6 gives
    // throttle 0 and brake 0.6.
    const float pedal = Mathf::Clamp(v, 0.0f, 1.0f);
    ApplyThrottle(pedal);
    ApplyBrake(-Mathf::Clamp(v, -1.0f, 0.0f));
    boost_ = Input::GetKey(BoostKey);
    ApplyHandBrake(Input::GetKey(HandBrakeKey));
    // Pitch up wins when both keys are held.
    pitch_ = Input::GetKey(PichUpKey) ? 1.0f : (Input::GetKey(PichDownKey) ? -1.0f : 0.0f);
    ReadRiderPoseKeys();
    ReadWheelieControls(pedal);
    RunCommands(Input::GetKeyDown(NextGearKey), Input::GetKeyDown(PrevGearKey),
                Input::GetKeyDown(ConnectTrailerKey), Input::GetKeyDown(ResetCarKey),
                Input::GetKeyDown(RestoreCarKey), Input::GetKeyDown(ChangeViewKey),
                Input::GetKeyDown(EnterExitKey));
    RunLightCommands(Input::GetKeyDown(SwitchLightsKey), Input::GetKeyDown(SwitchLeftTurnLightsKey),
                     Input::GetKeyDown(SwitchRightTurnLightsKey),
                     Input::GetKeyDown(SwitchAlarmKey));
}

void CarControllerInput::UpdateDpad() {
    // The cast drops fractions, so a direction counts only once the axis reaches 1 or -1.
    const int x = static_cast<int>(Input::GetAxisRaw(DpadX));
    const int y = static_cast<int>(Input::GetAxisRaw(DpadY));
    // A press is reported only in the frame where the axis leaves 0. Holding it reports nothing
    // more, and neither does a jump straight from -1 to 1, because the previous value was not 0.
    DpadUpDown = y >= 1 && PrevDpadValue.y == 0;
    DpadDownDown = y < 0 && PrevDpadValue.y == 0;
    DpadRightDown = x >= 1 && PrevDpadValue.x == 0;
    DpadLeftDown = x < 0 && PrevDpadValue.x == 0;
    PrevDpadValue = {x, y};
}

void CarControllerInput::ReadRiderPoseKeys() {
    if (!dynamic_cast<BikeController*>(Vehicle())) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::W)) {
        RiderPoseTrigger(true);
    }
    // W starts the pose, but the release of either key ends it.
    if (Input::GetKeyUp(KeyCode::W) || Input::GetKeyUp(KeyCode::S)) {
        RiderPoseTrigger(false);
    }
}

bool CarControllerInput::WheelieHeld() const {
    if (UseBindingsFromInputManager) {
        return Input::GetButton(WheelieButton);
    }
    return Input::GetKey(WheelieKey) || Input::GetKey(WheelieGamepadKey);
}

bool CarControllerInput::WheelieDown() const {
    if (UseBindingsFromInputManager) {
        return Input::GetButtonDown(WheelieButton);
    }
    return Input::GetKeyDown(WheelieKey) || Input::GetKeyDown(WheelieGamepadKey);
}

bool CarControllerInput::WheelieUp() const {
    bool released = UseBindingsFromInputManager
                        ? Input::GetButtonUp(WheelieButton)
                        : Input::GetKeyUp(WheelieKey) || Input::GetKeyUp(WheelieGamepadKey);
    // With two keys bound, letting go of one while the other is still down is not a release, so
    // the wheelie goes on.
    return released && !WheelieHeld();
}

// A held wheelie button keeps the throttle open, as the on-screen one does.
void CarControllerInput::ApplyThrottle(float pedal) {
    // SetAcceleration still has the last word: in the no-throttle pose even a held wheelie button
    // gives 0.
    SetAcceleration(WheelieHeld() && Record() ? 1.0f : pedal);
}

// The brake and hand-brake setters also reset the wheelie's hold ramp and
// stabilise flag, so the devices call them when their reading changes, as a
// button does on press and release, not every frame.
void CarControllerInput::ApplyBrake(float pedal) {
    if (pedal != lastBrakePedal_) {
        lastBrakePedal_ = pedal;
        SetBrakeReverse(pedal);
    }
}

void CarControllerInput::ApplyHandBrake(bool held) {
    if (held != lastHandBrake_) {
        lastHandBrake_ = held;
        SetHandBrake(held);
    }
}

// On a motorcycle the keys and gamepad play the on-screen wheelie controls:
// the wheelie button lifts, pressing the accelerator during a wheelie
// stabilises it, and its quick releases at full lock arm the spin trick.
void CarControllerInput::ReadWheelieControls(float pedal) {
    if (!dynamic_cast<BikeController*>(Vehicle())) {
        return;
    }
    if (WheelieDown()) {
        ButtonWheeli(true);
    } else if (WheelieUp()) {
        // This closes the throttle after ApplyThrottle has run, so a pedal still held takes effect
        // again at the next device read.
        ButtonWheeli(false);
    }
    const bool held = pedal > 0.0f;
    // Only the change between pressed and released matters: moving the pedal from 0.3 to 0.9 does
    // nothing here.
    if (held == pedalHeld_) {
        return;
    }
    pedalHeld_ = held;
    if (held) {
        ActiveStabilization(true);
        return;
    }
    AddAcc();
    ActiveStabilization(false);
}

void CarControllerInput::RunCommands(bool nextGear, bool prevGear, bool trailer, bool reset,
                                     bool restore, bool changeView, bool leave) {
    // The commands are independent, so several can run in one frame. Leaving comes last, after
    // those that act on the current vehicle.
    if (nextGear) {
        NextGear();
    }
    if (prevGear) {
        PrevGear();
    }
    if (trailer) {
        ConnectTrailer();
    }
    if (reset) {
        ResetCar();
    }
    if (restore) {
        RestoreCar();
    }
    if (changeView) {
        ChangeView();
    }
    if (leave) {
        TryExitFromCar();
    }
}

void CarControllerInput::RunLightCommands(bool lights, bool left, bool right, bool alarm) {
    if (lights) {
        SwitchLights();
    }
    if (left) {
        SwitchLeftTurnSignal();
    }
    if (right) {
        SwitchRightTurnSignal();
    }
    if (alarm) {
        SwitchAlarm();
    }
}

void CarControllerInput::SwitchLights() {
    // A vehicle may carry no CarLighting, and after Uninitialize there is none; the light commands
    // then do nothing.
    if (CarLighting) {
        CarLighting->SwitchMainLights();
    }
}

void CarControllerInput::SwitchLeftTurnSignal() {
    if (CarLighting) {
        CarLighting->TurnsEnable(TurnsStates::Left);
    }
}

void CarControllerInput::SwitchRightTurnSignal() {
    if (CarLighting) {
        CarLighting->TurnsEnable(TurnsStates::Right);
    }
}

void CarControllerInput::SwitchAlarm() {
    if (CarLighting) {
        CarLighting->TurnsEnable(TurnsStates::Alarm);
    }
}

void CarControllerInput::OnDestroy() {
    InitializePlayer::OnDestroy();
    // Listeners are told only after the base class has done its own teardown.
    OnDestroyAction.Invoke();
}

}  // namespace game
