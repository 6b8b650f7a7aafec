/*
 * Connects the vehicle touch panel to the player's vehicle input. Buttons look up the input at the
 * moment of the touch, so the panel can be handed another input without new handlers.
 * ApplyController arranges the groups for the stored steering scheme, MarchaManual does the same
 * for the gearbox choice, and Update repeats both when a different vehicle appears. Each frame,
 * Update also decides whether the brake shows and feeds in tilt or wheel steering.
 */
#include "game/control/touch/MobileUI.h"

#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/control/CarControllerInput.h"
#include "game/control/PlayerController.h"
#include "game/control/touch/ButtonCustom.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/touch/SteerWheelUI.h"
#include "game/control/touch/TiltSteering.h"
#include "game/feedback/CarStateUI.h"
#include "game/shell/PrefsKeys.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& group, bool shown) {
    if (engine::GameObject* object = group.get(); object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> call) {
    if (engine::Button* present = button.get()) {
        present->onClick.Add(std::move(call));
    }
}

}  // namespace

VehicleController* MobileUI::Vehicle() const {
    const game::CarControllerInput* input = UserInput.get();
    return input != nullptr ? input->Vehicle() : nullptr;
}

// Points into the vehicle itself, so writes reach that vehicle and the pointer must not be kept
// past a change of vehicle.
WheelieSetup* MobileUI::Record() const {
    VehicleController* vehicle = Vehicle();
    return vehicle != nullptr ? &vehicle->Wheelie : nullptr;
}

void MobileUI::Awake() {
    BaseControls::Awake();
    SelectedIndex = ControlScheme::Stored();
    // Wires the hold buttons even when no input is set yet; an input given later is picked up by
    // the same handlers.
    Init(UserInput.get());
}

void MobileUI::Start() {
    BaseControls::Start();
    if (!PlayerController) {
        PlayerController = GetComponentInParent<game::PlayerController>();
    }
    if (!Intermediary) {
        Intermediary = engine::Object::FindObjectOfType<game::Intermediary>();
    }
    WireClickButtons();
    if (Vehicle() != nullptr) {
        ApplyController();
    }
}

void MobileUI::OnEnable() {
    BaseControls::OnEnable();
    // The scheme and the gearbox choice may have changed while the panel was hidden, so both are
    // read afresh.
    SelectedIndex = ControlScheme::Stored();
    if (Vehicle() != nullptr) {
        ApplyController();
    }
    if (UserInput && UserInput->Car() != nullptr) {
        MarchaManual();
    }
}

void MobileUI::Init(game::CarControllerInput* userInput) {
    BaseControls::Init(userInput);
    // The buttons call the input the panel holds at the time, so wiring once
    // serves every later Init.
    if (!wired_) {
        // A second wiring would run each handler twice: one press of the gear button would call
        // NextGear() two times.
        wired_ = true;
        WireHoldButtons();
    }
}

void MobileUI::WireHoldButtons() {
    // The buttons may outlive the panel while a scene is torn down.
    const engine::Ref<MobileUI> self(this);
    // Gives null once the panel is gone or while it has no input, and the handlers then do
    // nothing.
    const auto input = [self]() { return self ? self->UserInput.get() : nullptr; };
    if (ButtonCustom* pedal = AccelerationBtn.get()) {
        pedal->OnPointerDownAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->SetAcceleration(1.0f);
                in->ActiveStabilization(true);
            }
        });
        pedal->OnPointerUpAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->SetAcceleration(0.0f);
                in->AddAcc();
                in->ActiveStabilization(false);
            }
        });
    }
    if (ButtonCustom* brake = BrakeReverseBtn.get()) {
        brake->OnPointerDownAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->SetBrakeReverse(1.0f);
            }
        });
        brake->OnPointerUpAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->SetBrakeReverse(0.0f);
            }
        });
    }
    // Both steering buttons are wired whatever the scheme is now: the player
    // may switch to the buttons later.
    for (ButtonCustom* steer : {LeftSteerBtn.get(), RightSteerBtn.get()}) {
        if (steer != nullptr) {
            const auto steerFromButtons = [self] {
                if (self) {
                    self->SteerFromButtons();
                }
            };
            steer->OnPointerEnterAction.Add(steerFromButtons);
            steer->OnPointerExitAction.Add(steerFromButtons);
        }
    }
    if (ButtonCustom* handBrake = HandBrakeBtn.get()) {
        // The hand brake follows the finger being on the button, while the flags set by
        // BoolRetornar follow the press. A finger sliding off fires the up action first and the
        // exit action after it, so the flags clear before the brake.
        handBrake->OnPointerEnterAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->SetHandBrake(true);
            }
        });
        handBrake->OnPointerExitAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->SetHandBrake(false);
            }
        });
        handBrake->OnPointerDownAction.Add([self] {
            if (self) {
                self->BoolRetornar(true);
            }
        });
        handBrake->OnPointerUpAction.Add([self] {
            if (self) {
                self->BoolRetornar(false);
            }
        });
    }
    if (ButtonCustom* wheelie = Wheeli.get()) {
        wheelie->OnPointerDownAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->ButtonWheeli(true);
            }
        });
        wheelie->OnPointerUpAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->ButtonWheeli(false);
            }
        });
    }
    if (ButtonCustom* next = NextGear.get()) {
        next->OnPointerDownAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->NextGear();
            }
        });
    }
    if (ButtonCustom* previous = PrevGear.get()) {
        previous->OnPointerDownAction.Add([input] {
            if (game::CarControllerInput* in = input()) {
                in->PrevGear();
            }
        });
    }
}

void MobileUI::WireClickButtons() {
    const engine::Ref<MobileUI> self(this);
    const auto call = [self](void (game::CarControllerInput::*operation)()) {
        return [self, operation] {
            if (game::CarControllerInput* in = self ? self->UserInput.get() : nullptr) {
                (in->*operation)();
            }
        };
    };
    OnClick(ConnectTrailerBtn, call(&game::CarControllerInput::ConnectTrailer));
    OnClick(SwitchLightsBtn, call(&game::CarControllerInput::SwitchLights));
    OnClick(SwitchLeftTurnSignalBtn, call(&game::CarControllerInput::SwitchLeftTurnSignal));
    OnClick(SwitchRightTurnSignalBtn, call(&game::CarControllerInput::SwitchRightTurnSignal));
    OnClick(SwitchAlarmBtn, call(&game::CarControllerInput::SwitchAlarm));
}

// Either button held steers its way; both held, or neither, steer straight.
void MobileUI::SteerFromButtons() {
    game::CarControllerInput* input = UserInput.get();
    if (input == nullptr) {
        return;
    }
    // PointerEnter and not Pressed: a finger sliding from one button to the other steers without
    // lifting. Both held give 1 - 1 = 0.
    const float right = RightSteerBtn && RightSteerBtn->PointerEnter ? 1.0f : 0.0f;
    const float left = LeftSteerBtn && LeftSteerBtn->PointerEnter ? 1.0f : 0.0f;
    input->TargetHorizontal = right - left;
}

// Reads the scheme from the store, so a new one must be saved first. It also has to run for each
// new vehicle, because the WheelieJoystick flag is kept on the vehicle.
void MobileUI::ApplyController() {
    SelectedIndex = ControlScheme::Stored();
    const int scheme = SelectedIndex;
    SetShown(JoystickVehicle, scheme == ControlScheme::kJoystick);
    SetShown(Analog, scheme == ControlScheme::kAnalogStick);
    SetShown(LeftRight, scheme == ControlScheme::kButtons);
    SetShown(SteeringWheel, scheme == ControlScheme::kSteeringWheel);
    SetShown(Wheelie, scheme != ControlScheme::kAnalogStick);
    if (WheelieSetup* wheelie = Record()) {
        wheelie->WheelieJoystick = scheme == ControlScheme::kAnalogStick;
    }
    // Tilt has its own place for the brake group; the other four schemes share one.
    PlaceBrakeGroup(scheme == ControlScheme::kTilt ? ParentBraker1.get() : ParentBraker0.get());
    // The steering of the scheme left behind does not linger.
    HorizontalAxis = 0.0f;
    if (game::CarControllerInput* input = UserInput.get()) {
        input->TargetHorizontal = 0.0f;
    }
    // Update compares the current vehicle with this and applies the scheme again only when another
    // one appears.
    appliedTo_ = Vehicle();
}

void MobileUI::PlaceBrakeGroup(engine::Transform* parent) {
    engine::GameObject* group = Brake.get();
    if (group == nullptr || parent == nullptr) {
        return;
    }
    engine::Transform& place = group->transform();
    // Position and scale are reset after the move, so nothing set under the former parent carries
    // over.
    place.SetParent(parent, false);
    place.SetLocalPosition(engine::Vectors::zero);
    place.SetLocalScale(engine::Vectors::one);
    if (auto* area = dynamic_cast<engine::RectTransform*>(&place)) {
        area->SetAnchoredPosition(engine::Vector2(0.0f));
    }
}

void MobileUI::MarchaManual() {
    VehicleController* vehicle = Vehicle();
    WheelieSetup* wheelie = Record();
    // Record() is null only when vehicle is, and that is tested first, so wheelie can be read
    // here. A two-wheeler keeps its gearbox setting as it is and has the manual controls hidden.
    if (vehicle == nullptr || wheelie->Bike || dynamic_cast<BikeController*>(vehicle) != nullptr) {
        SetShown(Manual, false);
        return;
    }
    const int stored = engine::Prefs::Store().GetInt(PrefsKeys::Manual, 0);
    const bool manual = stored != 0;
    wheelie->Gearbox = manual;
    SetShown(Manual, manual);
    // The two are opposites: a stored 1 shows the manual controls and turns automatic off, while
    // nothing stored reads as 0 and leaves automatic on.
    vehicle->Gearbox.AutomaticGearBox = !manual;
}

void MobileUI::BoolRetornar(bool i) {
    if (WheelieSetup* wheelie = Record()) {
        wheelie->Retornar = i;
        wheelie->OnBrake = i;
    }
}

// A rider's right foot on its peg offers the brake; in a car, or with no
// rider at all, nothing takes it away.
bool MobileUI::RiderOffersBrake() const {
    const game::Intermediary* mediator = Intermediary.get();
    const IKPerson* rider = mediator != nullptr ? mediator->IKPerson.get() : nullptr;
    const bool onTwoWheeler =
        rider != nullptr && mediator->Riding() && mediator->WhichVehicle == "Bike";
    return onTwoWheeler ? rider->RightLag : true;
}

// A missing mediator or state display counts as not reversing.
bool MobileUI::Reversing() const {
    const game::Intermediary* mediator = Intermediary.get();
    return mediator != nullptr && mediator->CarStateUI && mediator->CarStateUI->Reverse;
}

// Two timers keep the brake from flickering: Tempo adds up the time it is offered and Tempo02 the
// time it is not, and each must pass its delay before the brake shows or hides. Showing clears
// Tempo02 and hiding clears Tempo, so the opposite change starts its wait from zero.
void MobileUI::OfferBrake(float dt) {
    IsAllowedValue = RiderOffersBrake();
    const WheelieSetup* wheelie = Record();
    if (wheelie != nullptr && wheelie->Index == kStandingPose &&
        wheelie->MapAngle >= kHighWheelie) {
        IsAllowedValue = true;
        // A high wheelie in the standing pose skips the wait: the timer is put one frame past the
        // delay, so a hidden brake shows in this same call.
        Tempo = kShowBrakeDelay + dt;
    } else if (IsAllowedValue && Tempo < 1.0f) {
        // Counting ends at 1, so a delay well above one second could not be reached this way.
        Tempo += dt;
    }
    if (IsAllowedValue) {
        if (!EnableBrake && Tempo > kShowBrakeDelay) {
            Tempo02 = 0.0f;
            engine::Log::Info("Intrigante");
            ShowBrake(true);
        }
        return;
    }
    // While reversing, the hide timer is put back to 0 and a shown brake stays.
    if (Tempo02 < 1.0f && !Reversing()) {
        Tempo02 += dt;
        if (EnableBrake && Tempo02 > kHideBrakeDelay) {
            Tempo = 0.0f;
            ShowBrake(false);
        }
    } else {
        Tempo02 = 0.0f;
    }
}

void MobileUI::ShowBrake(bool shown) {
    EnableBrake = shown;
    SetShown(Brake, shown);
    if (ButtonCustom* handBrake = HandBrakeBtn.get()) {
        // The button's parent goes with the group. Hiding it disables the button, and ButtonCustom
        // then lets go of a held hand brake.
        if (engine::Transform* parent = handBrake->transform().parent()) {
            parent->gameObject()->SetActive(shown);
        }
    }
}

// Needs UserInput to be set, which Update checks first. Only tilt and the wheel are read every
// frame; the joystick and the left/right buttons write the steering from their own events.
void MobileUI::SteerForScheme(float dt) {
    game::CarControllerInput* input = UserInput.get();
    if (SelectedIndex == ControlScheme::kTilt) {
        const TiltSteering tilt{DeadZone, MaxAngle, AccelerometerLerpSpeed};
        // Last frame's axis goes back in as the starting value, which is why ApplyController
        // zeroes it.
        HorizontalAxis = tilt.Step(HorizontalAxis, input->Car(), dt);
        input->TargetHorizontal = HorizontalAxis;
    } else if (SelectedIndex == ControlScheme::kSteeringWheel && SteerWheelUI) {
        input->TargetHorizontal = SteerWheelUI->HorizontalControl;
    }
}

void MobileUI::Update() {
    BaseControls::Update();
    if (!UserInput) {
        return;
    }
    // Comes before the two steps below so that they work with the scheme applied to this vehicle.
    // Losing the vehicle changes nothing here; the layout stays as it was.
    if (Vehicle() != appliedTo_.get() && Vehicle() != nullptr) {
        ApplyController();
        MarchaManual();
    }
    const float dt = engine::Time::deltaTime();
    OfferBrake(dt);
    SteerForScheme(dt);
}

}  // namespace game
