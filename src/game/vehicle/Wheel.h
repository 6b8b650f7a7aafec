#pragma once

#include "game/vehicle/GroundConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/WheelHit.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Transform;
class WheelCollider;
}  // namespace engine

namespace game {

class VehicleController;

// One wheel of a vehicle over the engine's wheel collider: measures slip,
// suspension travel, contact and surface each physics step, ramps the brake
// the drivetrain asks for, and moves the visible wheel each frame.
class Wheel : public engine::Behaviour {
public:
    static constexpr float TemperatureChangeSpeed = 0.1f;

    float SteerPercent = 0.0f;
    bool DriveWheel = false;
    float MaxBrakeTorque = 0.0f;
    bool HandBrakeWheel = false;
    engine::Ref<engine::Transform> WheelView;
    engine::Ref<engine::Transform> WheelHub;
    float MaxVisualDamageAngle = 5.0f;
    engine::Ref<Wheel> AntiRollWheel;
    float MaxSuspensionWheelAngle = 0.0f;
    bool DependentSuspension = false;
    bool StopEmitFX = false;
    // Lerp rate (per second) of the applied brake towards the request.
    float BrakeSpeed = 2.0f;
    // Written by the drivetrain every physics step.
    float CurrentBrakeTorque = 0.0f;
    float WheelieMap = 1.0f;
    float brakeKZ = 0.0f;

    // Measured state.
    float CurrentForwardSlip = 0.0f;
    float CurrentSidewaysSlip = 0.0f;
    float SlipNormalized = 0.0f;
    float ForwardSlipNormalized = 0.0f;
    float SidewaysSlipNormalized = 0.0f;
    float SuspensionPos = 0.0f;
    float PrevSuspensionPos = 0.0f;
    float SuspensionPosDiff = 0.0f;
    float WheelTemperature = 0.0f;
    engine::Vector3 HitPoint{0.0f};
    float CurrentRotateAngle = 0.0f;
    float GroundStiffness = 0.0f;

    engine::WheelCollider* WheelCollider() const { return collider_.get(); }
    VehicleController* Vehicle() const { return vehicle_.get(); }
    engine::Vector3 Position() const { return position_; }
    engine::Quaternion Rotation() const { return rotation_; }
    // The collider's wheel centre in this object's local space.
    engine::Vector3 LocalPosition() const { return localPosition_; }
    engine::Vector3 LocalPositionOnAwake() const { return localPositionOnAwake_; }
    const std::vector<engine::Ref<engine::Transform>>& ViewChilds() const { return viewChilds_; }
    engine::Transform* InitialParent() const { return initialParent_.get(); }
    const engine::WheelHit& GetHit() const { return hit_; }

    const std::shared_ptr<const GroundConfig>& CurrentGroundConfig() const { return groundConfig_; }
    // A different config also brings its stiffness, which scales the tyre's grip.
    void SetCurrentGroundConfig(std::shared_ptr<const GroundConfig> config);

    float RPM() const;
    bool IsGrounded() const;
    float Radius() const;
    bool IsSteeringWheel() const;
    float CurrentMaxSlip() const;
    bool HasForwardSlip() const;
    bool HasSideSlip() const;

    // Only a drive wheel takes engine torque, unless forced.
    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    // Only a steering wheel steers, by its share.
    void SetSteerAngle(float steerAngle);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    // The visible wheel's pose for this frame.
    virtual void UpdateView();
    void ReadPose();
    void SpinView();

private:
    void MeasureContact();
    void ClearContact();
    void MeasureSurface();
    void MeasureSuspension();
    float SuspensionPosition() const;
    void UpdateTemperature(float target);
    void ApplyBrake();
    float CamberAngle() const;
    void OnVehicleReset();
    void ApplyGroundStiffness();

    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::WheelCollider> collider_;
    engine::Ref<engine::Transform> initialParent_;
    std::vector<engine::Ref<engine::Transform>> viewChilds_;
    std::map<const engine::Transform*, engine::Quaternion> initialChildRotations_;
    std::shared_ptr<const GroundConfig> groundConfig_;
    engine::WheelHit hit_;
    engine::Vector3 position_{0.0f};
    engine::Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 localPosition_{0.0f};
    engine::Vector3 localPositionOnAwake_{0.0f};
    engine::EventHandle resetHandle_;
    // The tyre's own grip, before the surface scales it.
    float forwardStiffness_ = 1.0f;
    float sidewaysStiffness_ = 1.0f;
};

}  // namespace game
