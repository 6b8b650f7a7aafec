/*
 * Shows the player's speed, revs, gear and handbrake, and steers the rider's feet, exit button and
 * reversing animation from the same readings. Update copies the vehicle's state into Speed, Gear
 * and CurrentGear; the standstill steps hang off the speed refresh and run at its pace. Speed is
 * handled before gear, so those steps use the Gear text left by the previous frame. RP carries the
 * decision to put the feet down over to LateUpdate, which turns the foot transforms.
 */
#include "game/feedback/CarStateUI.h"

#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FootIK.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace game {

namespace {

using engine::Mathf;

constexpr float kTachometerRate = 15.0f;
constexpr float kCutOffFlickerRate = 20.0f;
// After a trick the feet are left alone for about 0.2 s: the timer starts at 0.3 and is zeroed
// once it falls under 0.1.
constexpr float kTrickHoldSeconds = 0.3f;
constexpr float kTrickHoldDone = 0.1f;
constexpr float kCrawlSpeed = 1.0f;
constexpr float kStoppedSpeed = 0.2f;
constexpr float kHandbrakeFadeRate = 10.0f;
constexpr float kFootBlendRate = 10.0f;
// Beyond any vehicle's speed; keeps the rounding inside an int.
constexpr float kSpeedCeiling = 9999.0f;

}  // namespace

// The finite check comes first because NaN or infinity has no int value to round to. -12.6 shows
// as 13, and 12000 is capped at 9999.
int CarStateUI::ShownSpeed(float speedInHour) {
    if (!std::isfinite(speedInHour)) {
        return 0;
    }
    return Mathf::RoundToInt(Mathf::Min(std::fabs(speedInHour), kSpeedCeiling));
}

std::string CarStateUI::GearLetter(int gear) {
    if (gear > 0) {
        return std::to_string(gear);
    }
    return gear < 0 ? RearGear : NeutralGear;
}

void CarStateUI::Update() {
    InitializePlayer::Update();
    // UpdateSpeed dereferences Vehicle() unchecked, so nothing below may run before the base class
    // reports that it is initialised.
    if (!IsInitialized()) {
        return;
    }
    // Looked up again each frame until one exists; the steps below check for null and go without
    // it.
    if (!Intermediary) {
        Intermediary = FindObjectOfType<game::Intermediary>();
    }
    UpdateSpeed();
    UpdateTachometr();
    if (Car() != nullptr) {
        UpdateGear();
        UpdateDashboard();
    }
}

// Compares the animator's state on layer 0 with the mediator's vehicle word. The exit button asks
// by name, for one exact state; the feet ask by tag, which several states can share.
bool CarStateUI::RiderInVehicleState(bool byTag) const {
    const game::Intermediary* mediator = Intermediary.get();
    if (mediator == nullptr || !mediator->Animator) {
        return false;
    }
    const engine::AnimatorStateInfo state = mediator->Animator->GetCurrentAnimatorStateInfo(0);
    return byTag ? state.IsTag(mediator->WhichVehicle) : state.IsName(mediator->WhichVehicle);
}

bool CarStateUI::RoomToStepOff() const {
    // Without a Hit point there is nowhere to measure from, and that counts as room.
    const engine::Transform* hit = Vehicle()->Wheelie.Hit.get();
    if (hit == nullptr) {
        return true;
    }
    return !engine::Physics::Raycast(hit->position(), -hit->right(), kStepOffRoom);
}

void CarStateUI::UpdateSpeed() {
    VehicleController& vehicle = *Vehicle();
    Reverse = Gear == RearGear;
    // With the default UpdateSpeedTime of 0 the timer never rises above 0 and the rest runs every
    // frame.
    if (UpdateSpeedTimer > 0.0f) {
        UpdateSpeedTimer -= engine::Time::deltaTime();
        return;
    }
    Speed = ShownSpeed(vehicle.GroundSpeedInHour());
    if (CurrentSpeedText) {
        CurrentSpeedText->text = std::to_string(Speed);
    }
    // Neutral, reverse and a change in progress leave Dup at the last forward gear.
    if (CurrentGear > 0) {
        vehicle.Wheelie.Dup = static_cast<float>(CurrentGear);
    }
    UpdateSpeedTimer = UpdateSpeedTime;
    if (Speed == 0 && Gear != RearGear) {
        AS = RiderInVehicleState(false);
        // The raycast is only made once the animator state has matched.
        i = AS && RoomToStepOff();
    } else {
        AS = i = false;
    }
    UpdateButtons();
    if (Intermediary && Intermediary->Animator) {
        Intermediary->Animator->SetBool("IsReversing", Gear == RearGear && Speed != 0);
    }
    UpdateTrickHold(engine::Time::deltaTime());
    UpdateFeet();
}

void CarStateUI::UpdateButtons() {
    if (Intermediary && Intermediary->Riding()) {
        Intermediary->ShowButtonVehicle(i);
    }
}

void CarStateUI::UpdateTrickHold(float dt) {
    VehicleController& vehicle = *Vehicle();
    if (vehicle.Wheelie.Manobras) {
        TimeActive = kTrickHoldSeconds;
    } else if (TimeActive > 0.0f) {
        TimeActive -= dt;
        // Snaps to exactly 0 because UpdateFeet compares TimeActive with 0. In steps of 0.06 s it
        // goes 0.3, 0.24, 0.18, 0.12, and then 0.06 is under 0.1 and becomes 0.
        if (TimeActive < kTrickHoldDone) {
            TimeActive = 0.0f;
        }
    }
    // Near standstill the hold is dropped at once, so a foot can go down without waiting.
    if (vehicle.CurrentSpeed() < kCrawlSpeed) {
        TimeActive = 0.0f;
    }
}

void CarStateUI::UpdateFeet() {
    VehicleController& vehicle = *Vehicle();
    game::IKPerson* rider = Intermediary ? Intermediary->IKPerson.get() : nullptr;
    // A driver's feet stay on the pedals: only a rider has a foot to put down.
    const bool twoWheeler = Intermediary && Intermediary->WhichVehicle == "Bike";
    if (rider == nullptr || !twoWheeler || !RiderInVehicleState(true) ||
        vehicle.Wheelie.Manobras || TimeActive != 0.0f) {
        return;
    }
    const auto footPlacement = [rider](bool enabled) {
        if (rider->FootIK) {
            rider->FootIK->SetEnabled(enabled);
        }
    };
    // Tested first, so the standstill branch below meets reverse gear only at a shown speed of 0.
    if (Gear == RearGear && Speed != 0) {
        // Walking the vehicle back: both feet on the ground.
        rider->RightLag = rider->LeftLag = false;
        footPlacement(true);
        RP = true;
    } else if ((Gear == NeutralGear && vehicle.SpeedInHour() < kCrawlSpeed) ||
               (Gear == RearGear && Speed == 0) ||
               (Speed == 0 && vehicle.CurrentSpeed() < kStoppedSpeed)) {
        // Stopped: the left foot on the ground.
        rider->RightLag = true;
        rider->LeftLag = false;
        footPlacement(true);
        RP = true;
    } else if (Speed != 0) {
        RP = false;
        if (vehicle.Wheelie.Gearbox && !vehicle.Wheelie.BrakeWheeli) {
            vehicle.Gearbox.AutomaticGearBox = false;
        }
        rider->RightLag = rider->LeftLag = true;
        footPlacement(false);
    } else {
        // The shown speed is 0 but the vehicle still rolls at kStoppedSpeed or more: keep the last
        // pose until it settles or moves off.
        return;
    }
    vehicle.RP = RP;
}

void CarStateUI::UpdateTachometr() {
    CarController* car = Car();
    if (car == nullptr) {
        return;
    }
    const float maxRpm = car->MaxRPM();
    const float share = maxRpm > 0.0f ? car->EngineRPM() / maxRpm : 0.0f;
    // Closes part of the gap each frame: 15 x 0.02 s = 0.3 of it. The clamp keeps a long frame
    // (0.1 s would give 1.5) from overshooting.
    RPMPercent += (share - RPMPercent) * Mathf::Clamp01(kTachometerRate * engine::Time::deltaTime());
    // At the limiter the fill swings between Min and 1. RPMPercent is still tracked above, so the
    // normal fill resumes from the current revs.
    if (car->Wheelie.InCutOff) {
        fillAmount = Min + Mathf::PingPong(engine::Time::time() * kCutOffFlickerRate, 1.0f - Min);
    } else {
        fillAmount = ZeroRpmFill + (MaxRpmFill - ZeroRpmFill) * Mathf::Clamp01(RPMPercent);
    }
    if (Tachometer) {
        Tachometer->SetFillAmount(fillAmount);
    }
}

void CarStateUI::UpdateGear() {
    CarController& car = *Car();
    // A change in progress shows N. Setting CurrentGear to 0 makes the next gear count as
    // different, so going from 2 to 3 shows 2, N, 3.
    if (car.InChangeGear()) {
        if (CurrentGear != 0) {
            CurrentGear = 0;
            Gear = NeutralGear;
        }
    } else if (car.CurrentGear() != CurrentGear) {
        CurrentGear = car.CurrentGear();
        Gear = GearLetter(CurrentGear);
    }
    if (GearText) {
        GearText->text = "(" + Gear + ")";
    }
}

void CarStateUI::UpdateDashboard() {
    engine::Image* icon = HandbrakeIcon.get();
    if (icon == nullptr) {
        return;
    }
    // Lights up at once, then fades from full to nothing in 0.1 s.
    if (Car()->InHandBrake()) {
        icon->color.a = 1.0f;
    } else {
        icon->color.a = Mathf::MoveTowards(icon->color.a, 0.0f,
                                           kHandbrakeFadeRate * engine::Time::deltaTime());
    }
}

void CarStateUI::LateUpdate() {
    InitializePlayer::LateUpdate();
    if (!IsInitialized() || !RP || !LeftFoot) {
        return;
    }
    PutFootDown(*LeftFoot);
    if (RightFoot) {
        PutFootDown(*RightFoot);
    }
}

void CarStateUI::PutFootDown(engine::Transform& foot) const {
    // Only the x angle is driven, towards Wheelie.Left; y and z stay as they are. With a fixed
    // step of 0.02 s each call closes 0.2 of the gap.
    const engine::Vector3 angles = foot.localEulerAngles();
    const engine::Quaternion flat = engine::Euler(Vehicle()->Wheelie.Left, angles.y, angles.z);
    foot.SetLocalRotation(engine::Lerp(foot.localRotation(), flat,
                                       Mathf::Clamp01(kFootBlendRate * engine::Time::fixedDeltaTime())));
}

}  // namespace game
