#pragma once

#include "game/vehicle/BikeConfig.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/wheelie/WheelieComFactors.h"
#include "game/vehicle/wheelie/WheelieStepInputs.h"
#include "game/vehicle/wheelie/WheelieWork.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/WheelHit.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace game {

// The motorcycle (and bicycle): the drivetrain of a car plus what keeps a
// two-wheeler upright and alive. Wheels[0] is the front wheel, Wheels[1] the rear.
// - It leans the body towards the lean law's target roll each physics step.
// - It yaws the body by the rider's steering while the front wheel is in the air.
// - It crawls backwards in reverse gear, as fast as the brake pedal asks.
// - It throws the rider on a hard landing, a fall or a loop-over, and puts the
//   motorcycle back on its wheels afterwards.
// - It runs the wheelie inside its physics step and poses the wheelie's models.
// - It moves the model's handlebar, front fork and swing arm each frame.
// - It plays the front spring's sound and the footpeg's scrape.
class BikeController : public CarController {
public:
    // Lean beyond this (degrees) at low speed (m/s) is a fall.
    static constexpr float kFallRoll = 40.0f;
    static constexpr float kFallSpeed = 5.0f;
    // A landing is judged only this close to the ground (m).
    static constexpr float kCrashHeight = 1.0f;
    // Seconds on the ground before a hard hit counts, and in the air before that is forgotten.
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kAirborneSeconds = 0.3f;
    // Degrees past the scrape start that throw the rider.
    static constexpr float kLoopOverAngle = 14.0f;
    // Impulse (N·s) that pushes the front down.
    static constexpr float kPushFrontDownImpulse = 15.0f;

    // Tuning and the model's parts: set by the template.
    BikeConfig Bike;
    engine::Ref<engine::Transform> Handlebar;
    engine::Ref<engine::Transform> FrontFork;
    engine::Ref<engine::Transform> RearFork;
    engine::Ref<engine::Transform> FrontComPosition;
    engine::Ref<engine::Transform> RearComPosition;
    // The body's collider, switched off while the front is up.
    engine::Ref<engine::BoxCollider> BoxCollider;
    // Raised when the rider is thrown.
    engine::Event<> OnCrashAction;

    // State of the physics step that others read or set.
    // Local velocity (m/s) at the last step, for the crash test's change of velocity.
    engine::Vector3 PrevVelocity{0.0f};
    // Yaw rate (rad/s) the rider's steering adds while in the air.
    float AdditionalYawAngular = 0.0f;
    // The push-front-down key is held.
    bool KZ = false;
    // The motorcycle has been on the ground long enough for a hard hit to count.
    bool Impact = false;

    Wheel* FrontWheel() const;
    Wheel* RearWheel() const;
    // Whether this step's state throws the rider, given the squared change of
    // local velocity over the step.
    bool ShouldCrash(float sqrVelocityChange) const;

    void ResetVehicle() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    WheelieComFactors MeasureComFactors() const;
    float RearGrip() const;
    void RunWheelieStep();
    WheelieStepInputs WheelieInputs(const WheelieComFactors& com) const;
    FrontGroundRay CastUnderFront();
    void PoseWheelieModels();

    engine::Vector3 LocalVelocity() const;
    void MeasureGroundDistance();
    void UpdateTailScrape();
    void EndTailScrape();
    void UpdateLandingTimers(float dt);
    bool CrashTest(engine::Vector3 previous, engine::Vector3 current);
    void UpdateImpactIndicator(float sqrVelocityChange, float dt);
    void Crash();
    void RecoverFromCrash(float dt);
    float LeanRelativeToGround() const;
    void UpdateAirYaw();
    void ReverseCrawl(float dt);
    void ApplyLeanLaw(float lean);
    void PushFrontDown();
    void PlaceComAtMarker();

    void ReadWheelieKey();
    void UpdateHandlebar(float dt);
    void UpdateFrontFork();
    void UpdateSpringSound();
    void UpdateFootpegScrape();
    void UpdateSwingArm();
    void CreateRearForkParent();
    void StopFootpegScrape();

    // Captured before the first frame.
    engine::Quaternion HandlebarAwakeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 FrontForkAwakePosition{0.0f};
    engine::Quaternion RearForkAwakeLockRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Pivot the swing arm turns about, made at start.
    engine::Ref<engine::Transform> RearForkParent;
    // z (m) of the centre-of-mass marker's local position.
    float StartCom = 0.0f;
    // The steering lock (degrees) the handlebar may reach.
    float MaxSteer = 0.0f;
    // WheeliHit's local position (m).
    engine::Vector3 LocalPosition{0.0f};

    // Runtime state of the physics step and the frame.
    // Pitch rate (rad/s) added to the body; nothing sets it.
    float AdditionalPitchAngular = 0.0f;
    // Roll (degrees, -180..180) of the body.
    float currentZRotation = 0.0f;
    // The wheelie's working values: start force, return ramp, hold delay, brake factor.
    WheelieWork Work;
    engine::WheelHit rearHit;
    // Landing timers (s): on the ground before a hard hit counts, in the air since.
    bool counting = false;
    float timer = 0.0f;
    float ungroundTimer = 0.0f;
    bool ungroundCounting = false;
    // How much the fork follows the front suspension, 0..1 (0 in a full wheelie).
    float frontForkInfluence = 1.0f;
    // The spring sound is armed for the front's next landing.
    bool Mola = false;
    bool pressingWheelieKey_ = false;
};

}  // namespace game
