/*
 * Turns the driver's pedals and steering into motor torque, brake torque and a steer angle for the
 * wheels, once per physics step. The engine stage runs first: it reads the pedals into the shared
 * throttle and brake values and moves the engine speed towards what the driven wheels and the gear
 * ratio ask for. The gearbox, brake and steering stages then use those values, so their order
 * matters. Lists of driven and steered wheels and of gear ratios are built on waking and are not
 * refreshed by the step. Engine starting runs as a sequence across frames, and trailer coupling
 * follows trigger contacts and an explicit request.
 */
#include "game/vehicle/CarController.h"

#include "game/common/MaskExtentions.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Mathf;

namespace {

// Below this speed (m/s) the car counts as standing: gear changes to and from
// neutral and reverse happen only there.
constexpr float kStandstillSpeed = 1.0f;
// A burnout (throttle and brake together) holds only the undriven wheels, below this speed.
constexpr float kBurnoutSpeed = 5.0f;
// Share of a wheel's MaxBrakeTorque, applied before the WheelieMap scaling.
constexpr float kHandBrakeInput = 0.8f;
// Rev margin (rpm at the engine) before engine braking starts above the wheel-speed cap.
constexpr float kCapMarginRpm = 400.0f;
// The gap (rpm) between wanted and actual engine speed that counts as full load.
constexpr float kEngineLoadRange = 300.0f;
// How far (rpm) above its present speed a freely revving engine aims at full throttle. The target
// moves up with the engine, so the revs keep climbing.
constexpr float kFreeRevRpm = 1000.0f;
// One driven wheel slipping more than this holds back the automatic upshift.
constexpr float kMaxSlipForUpshift = 0.9f;

// Zero for an empty count, so callers need no check before dividing.
float Mean(float sum, size_t count) {
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

}  // namespace

// ---- control source --------------------------------------------------------

ICarControl* CarController::CarControl() const {
    // The control is held as a raw pointer, so the lifeline's flag is tested first; otherwise a
    // destroyed control would still be handed out.
    if (carControlLifeline_ && !carControlLifeline_->alive) {
        return nullptr;
    }
    return carControl_;
}

void CarController::SetCarControl(ICarControl* control) {
    carControl_ = control;
    auto* object = dynamic_cast<engine::Object*>(control);
    // A control that is not an engine object has no lifeline and is returned until it is replaced,
    // so its owner must clear it here before it dies.
    carControlLifeline_ = object ? object->lifeline() : nullptr;
}

bool CarController::InHandBrake() const {
    ICarControl* control = CarControl();
    return control && control->HandBrake() && !BlockControl();
}

float CarController::HorizontalControl() const {
    ICarControl* control = CarControl();
    return (control && !BlockControl()) ? control->Horizontal() : 0.0f;
}

ITrailer* CarController::ConnectedTrailer() const {
    return dynamic_cast<ITrailer*>(connectedTrailer_.get());
}

ITrailer* CarController::NearestTrailer() const {
    return dynamic_cast<ITrailer*>(nearestTrailer_.get());
}

// ---- creation --------------------------------------------------------------

void CarController::Awake() {
    VehicleController::Awake();
    // Keeps the configured total as the master value. FixedUpdate copies it back each step, so a
    // lasting torque change has to go into MaxMotorTorques, not Engine.MaxMotorTorque.
    MaxMotorTorques = Engine.MaxMotorTorque;
    // A control assigned before waking is kept; the component search is only a fallback.
    if (!CarControl()) {
        SetCarControl(GetComponent<ICarControl>());
    }
    // Must precede SetUpEngine, which divides the torque by the number of driven wheels collected
    // here.
    SetUpTransmission();
    SetUpEngine();
    SetUpSteering();
    if (SteerWheel) {
        SteerWheelStartXAngle = SteerWheel->localEulerAngles().x;
    }
}

void CarController::SetUpTransmission() {
    allGearsRatio_.clear();
    // Ratios are stored in the order reverse, neutral, first gear and up. Reverse is negative,
    // which is what makes its drive torque negative. With a main ratio of 4, a reverse ratio of 3
    // and gears 3 and 2, the list is -12, 0, 12, 8.
    allGearsRatio_.push_back(-Gearbox.ReversGearRatio * Gearbox.MainRatio);
    allGearsRatio_.push_back(0.0f);
    for (float ratio : Gearbox.GearsRatio) {
        allGearsRatio_.push_back(ratio * Gearbox.MainRatio);
    }
    driveWheels_.clear();
    for (const auto& wheel : Wheels) {
        if (wheel && wheel->DriveWheel) {
            driveWheels_.push_back(wheel);
        }
    }
}

void CarController::SetUpEngine() {
    boostAmount_ = Engine.BoostAmount;
    MaxMotorTorque = driveWheels_.empty()
                         ? 0.0f
                         : Engine.MaxMotorTorque / static_cast<float>(driveWheels_.size());
    if (StartEngineInAwake) {
        engineIsOn_ = true;
        engineRPM_ = Engine.MinRPM;
    }
}

void CarController::SetUpSteering() {
    steeringWheels_.clear();
    WheelMaxSteerAngle = 0.0f;
    for (const auto& wheel : Wheels) {
        if (wheel && wheel->IsSteeringWheel()) {
            steeringWheels_.push_back(wheel);
            WheelMaxSteerAngle = std::max(WheelMaxSteerAngle, std::abs(wheel->SteerPercent));
        }
    }
}

// ---- each physics step -----------------------------------------------------

void CarController::FixedUpdate() {
    VehicleController::FixedUpdate();
    Engine.MaxMotorTorque = MaxMotorTorques;
    // Shared out again each step, so a changed engine torque takes effect at once.
    MaxMotorTorque = driveWheels_.empty()
                         ? 0.0f
                         : Engine.MaxMotorTorque / static_cast<float>(driveWheels_.size());
    // Sets the throttle and brake that the three calls after it read; run later, they would act on
    // the previous step's pedals.
    UpdateEngine();
    UpdateTransmission();
    UpdateBrakes();
    UpdateSteering();
    // Switches to manual changes and leaves it so: this step does not turn the automatic back on
    // when the condition ends. ReadPedals then also stops swapping the pedals in reverse.
    if (Wheelie.Gearbox && Wheelie.Acceleration == 1.0f) {
        Gearbox.AutomaticGearBox = false;
    }
    UpdateSteerWheelModel();
}

// ---- engine ----------------------------------------------------------------

void CarController::UpdateEngine() {
    if (!engineIsOn_) {
        UpdateEngineOff();
        return;
    }
    const Pedals pedals = ReadPedals();
    currentAcceleration_ = pedals.throttle;
    currentBrake_ = pedals.brake;
    UpdateTractionControl();
    UpdateCutOff();
    // While the limiter cuts, UpdateCutOff alone moves the revs. In the step that ends the cut it
    // has already cleared the flag, so the revs follow the wheels again at once.
    if (!InCutOff) {
        UpdateEngineSpeed(DriveWheelsRpm());
        if (engineRPM_ >= Engine.CutOffRPM) {
            PlayBackfireWithProbability();
            InCutOff = true;
            CutOffTimer = Engine.CutOffTime;
        }
    }
    UpdateTurbo();
    UpdateBoost();
}

void CarController::UpdateEngineOff() {
    // The start sequence is writing engineRPM_ at this time; zeroing it here would undo its
    // run-up.
    if (startEngineCoroutine_.IsRunning()) {
        return;
    }
    engineRPM_ = 0.0f;
    currentAcceleration_ = 0.0f;
    currentTurbo_ = 0.0f;
    currentBrake_ = 0.0f;
    ICarControl* control = CarControl();
    // More than half throttle starts a stopped engine, including one just stopped by StopEngine if
    // the pedal is still held.
    if (control && !BlockControl() && control->Acceleration() > 0.5f) {
        StartEngine();
    }
}

CarController::Pedals CarController::ReadPedals() const {
    ICarControl* control = CarControl();
    if (!control || BlockControl()) {
        return {};
    }
    // With an automatic gearbox the brake pedal drives in reverse.
    if (IsLocalVehicle() && Gearbox.AutomaticGearBox && currentGear_ < 0) {
        return {control->BrakeReverse(), control->Acceleration()};
    }
    return {control->Acceleration(), control->BrakeReverse()};
}

void CarController::UpdateTractionControl() {
    if (Steer.TCS <= 0.0f || currentAcceleration_ <= 0.1f) {
        tcsMultiplayer_ = 1.0f;
        return;
    }
    float slip = 0.0f;
    size_t count = 0;
    for (const auto& wheel : driveWheels_) {
        if (wheel) {
            slip += wheel->ForwardSlipNormalized;
            ++count;
        }
    }
    // Full torque while half of TCS plus the mean slip is at most 1.5, fading to none at 2. With
    // TCS at 1, a slip of 1.0 gives 1, 1.25 gives 0.5 and 1.5 gives 0.
    tcsMultiplayer_ = Mathf::Clamp01((0.5f * Steer.TCS + Mean(slip, count) - 2.0f) * -2.0f);
}

void CarController::UpdateCutOff() {
    if (!InCutOff) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    CutOffTimer -= dt;
    if (CutOffTimer > 0.0f) {
        engineRPM_ = Mathf::Lerp(engineRPM_, Engine.TargetCutOffRPM,
                                 Mathf::Clamp01(Engine.RPMEngineToRPMWheelsFast * dt));
    } else {
        // The drop below the threshold gives the revs room before the limiter trips again: 400 rpm
        // with the default 6800 and 6400.
        engineRPM_ = Engine.TargetCutOffRPM;
        InCutOff = false;
    }
}

float CarController::DriveWheelsRpm() const {
    float sum = 0.0f;
    size_t count = 0;
    for (const auto& wheel : driveWheels_) {
        if (wheel && wheel->enabled()) {
            sum += wheel->RPM();
            ++count;
        }
    }
    // With no enabled driven wheel the idle speed stands in for a wheel speed.
    return count > 0 ? Mean(sum, count) : Engine.MinRPM;
}

void CarController::UpdateEngineSpeed(float wheelsRpm) {
    const float throttle = currentAcceleration_;
    engineLoad_ = 0.0f;
    float target = 0.0f;
    if (currentGear_ >= 0 || Gearbox.HasRGear) {
        // The product is positive only when the wheels turn the way the gear drives. Neutral makes
        // it zero, so the engine revs freely there unless the hand brake is on.
        const bool coupled = wheelsRpm * static_cast<float>(currentGear_) > 0.0f || InHandBrake();
        // Out of gear or against the direction of travel the engine revs freely.
        target = coupled ? std::abs(wheelsRpm) * std::abs(CurrentGearRatio())
                         : (engineRPM_ + kFreeRevRpm) * throttle;
    }
    // Only the followed value is clamped. The rev-up test and the load below use the raw target,
    // which may lie outside the engine's range.
    targetRPM_ = Mathf::Clamp(target, Engine.MinRPM, Engine.MaxRPM);
    const bool revvingUp = std::abs(throttle) > 0.1f && target > engineRPM_;
    const float rate =
        revvingUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
    // Taken before engineRPM_ moves, since it measures the gap still to close. A target 150 rpm
    // above the engine at full throttle gives 0.5; above 300 rpm it stays at 1.
    engineLoad_ = Mathf::Clamp(target - engineRPM_, -kEngineLoadRange, kEngineLoadRange) /
                  kEngineLoadRange * throttle;
    // The clamp keeps a long step from overshooting the target. At a rate of 15 and a step of 0.02
    // s, 0.3 of the gap closes.
    engineRPM_ =
        Mathf::Lerp(engineRPM_, targetRPM_, Mathf::Clamp01(rate * engine::Time::deltaTime()));
}

void CarController::UpdateTurbo() {
    if (!Engine.EnableTurbo) {
        return;
    }
    const float pressure =
        Engine.CutOffRPM > 0.0f ? Mathf::Clamp01(engineRPM_ / Engine.CutOffRPM) : 0.0f;
    // Pressure is let go during a gear change or with the throttle nearly closed, whatever the
    // revs.
    const float desired = (InChangeGear() || currentAcceleration_ < 0.2f) ? 0.0f : pressure;
    // Building also scales with the revs, so the turbo lags at low engine speed: at half the
    // limiter's rpm a rate of 3 acts as 1.5.
    const float rate =
        desired > currentTurbo_ ? pressure * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    currentTurbo_ =
        Mathf::Lerp(currentTurbo_, desired, Mathf::Clamp01(rate * engine::Time::deltaTime()));
}

void CarController::UpdateBoost() {
    ICarControl* control = CarControl();
    inBoost_ =
        Engine.EnableBoost && control && control->Boost() && boostAmount_ > 0.0f && !BlockControl();
    // Spends seconds of boost and stops at zero, which ends the boost on the next step; nothing is
    // refilled here.
    if (inBoost_) {
        boostAmount_ = std::max(0.0f, boostAmount_ - engine::Time::deltaTime());
    }
}

float CarController::SpeedLimitFactor() const {
    const float limit = Engine.SpeedLimit;
    if (limit <= 0.0f) {
        return 1.0f;
    }
    // For a limit of 40 m/s the factor is 1 up to 20, 0.5 at 30 and 0 from 40 on.
    return Mathf::Clamp01((limit - CurrentSpeed()) / (0.5f * limit));
}

float CarController::CurrentMotorTorque() const {
    // The curve is keyed in thousands of rpm, so 4500 rpm samples it at 4.5.
    float factor = Engine.MotorTorqueFromRpmCurve.Evaluate(engineRPM_ * 0.001f);
    factor *= 1.0f + currentTurbo_ * Engine.TurboAdditionalTorque;
    if (inBoost_) {
        factor *= 1.0f + Engine.BoostAdditionalPower;
    }
    if (Steer.TCS > 0.0f) {
        factor *= tcsMultiplayer_;
    }
    return factor * SpeedLimitFactor();
}

float CarController::CurrentGearRatio() const {
    const int index = CurrentGearIndex();
    // An index outside the list yields 0, which ApplyDriveTorque turns into no torque and
    // ShouldDownshift into no change.
    if (index < 0 || index >= static_cast<int>(allGearsRatio_.size())) {
        return 0.0f;
    }
    return allGearsRatio_[static_cast<size_t>(index)];
}

// ---- gearbox ---------------------------------------------------------------

void CarController::SetCurrentGear(int gear) {
    // Listeners hear of real changes only, so asking again for the present gear is harmless.
    if (gear == currentGear_) {
        return;
    }
    currentGear_ = gear;
    OnChangeGearAction.Invoke(gear);
}

void CarController::NextGear() {
    if (InChangeGear()) {
        return;
    }
    const int topGear = static_cast<int>(Gearbox.GearsRatio.size());
    if (currentGear_ < topGear) {
        SetCurrentGear(currentGear_ + 1);
        // Started only when a change took place, so a request in top gear does not interrupt the
        // drive.
        ChangeGearTimer = Gearbox.ChangeUpGearTime;
        PlayBackfireWithProbability();
    }
}

void CarController::PrevGear() {
    if (InChangeGear()) {
        return;
    }
    const float speed = CurrentSpeed();
    // Neutral goes to reverse only below kStandstillSpeed, while a forward gear can also be
    // changed down when moving faster. Reverse is the lowest gear.
    if (currentGear_ >= 0 &&
        (speed < kStandstillSpeed || (currentGear_ != 0 && speed > kStandstillSpeed))) {
        SetCurrentGear(currentGear_ - 1);
        ChangeGearTimer = Gearbox.ChangeDownGearTime;
    }
}

void CarController::UpdateTransmission() {
    const float dt = engine::Time::deltaTime();
    // Torque follows this ramped throttle, while the engine speed uses the pedal directly. At 2
    // per second, going from 0 to 1 or back takes half a second, which softens jolts at the
    // wheels.
    NewCurrentAcceleratio =
        Mathf::MoveTowards(NewCurrentAcceleratio, currentAcceleration_, Mathf::Clamp01(2.0f * dt));
    ApplyDriveTorque();
    if (ChangeGearTimer > 0.0f) {
        ChangeGearTimer -= dt;
    }
    if (ChangeGearTimer <= 0.0f && Gearbox.AutomaticGearBox && IsLocalVehicle()) {
        UpdateAutomaticGearbox();
    }
}

void CarController::ApplyDriveTorque() {
    // Tests the ramped throttle, not the pedal, so drive fades out after release. The wheels are
    // explicitly given zero before leaving.
    if (Mathf::Approximately(NewCurrentAcceleratio, 0.0f) ||
        (currentGear_ < 0 && !Gearbox.HasRGear)) {
        for (const auto& wheel : driveWheels_) {
            if (wheel) {
                wheel->SetMotorTorque(0.0f);
            }
        }
        return;
    }
    const float ratio = CurrentGearRatio();
    const float torque =
        InChangeGear() ? 0.0f
                       : NewCurrentAcceleratio * CurrentMotorTorque() * MaxMotorTorque * ratio;
    // The wheel speed the engine can keep up with in this gear.
    const float cap = ratio != 0.0f ? engineRPM_ / ratio : 0.0f;
    // Converts the engine margin to wheel speed: 400 rpm at a ratio of 10 is 40 rpm at the wheel.
    const float margin = ratio != 0.0f ? std::abs(kCapMarginRpm / ratio) : 0.0f;
    for (const auto& wheel : driveWheels_) {
        if (!wheel) {
            continue;
        }
        const float wheelRpm = wheel->RPM();
        float applied = torque;
        // Only a wheel turning in the gear's direction is capped. At 3000 engine rpm and a ratio
        // of 10 the cap is 300 and the margin 40, so torque is untouched below 340 rpm. At 374 rpm
        // k is 1.1, and the wheel gets a tenth of the torque in the opposite direction.
        if (wheelRpm * cap > 0.0f) {
            const float k = std::abs(wheelRpm) / (margin + std::abs(cap));
            if (k >= 1.0f) {
                applied = torque * (1.0f - k);
            }
        }
        wheel->SetMotorTorque(applied);
    }
}

void CarController::UpdateAutomaticGearbox() {
    if (ShouldUpshift()) {
        NextGear();
    } else if (ShouldDownshift()) {
        PrevGear();
    }
    SelectGearFromStandstill();
}

bool CarController::ShouldUpshift() const {
    const int topGear = static_cast<int>(Gearbox.GearsRatio.size());
    if (currentGear_ < 0 || currentGear_ >= topGear || engineRPM_ <= Engine.RPMToNextGear) {
        return false;
    }
    bool anyGrounded = false;
    for (const auto& wheel : driveWheels_) {
        if (!wheel) {
            continue;
        }
        // A spinning wheel raises the revs without matching road speed, so an upshift now would
        // come too early.
        if (wheel->ForwardSlipNormalized > kMaxSlipForUpshift) {
            return false;
        }
        anyGrounded = anyGrounded || wheel->IsGrounded();
    }
    // With all driven wheels in the air the gear is held, as the revs say nothing about the
    // vehicle's speed.
    return anyGrounded;
}

bool CarController::ShouldDownshift() const {
    if (currentGear_ < 1) {
        return false;
    }
    if (currentGear_ == 1) {
        return engineRPM_ + 10.0f <= Engine.MinRPM;
    }
    const float ratio = CurrentGearRatio();
    const float lowerRatio = allGearsRatio_[static_cast<size_t>(CurrentGearIndex() - 1)];
    // Predicts the revs after the change. At 3000 rpm, going from a ratio of 8 to 12 gives 4500;
    // with the default 500 added that is 5000, under 6500, so it shifts. The added difference
    // keeps the gearbox from shifting straight back up.
    return ratio != 0.0f &&
           engineRPM_ / ratio * lowerRatio + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear;
}

void CarController::SelectGearFromStandstill() {
    if (InChangeGear()) {
        return;
    }
    const bool standing = CurrentSpeed() < kStandstillSpeed;
    if (currentGear_ == 0) {
        // Reverse only from a standstill, as a manual change would.
        if (currentBrake_ > 0.0f && standing) {
            // The pedals are not swapped in neutral, so this is the real brake pedal. From the
            // next step ReadPedals hands it over as throttle.
            SetCurrentGear(-1);
        } else if (currentAcceleration_ > 0.0f) {
            SetCurrentGear(1);
        }
        return;
    }
    // In reverse currentAcceleration_ holds the brake pedal, so releasing that pedal is what
    // allows neutral; the throttle can then select first gear.
    const bool reversingWhileRollingForwards = currentGear_ < 0 && DriveWheelsRpm() > 0.0f;
    if ((reversingWhileRollingForwards || standing) &&
        Mathf::Approximately(currentAcceleration_, 0.0f)) {
        SetCurrentGear(0);
    }
}

// ---- brakes ----------------------------------------------------------------

void CarController::UpdateBrakes() {
    // Cleared once before the loop, because a single wheel whose brake is released by ABS is
    // enough to set it.
    absIsActive_ = false;
    for (const auto& wheel : Wheels) {
        if (wheel) {
            const float input = BrakeInputFor(*wheel);
            wheel->CurrentBrakeTorque = wheel->MaxBrakeTorque * input * wheel->WheelieMap;
        }
    }
}

float CarController::BrakeInputFor(Wheel& wheel) {
    // A vehicle nobody drives (the player got out or moved on) holds itself
    // with the hand brake instead of rolling on for hundreds of metres.
    if (InHandBrake() || CarControl() == nullptr) {
        return kHandBrakeInput;
    }
    float input = currentBrake_;
    if (currentAcceleration_ > 0.0f && currentBrake_ > 0.0f && CurrentSpeed() < kBurnoutSpeed) {
        // The driven wheels are left free to spin while the others hold the vehicle. This branch
        // comes before ABS, which therefore plays no part in a burnout.
        input = wheel.DriveWheel ? 0.0f : currentBrake_;
    } else if (Steer.ABS > 0.0f && currentBrake_ > 0.0f &&
               wheel.ForwardSlipNormalized > 2.8f - 1.2f * Steer.ABS) {
        // Releases the brake completely for this step. A stronger setting reacts to less slip:
        // above 1.6 at ABS 1, above 2.2 at ABS 0.5.
        input = 0.0f;
        absIsActive_ = true;
    }
    // Reached only without the hand brake, so brakeKZ never takes the hand brake's value.
    wheel.brakeKZ = input;
    return input;
}

// ---- steering --------------------------------------------------------------

bool CarController::MovingForwards() const {
    return CurrentSpeed() >= 1.0f && std::abs(VelocityAngle()) < 90.0f;
}

bool CarController::DriftHelpActive() const {
    const float angle = std::abs(VelocityAngle());
    return angle > 0.001f && angle < Steer.MaxVelocityAngleForHelp &&
           CurrentSpeed() > Steer.MinSpeedForHelp && currentGear_ > 0;
}

bool CarController::AnySteeringWheelGrounded() const {
    for (const auto& wheel : steeringWheels_) {
        if (wheel && wheel->IsGrounded()) {
            return true;
        }
    }
    return false;
}

float CarController::YawRate() const {
    return RB() ? transform().InverseTransformDirection(RB()->angularVelocity()).y : 0.0f;
}

void CarController::SetYawRate(float yawRate) {
    if (!RB()) {
        return;
    }
    // Works in the body's own axes and replaces only the turn about its up axis, keeping pitch and
    // roll rates as they were.
    engine::Vector3 local = transform().InverseTransformDirection(RB()->angularVelocity());
    local.y = yawRate;
    RB()->SetAngularVelocity(transform().TransformDirection(local));
}

void CarController::ApplyYawHelp() {
    const float dt = engine::Time::deltaTime();
    const float angle = VelocityAngle();
    const float steering = HorizontalControl();
    // Help grows with speed up to full; a limit speed of zero or less means full help at any
    // speed.
    const float k = Steer.MaxSpeedForMaxAngularHelp > 0.0f
                        ? Mathf::Clamp01(CurrentSpeed() / Steer.MaxSpeedForMaxAngularHelp)
                        : 1.0f;
    float yaw = YawRate();
    float help = 0.0f;
    // Helps only when the steering does not oppose the slide angle, and fades in with that angle:
    // half strength at 30 degrees, full from 60.
    if (steering * angle >= 0.0f && std::abs(angle) < 150.0f) {
        help += steering * k * dt * Steer.DriftResistanceCurve.Evaluate(angle < 0.0f ? yaw : -yaw) *
                Mathf::Clamp01(std::abs(angle) / 60.0f);
    }
    if (InHandBrake()) {
        help += steering * k * dt * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(yaw));
    }
    const float limit = Steer.DriftLimitAngle;
    // Holds back a rotation whose sign is opposite to the slide angle's, before the help is added.
    if (limit > 0.0f && yaw * angle < 0.0f) {
        size_t grounded = 0;
        for (const auto& wheel : Wheels) {
            grounded += (wheel && wheel->IsGrounded()) ? 1 : 0;
        }
        const float share = Mean(static_cast<float>(grounded), Wheels.size());
        // With a limit of 40 degrees the yaw rate is kept whole up to 20, halved at 30 and brought
        // to zero from 40 on.
        const float limited = yaw * Mathf::Clamp01((std::abs(angle) - limit) / (-0.5f * limit));
        // Approached gradually and in proportion to the wheels on the ground. With all of them
        // down and a 0.02 s step, a fifth of the way is taken; in the air nothing changes.
        yaw = Mathf::Lerp(yaw, limited, Mathf::Clamp01(dt * share * 10.0f));
    }
    SetYawRate(yaw + help);
}

void CarController::ApplyTurnOnTheSpot() {
    if (CurrentSpeed() >= Steer.MinSpeedForHelp || currentAcceleration_ <= 0.0f ||
        currentBrake_ <= 0.0f) {
        return;
    }
    const float yaw = YawRate();
    // Samples the curve at the positive yaw rate, whereas ApplyYawHelp samples it at the negative
    // one, so edits to the curve must consider both sides.
    SetYawRate(yaw + Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(yaw)) * HorizontalControl() *
                         5.0f * engine::Time::deltaTime());
}

float CarController::SteerCorrection() const {
    if (!MovingForwards()) {
        return 0.0f;
    }
    // Answers the change of travel direction, not the direction itself: with a maximum of 30
    // degrees, a change of 3 gives 1 degree of steering.
    return (VelocityAngle() - PrevVelocityAngle()) * Steer.MaxSteerAngle / 90.0f;
}

void CarController::UpdateSteering() {
    const float maxAngle = Steer.MaxSteerAngle;
    const bool help = DriftHelpActive();
    float helpAngle = 0.0f;
    if (help) {
        if (AnySteeringWheelGrounded()) {
            ApplyYawHelp();
        }
        // Counter-steer into the slide.
        helpAngle = Mathf::Clamp(VelocityAngle() * Steer.HelpDriftIntensity, -maxAngle, maxAngle);
    } else {
        ApplyTurnOnTheSpot();
    }
    const float correction = SteerCorrection();
    const float limitFactor = (Steer.EnableSteerLimit && MovingForwards())
                                  ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed())
                                  : 1.0f;
    // The speed limit scales the driver's share but not the counter-steer. With a maximum of 30, a
    // help of 20 and full steering at a factor of 0.5, the sum of 35 is cut to 30.
    const float desired =
        Mathf::Clamp(helpAngle + limitFactor * HorizontalControl() * maxAngle, -maxAngle, maxAngle);
    // Positive when the wanted angle and the direction of travel lie on the same side of the
    // present steer angle, so the wheels are turning towards the travel.
    const float towardsTravel = (desired - steerAngle_) * (VelocityAngle() - steerAngle_);
    const engine::AnimationCurve& rate = (!help || towardsTravel > 0.0f)
                                             ? Steer.SteerChangeSpeedToVelocity
                                             : Steer.SteerChangeSpeedFromVelocity;
    // The limit factor also slows the turning of the wheels, in addition to narrowing their range.
    const float maxChange = limitFactor * rate.Evaluate(std::abs(VelocityAngle() - steerAngle_)) *
                            engine::Time::deltaTime();
    PrevSteerAngle = steerAngle_;
    steerAngle_ = Mathf::MoveTowards(steerAngle_, desired, maxChange);
    // The correction goes only into the output. Stored in steerAngle_, it would build up from step
    // to step, and it is not held to maxChange.
    CurrentSteerAngle = Mathf::Clamp(steerAngle_ + correction, -maxAngle, maxAngle);
    for (const auto& wheel : steeringWheels_) {
        if (wheel) {
            wheel->SetSteerAngle(CurrentSteerAngle);
        }
    }
}

void CarController::UpdateSteerWheelModel() {
    if (!SteerWheel) {
        return;
    }
    steerMapped = Steer.MaxSteerAngle != 0.0f
                      ? Mathf::Clamp(CurrentSteerAngle / Steer.MaxSteerAngle, -1.0f, 1.0f)
                      : 0.0f;
    const engine::Quaternion tilt =
        engine::AngleAxis(SteerWheelStartXAngle, engine::Vectors::right);
    // The spin axis is tilted separately from the model, so the wheel can turn about its own
    // column.
    const engine::Vector3 spinAxis =
        engine::AngleAxis(ManipulatedLocalXRotation, engine::Vectors::right) *
        engine::Vectors::back;
    currentVisualSteerAngle =
        Mathf::Lerp(currentVisualSteerAngle, SteerWheelMaxAngle * 4.0f * steerMapped,
                    Mathf::Clamp01(engine::Time::deltaTime() * TimeVolante));
    // The tilt is applied first and the spin after it; swapped, the spin axis would be tilted as
    // well.
    SteerWheel->SetLocalRotation(engine::AngleAxis(currentVisualSteerAngle, spinAxis) * tilt);
}

// ---- engine start and stop ------------------------------------------------

void CarController::StartEngine() {
    if (startEngineCoroutine_.IsRunning()) {
        return;
    }
    startEngineCoroutine_ = StartSequence(StartEngineSequence());
}

engine::Sequence CarController::StartEngineSequence() {
    OnStartEngineAction.Invoke(StartEngineDellay);
    engineRPM_ = 0.0f;
    float elapsed = 0.0f;
    // The revs rise with the square of the progress: halfway through, 700 rpm idle gives 175. A
    // zero delay skips the loop, and with it the division, and goes straight to idle.
    while (elapsed < StartEngineDellay) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float progress = elapsed / StartEngineDellay;
        engineRPM_ = Engine.MinRPM * std::min(progress * progress, 1.0f);
    }
    // Set only at the end, so until then FixedUpdate takes the engine-off path, which leaves the
    // revs to this sequence.
    engineIsOn_ = true;
    engineRPM_ = Engine.MinRPM;
}

void CarController::StopEngine() {
    engineIsOn_ = false;
    engineRPM_ = 0.0f;
    OnStopEngineAction.Invoke();
}

void CarController::PlayBackfireWithProbability() {
    PlayBackfireWithProbability(Engine.ProbabilityBackfire);
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= engine::Random::value()) {
        BackFireAction.Invoke();
    }
}

// ---- reset and trailer -----------------------------------------------------

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    engineRPM_ = Engine.MinRPM;
    // Goes through SetCurrentGear so that listeners learn of the return to neutral.
    SetCurrentGear(0);
}

void CarController::TryConnectDisconnectTrailer() {
    // A coupled trailer is released before a near one is considered, so one request never does
    // both. With neither, it returns without raising the event.
    if (ITrailer* coupled = ConnectedTrailer()) {
        coupled->ConnectVehicle(nullptr);
        connectedTrailer_.Reset();
    } else if (ITrailer* inReach = NearestTrailer()) {
        inReach->ConnectVehicle(this);
        connectedTrailer_ = nearestTrailer_;
    } else {
        return;
    }
    OnConnectTrailer.Invoke();
}

void CarController::OnTriggerEnter(engine::Collider& other) {
    VehicleController::OnTriggerEnter(other);
    engine::Rigidbody* body = other.attachedRigidbody();
    if (body == nullptr ||
        !MaskExtentions::LayerInMask(TrailerConnectorMask, other.gameObject()->layer())) {
        return;
    }
    // The connector collider only marks the spot; the trailer itself is looked up on the body it
    // belongs to.
    auto* trailer = dynamic_cast<engine::Component*>(body->GetComponent<ITrailer>());
    if (trailer != nullptr) {
        nearestTrailer_ = trailer;
        canConnectTrailer_ = true;
    }
}

void CarController::OnTriggerExit(engine::Collider& other) {
    VehicleController::OnTriggerExit(other);
    // While coupled, leaving a connector must not clear the nearest trailer, so such exits are
    // ignored.
    if (connectedTrailer_) {
        return;
    }
    engine::Rigidbody* body = other.attachedRigidbody();
    if (body != nullptr &&
        MaskExtentions::LayerInMask(TrailerConnectorMask, other.gameObject()->layer())) {
        nearestTrailer_.Reset();
        canConnectTrailer_ = false;
    }
}

}  // namespace game
