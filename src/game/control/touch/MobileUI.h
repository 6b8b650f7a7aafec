#pragma once

#include "game/control/touch/BaseControls.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ButtonCustom;
class Intermediary;
class MyTouchPad;
class PlayerController;
class SteerWheelUI;
class VehicleController;
struct WheelieSetup;

// The phone's vehicle panel: the pedal, brake, hand-brake, gear and wheelie
// buttons and one of five steering schemes (see ControlScheme), each turning
// touches into calls on the player's vehicle input. The brake group is
// offered while the rider's right foot is on its peg (always in a car or
// without a rider), appears 0.3 s after that and goes 0.1 s after it ends,
// unless the vehicle reverses.
class MobileUI : public BaseControls {
public:
    // Seconds the brake group waits before it appears, and before it goes.
    static constexpr float kShowBrakeDelay = 0.3f;
    static constexpr float kHideBrakeDelay = 0.1f;
    // A wheelie this high (MapAngle in the standing pose) always offers the brake.
    static constexpr int kStandingPose = 5;
    static constexpr float kHighWheelie = 0.75f;

    engine::Ref<game::PlayerController> PlayerController;
    engine::Ref<game::SteerWheelUI> SteerWheelUI;
    // Tilt steering: degrees of dead zone, degrees beyond it for full lock,
    // smoothing rate per second.
    float DeadZone = 5.0f;
    float MaxAngle = 45.0f;
    float AccelerometerLerpSpeed = 500.0f;
    float HorizontalAxis = 0.0f;
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    engine::Ref<ButtonCustom> RightSteerBtn;
    engine::Ref<ButtonCustom> LeftSteerBtn;
    engine::Ref<ButtonCustom> HandBrakeBtn;
    engine::Ref<ButtonCustom> NextGear;
    engine::Ref<ButtonCustom> PrevGear;
    engine::Ref<ButtonCustom> Wheeli;
    engine::Ref<engine::Button> ConnectTrailerBtn;
    engine::Ref<engine::Button> SwitchLightsBtn;
    engine::Ref<engine::Button> SwitchLeftTurnSignalBtn;
    engine::Ref<engine::Button> SwitchRightTurnSignalBtn;
    engine::Ref<engine::Button> SwitchAlarmBtn;
    engine::Ref<game::MyTouchPad> MyTouchPad;
    int SelectedIndex = 0;
    engine::Ref<engine::GameObject> Analog;
    engine::Ref<engine::GameObject> JoystickVehicle;
    engine::Ref<engine::GameObject> LeftRight;
    engine::Ref<engine::GameObject> SteeringWheel;
    engine::Ref<engine::GameObject> Brake;
    engine::Ref<engine::Transform> ParentBraker0;
    engine::Ref<engine::Transform> ParentBraker1;
    engine::Ref<engine::GameObject> Wheelie;
    engine::Ref<engine::GameObject> Manual;
    bool IsAllowedValue = false;
    engine::Ref<game::Intermediary> Intermediary;
    float Tempo = 0.0f;
    float Tempo02 = 0.0f;
    bool EnableBrake = true;

    void Init(game::CarControllerInput* userInput) override;
    // Re-reads the stored scheme and shows its controls.
    void ApplyController();
    // Shows the manual gear buttons when the stored gearbox setting asks for
    // them (never on a two-wheeler) and sets the gearbox to match.
    void MarchaManual();
    void BoolRetornar(bool i);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    VehicleController* Vehicle() const;
    WheelieSetup* Record() const;
    void WireHoldButtons();
    void WireClickButtons();
    void SteerFromButtons();
    void PlaceBrakeGroup(engine::Transform* parent);
    bool RiderOffersBrake() const;
    bool Reversing() const;
    void OfferBrake(float dt);
    void ShowBrake(bool shown);
    void SteerForScheme(float dt);

    bool wired_ = false;
    engine::Ref<VehicleController> appliedTo_;
};

}  // namespace game
