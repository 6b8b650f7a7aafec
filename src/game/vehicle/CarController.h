/*
 * Keeps the state of one driven car and declares the steps that turn pedal and steering input into
 * wheel torque, braking and steering angles. Tuning values and part of the running state are
 * public fields, while engine speed, gear, turbo, boost and ABS state are private and read through
 * getters. Awake, FixedUpdate and the trigger callbacks are the engine's entry points; the work
 * itself is split into private steps for engine, transmission, brakes, steering and the
 * steering-wheel model. The control source and the trailers are separate objects that can vanish,
 * so each is stored with a means to notice that.
 */
#pragma once

#include "game/vehicle/EngineConfig.h"
#include "game/vehicle/ICarControl.h"
#include "game/vehicle/ITrailer.h"
#include "game/vehicle/SteerConfig.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// The drivetrain of every engine-driven vehicle: engine speed with rev
// limiter, turbo and boost; gearbox with automatic shifting and reverse;
// brakes with ABS and hand brake; traction control; steering with speed
// limit and drift help; the engine start; the steering-wheel model; trailer
// coupling. Its inputs come from one control source.
class CarController : public VehicleController {
public:
    float forceMultiplier = 0.0f;
    float HipsForceMultiplier = 0.0f;
    float Hips = 0.0f;
    float transitionSpeed = 5.0f;
    float distanceToGround = -1.0f;
    // One bit per layer, not a layer number: layer 3 is the value 8, and the default 0 matches no
    // layer.
    int32_t TrailerConnectorMask = 0;
    engine::Ref<engine::Transform> TrailerConnectorPosition;
    float SteerWheelMaxAngle = 0.0f;
    engine::Ref<engine::Transform> SteerWheel;
    float SteerWheelStartXAngle = 0.0f;
    float currentVisualSteerAngle = 0.0f;
    float TimeVolante = 10.0f;
    float steerMapped = 0.0f;
    float ManipulatedLocalXRotation = 45.0f;
    float MaxMotorTorques = 0.0f;
    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;
    // Its MaxMotorTorque is the whole engine's, unlike the field of the same name below: the
    // default 150 shared by two drive wheels is 75 each.
    EngineConfig Engine;
    SteerConfig Steer;
    // Per drive wheel: the engine's torque shared out.
    float MaxMotorTorque = 0.0f;
    // Running state rather than tuning, yet public, so code outside the class can change it
    // between steps.
    float CutOffTimer = 0.0f;
    bool InCutOff = false;
    float PrevSteerAngle = 0.0f;
    float CurrentSteerAngle = 0.0f;
    float WheelMaxSteerAngle = 0.0f;
    float ChangeGearTimer = 0.0f;
    float NewCurrentAcceleratio = 0.0f;

    engine::Event<> OnConnectTrailer;
    engine::Event<float> OnStartEngineAction;
    engine::Event<> OnStopEngineAction;
    engine::Event<> BackFireAction;
    // A listener that subscribes late hears nothing until the gear next differs, so it must read
    // CurrentGear first.
    engine::Event<int> OnChangeGearAction;

    // The control source; when it is a scene component it reads as null once destroyed.
    ICarControl* CarControl() const;
    void SetCarControl(ICarControl* control);

    bool EngineIsOn() const { return engineIsOn_; }
    float EngineRPM() const { return engineRPM_; }
    float TargetRPM() const { return targetRPM_; }
    float EngineLoad() const { return engineLoad_; }
    float CurrentAcceleration() const { return currentAcceleration_; }
    float CurrentBrake() const { return currentBrake_; }
    float CurrentTurbo() const { return currentTurbo_; }
    float BoostAmount() const { return boostAmount_; }
    bool InBoost() const { return inBoost_; }
    float TCSMultiplayer() const { return tcsMultiplayer_; }
    bool ABSIsActive() const { return absIsActive_; }
    bool CanConnectTrailer() const { return canConnectTrailer_; }
    ITrailer* ConnectedTrailer() const;
    ITrailer* NearestTrailer() const;
    // This getter and the two wheel getters return the controller's own vectors by reference; a
    // caller that keeps one sees later changes and must not use it after the controller is gone.
    const std::vector<float>& AllGearsRatio() const { return allGearsRatio_; }
    const std::vector<engine::Ref<Wheel>>& DriveWheels() const { return driveWheels_; }
    const std::vector<engine::Ref<Wheel>>& SteeringWheels() const { return steeringWheels_; }

    int CurrentGear() const { return currentGear_; }
    // A different gear is stored and announced.
    void SetCurrentGear(int gear);
    // Shifts the gear to a zero-based index: gear -1 gives 0, gear 0 gives 1 and gear 1 gives 2. A
    // gear below -1 would give a negative index.
    int CurrentGearIndex() const { return currentGear_ + 1; }
    // The timer doubles as the state flag, so a shift ends exactly when it reaches zero or less.
    bool InChangeGear() const { return ChangeGearTimer > 0.0f; }
    bool InHandBrake() const;
    float HorizontalControl() const;
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    // The engine's torque factor now: torque curve, turbo, boost, traction
    // control and speed limit together.
    float CurrentMotorTorque() const;
    // 1 without a speed limit; fades from 1 at half the limit to 0 at it.
    float SpeedLimitFactor() const;

    void NextGear();
    void PrevGear();
    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability();
    void PlayBackfireWithProbability(float probability);
    // One call serves both coupling and uncoupling; a subclass may replace it.
    virtual void TryConnectDisconnectTrailer();
    void ResetVehicle() override;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Separate from the raw inputs because the control source has a single BrakeReverse value for
    // two actions, so its meaning depends on the driving state.
    struct Pedals {
        float throttle = 0.0f;
        float brake = 0.0f;
    };

    void SetUpTransmission();
    void SetUpEngine();
    void SetUpSteering();

    void UpdateEngine();
    void UpdateEngineOff();
    Pedals ReadPedals() const;
    void UpdateTractionControl();
    void UpdateCutOff();
    float DriveWheelsRpm() const;
    void UpdateEngineSpeed(float wheelsRpm);
    void UpdateTurbo();
    void UpdateBoost();
    float CurrentGearRatio() const;

    void UpdateTransmission();
    void ApplyDriveTorque();
    void UpdateAutomaticGearbox();
    bool ShouldUpshift() const;
    bool ShouldDownshift() const;
    void SelectGearFromStandstill();

    void UpdateBrakes();
    // Not const, unlike the pure queries here: it may change both the wheel and the controller.
    float BrakeInputFor(Wheel& wheel);

    void UpdateSteering();
    bool DriftHelpActive() const;
    bool AnySteeringWheelGrounded() const;
    float YawRate() const;
    void SetYawRate(float yawRate);
    void ApplyYawHelp();
    void ApplyTurnOnTheSpot();
    float SteerCorrection() const;
    bool MovingForwards() const;

    void UpdateSteerWheelModel();
    // A sequence rather than a plain function, so the start can stretch over several frames and
    // EngineIsOn may still be false after StartEngine returns.
    engine::Sequence StartEngineSequence();

    ICarControl* carControl_ = nullptr;
    // ICarControl is a plain interface without engine lifetime tracking, so the pointer alone
    // cannot show that its owner was destroyed. Replace the two members together.
    std::shared_ptr<engine::Lifeline> carControlLifeline_;
    bool engineIsOn_ = false;
    float engineRPM_ = 0.0f;
    float targetRPM_ = 0.0f;
    float engineLoad_ = 0.0f;
    float currentAcceleration_ = 0.0f;
    float currentBrake_ = 0.0f;
    float currentTurbo_ = 0.0f;
    float boostAmount_ = 0.0f;
    bool inBoost_ = false;
    // Starts at 1 because it is a factor; 0 would cancel the torque it scales.
    float tcsMultiplayer_ = 1.0f;
    bool absIsActive_ = false;
    float steerAngle_ = 0.0f;
    int currentGear_ = 0;
    engine::SequenceHandle startEngineCoroutine_;
    bool canConnectTrailer_ = false;
    // Stored as components because ITrailer itself is no engine object that a Ref could follow;
    // the getters hand them out as ITrailer.
    engine::Ref<engine::Component> connectedTrailer_;
    engine::Ref<engine::Component> nearestTrailer_;
    std::vector<float> allGearsRatio_;
    std::vector<engine::Ref<Wheel>> driveWheels_;
    std::vector<engine::Ref<Wheel>> steeringWheels_;
};

}  // namespace game
