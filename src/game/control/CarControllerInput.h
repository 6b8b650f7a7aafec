#pragma once

#include "game/control/InitializePlayer.h"
#include "game/vehicle/ICarControl.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

struct WheelieSetup;
class CarLighting;

// The direction pad as whole steps, as the previous frame left it.
struct DpadValue {
    int x = 0;
    int y = 0;
};

// The player's driving input: reads the fixed keys or the input map's named
// axes and buttons each frame, or is driven by the on-screen controls through
// its setters, and hands the results to the bound car as its control source.
// The wheelie operations only write flags and timers into the vehicle's
// wheelie record; the motorcycle's physics step reacts to them.
class CarControllerInput : public InitializePlayer, public ICarControl {
public:
    // Seconds within which two accelerator releases count for the spin trick.
    static constexpr float kReleaseWindow = 0.3f;
    // The rider pose that gets no throttle.
    static constexpr int kNoThrottlePose = 9;
    // Takes the player to the scene's next car. Not N: on a motorcycle N
    // pushes the front down.
    static constexpr engine::KeyCode kNextCarKey = engine::KeyCode::Tab;

    float HorizontalSpeeds = 10.0f;
    bool RotateCameraWithMousePressed = false;
    // The scene mediator; the rider's animator and poser are reached through it.
    engine::Ref<engine::Component> Intermediary;
    bool UseBindingsFromInputManager = false;
    std::string HorizontalAxis = "Horizontal";
    std::string VerticalAxis = "Vertical";
    engine::KeyCode PichUpKey = engine::KeyCode::Keypad8;
    engine::KeyCode PichDownKey = engine::KeyCode::Keypad2;
    engine::KeyCode NextGearKey = engine::KeyCode::LeftShift;
    engine::KeyCode PrevGearKey = engine::KeyCode::RightShift;
    // Not L: with --mobile, I/J/K/L tilt the phone. Not X for the hazard
    // lights: X holds the wheelie.
    engine::KeyCode SwitchLightsKey = engine::KeyCode::H;
    engine::KeyCode SwitchLeftTurnLightsKey = engine::KeyCode::Q;
    engine::KeyCode SwitchRightTurnLightsKey = engine::KeyCode::E;
    engine::KeyCode SwitchAlarmKey = engine::KeyCode::Z;
    engine::KeyCode ConnectTrailerKey = engine::KeyCode::T;
    engine::KeyCode ResetCarKey = engine::KeyCode::R;
    engine::KeyCode RestoreCarKey = engine::KeyCode::F2;
    engine::KeyCode ChangeViewKey = engine::KeyCode::C;
    engine::KeyCode HandBrakeKey = engine::KeyCode::Space;
    engine::KeyCode BoostKey = engine::KeyCode::LeftAlt;
    engine::KeyCode EnterExitKey = engine::KeyCode::F;
    // The wheelie button of a keyboard or gamepad, held like the on-screen one.
    engine::KeyCode WheelieKey = engine::KeyCode::X;
    engine::KeyCode WheelieGamepadKey = engine::KeyCode::JoystickButton1;
    // The input map's wheelie button, read instead of the two keys above with the map's bindings.
    std::string WheelieButton = "Wheelie";
    std::string SteerAxis = "Steer";
    std::string AccelerationAxis = "Acceleration";
    std::string BrakeReverseAxis = "BrakeReverse";
    std::string PitchAxis = "Pitch";
    std::string NextGearButton = "NextGear";
    std::string PrevGearButton = "PrevGear";
    std::string SwitchLightsButton = "SwitchLights";
    std::string SwitchLeftTurnLightsButton = "SwitchLeftTurnLights";
    std::string SwitchRightTurnLightsButton = "SwitchRightTurnLights";
    std::string SwitchAlarmButton = "SwitchAlarm";
    std::string ConnectTrailerButton = "ConnectTrailer";
    std::string ResetCarButton = "ResetCar";
    std::string RestoreCarButton = "RestoreCar";
    std::string ChangeViewButton = "ChangeView";
    std::string HandBrakeButton = "HandBrake";
    std::string BoostButton = "Boost";
    std::string EnterExitButton = "EnterExit";
    std::string DpadX = "DpadX";
    std::string DpadY = "DpadY";

    float TargetHorizontal = 0.0f;
    // Set while the phone's touch panel drives this input: the keys and the
    // input map are then not read, so they cannot undo what the panel set.
    bool OnScreenPanel = false;
    // The lights of the bound car, taken when bound.
    engine::Ref<game::CarLighting> CarLighting;
    engine::Event<> OnChangeViewAction;
    engine::Event<> OnDestroyAction;
    // The rider-pose trigger: the rider's animator and hand and foot poser
    // subscribe; the argument is the pressed state.
    engine::Event<bool> OnRiderPoseTrigger;
    DpadValue PrevDpadValue;
    bool DpadUpDown = false;
    bool DpadDownDown = false;
    bool DpadLeftDown = false;
    bool DpadRightDown = false;
    int IntAcc = 0;
    float AccTime = 0.0f;
    bool Action = false;

    float Horizontal() const override { return horizontal_; }
    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }
    float Pitch() const { return pitch_; }
    engine::Vector2 ViewDelta() const { return viewDelta_; }
    bool ManualCameraRotation() const { return manualCameraRotation_; }
    void SetManualCameraRotation(bool manual) { manualCameraRotation_ = manual; }
    bool IsFirstPlayer() const { return isFirstPlayer_; }

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;

    void SetAcceleration(float value);
    void SetBrakeReverse(float value);
    void SetHandBrake(bool value);
    void SetBoost(bool value) { boost_ = value; }
    void SetSteer(float value) { TargetHorizontal = value; }
    void SetPitch(float value) { pitch_ = value; }
    void SetViewDelta(engine::Vector2 value) { viewDelta_ = value; }
    void NextGear();
    void PrevGear();
    void ConnectTrailer();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ResetCar();
    void RestoreCar();
    void ChangeView() { OnChangeViewAction.Invoke(); }
    void TryExitFromCar();
    static bool IsPointerOverUIObject(engine::Vector2 screenPosition);

    void ButtonWheeli(bool i);
    void Bool(bool Value);
    void SetBoolGrau(bool Value);
    void WheelieJoystck(bool Value);
    void AnimACC(bool Value);
    void BrakeWheeli(bool Wheeli);
    void ActiveStabilization(bool i);
    void AddAcc();

    void Update() override;
    void OnDestroy() override;

private:
    WheelieSetup* Record() const;
    bool InNoThrottlePose() const;
    void SyncWheelieThrottle();
    void RiderPoseTrigger(bool pressed);
    void SetGearStartMultiplication();

    void DecayReleaseCounter(float dt);
    bool SpinTrickCondition() const;
    void UpdateSpinTrick();

    void ReadDevices();
    void ReadSceneKeys();
    bool OnScreenControlsOwnInput() const;
    void ReadInputManager();
    void ReadKeyboard();
    void UpdateDpad();
    void ReadRiderPoseKeys();
    void ReadWheelieControls(float pedal);
    bool WheelieHeld() const;
    bool WheelieDown() const;
    bool WheelieUp() const;
    void ApplyThrottle(float pedal);
    void ApplyBrake(float pedal);
    void ApplyHandBrake(bool held);
    void RunCommands(bool nextGear, bool prevGear, bool trailer, bool reset, bool restore,
                     bool changeView, bool leave);
    void RunLightCommands(bool lights, bool left, bool right, bool alarm);

    float horizontal_ = 0.0f;
    float acceleration_ = 0.0f;
    float brakeReverse_ = 0.0f;
    float pitch_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;
    engine::Vector2 viewDelta_{0.0f};
    bool manualCameraRotation_ = false;
    bool isFirstPlayer_ = false;
    bool pedalHeld_ = false;
    float lastBrakePedal_ = 0.0f;
    bool lastHandBrake_ = false;
};

}  // namespace game
