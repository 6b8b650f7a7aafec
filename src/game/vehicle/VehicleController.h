#pragma once

#include "game/vehicle/GearboxConfig.h"
#include "game/vehicle/VehicleRecovery.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collision;
class RaycastHit;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Wheel;

// The base of every drivable vehicle: its body, wheels and size, and what it
// measures each physics step (speed, drift angle, ground contact). Cameras,
// sound, lights, dashboards and AI read a vehicle through this class.
class VehicleController : public engine::Behaviour {
public:
    // Seconds a visibility answer is kept: sound, effects and cameras ask every frame.
    static constexpr float kVisibilityCheckInterval = 0.5f;
    // How far a reset lifts the vehicle, in metres.
    static constexpr float kResetLift = 2.0f;
    // How far a reset looks down for solid ground to stand the vehicle on (m).
    static constexpr float kGroundSearchDistance = 100.0f;

    bool BoolUpPerson = false;
    bool RP = false;
    std::vector<engine::Vector3> UpPerson;
    WheelieSetup Wheelie;
    float MaxSqrGForceForCrash = 0.0f;
    int Impacto = 0;
    float TimeImpacto = 0.0f;
    bool TiroCorte = false;
    float TimeTiroCorte = 0.0f;
    int currentGear = 0;
    GearboxConfig Gearbox;
    bool ShowBoundsGizmo = false;
    std::string VehicleName;
    std::vector<engine::Ref<Wheel>> Wheels;
    engine::Ref<engine::Transform> COM;
    std::vector<engine::Ref<engine::MeshRenderer>> BaseViews;
    engine::Ref<engine::Transform> FirstPersonCameraPos;
    engine::Ref<engine::Transform> FirstPersonCameraPosTwo;
    float Cam01 = 0.0f;
    float Cam002 = -2.5f;
    bool Corte = false;
    bool Tiro = false;

    engine::Event<VehicleController&, const engine::Collision&> CollisionAction;
    engine::Event<VehicleController&, const engine::Collision&> CollisionStayAction;
    engine::Event<> BeforeResetVehicleAction;
    engine::Event<> AfterResetVehicleAction;

    engine::Rigidbody* RB() const { return rb_.get(); }
    const engine::Bounds& Bounds() const { return bounds_; }
    float Size() const { return size_; }
    bool BlockControl() const { return blockControl_; }
    void SetBlockControl(bool block) { blockControl_ = block; }
    bool IsPlayerVehicle() const { return isPlayerVehicle_; }
    void SetIsPlayerVehicle(bool player) { isPlayerVehicle_ = player; }
    bool IsLocalVehicle() const { return isLocalVehicle_; }
    void SetIsLocalVehicle(bool local) { isLocalVehicle_ = local; }
    bool VehicleIsGrounded() const { return vehicleIsGrounded_; }
    // Metres per second.
    float CurrentSpeed() const { return currentSpeed_; }
    // Degrees between the forward axis and the horizontal velocity; positive
    // when the vehicle moves to its right.
    float VelocityAngle() const { return velocityAngle_; }
    float PrevVelocityAngle() const { return prevVelocityAngle_; }

    // 0 below 1 m/s, 1 moving forwards, -1 moving backwards.
    int VehicleDirection() const;
    // Speed in the game's unit: km/h or mph.
    float SpeedInHour() const;
    // The speed along the vehicle's own floor in the player's unit, as a speedometer shows
    // it: a vehicle dropped after a reset reads how fast it rolls, not how fast it falls.
    float GroundSpeedInHour() const;
    // Whether any camera saw the vehicle's base renderers; asked at most every
    // half second, the cached answer in between.
    bool VehicleIsVisible();
    // The nearest hit of a ray that is not a part of this vehicle (its own
    // colliders lie under its wheels and front).
    bool RaycastPastSelf(engine::Vector3 origin, engine::Vector3 direction, float maxDistance,
                         engine::RaycastHit& hit) const;

    // Stands the vehicle upright 2 m above where it is, with its heading; a
    // vehicle with no solid ground below it is restored instead.
    virtual void ResetVehicle();
    // The same reset, standing at the given place instead of where the vehicle is.
    void ResetVehicleAt(VehiclePlace place);
    // A reset at the place the vehicle last stood safely on its wheels (else
    // the nearest "Respawn" point, else where it started). A vehicle that
    // leaves the world (WorldLimits) is restored by itself.
    virtual void RestoreVehicle();
    const VehicleRecovery& Recovery() const { return recovery_; }

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    void MeasureBounds();
    void MeasureMotion();
    void TrackRecovery(float dt);
    bool AllWheelsGrounded() const;
    bool SolidGroundBelow() const;
    void StandUpright(engine::Vector3 position, float heading);
    bool AnyWheelGrounded() const;
    bool AnyBaseViewVisible() const;

    engine::Ref<engine::Rigidbody> rb_;
    engine::Bounds bounds_;
    float size_ = 0.0f;
    bool blockControl_ = false;
    bool isPlayerVehicle_ = false;
    bool isLocalVehicle_ = true;
    bool vehicleIsGrounded_ = false;
    float currentSpeed_ = 0.0f;
    float groundSpeed_ = 0.0f;
    float velocityAngle_ = 0.0f;
    float prevVelocityAngle_ = 0.0f;
    float lastCheckVisibleTime_ = 0.0f;
    bool visibilityChecked_ = false;
    bool vehicleIsVisible_ = false;
    VehicleRecovery recovery_;
    std::optional<VehiclePlace> putBackAt_;
};

}  // namespace game
