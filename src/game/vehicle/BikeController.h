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
// two-wheeler upright and alive: the lean law, yaw in the air, a reverse
// crawl, crash detection and recovery, the moving parts of the model, the
// spring and footpeg sounds, and the wheelie, run inside its physics step.
// Wheels[0] is the front wheel, Wheels[1] the rear.
class BikeController : public CarController {
public:
    // Lean beyond this at low speed is a fall.
    static constexpr float kFallRoll = 40.0f;
    static constexpr float kFallSpeed = 5.0f;
    // A landing is judged only this close to the ground (m).
    static constexpr float kCrashHeight = 1.0f;
    // Seconds on the ground before a hard hit counts, and in the air before that is forgotten.
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kAirborneSeconds = 0.3f;
    // Degrees past the scrape start that throw the rider.
    static constexpr float kLoopOverAngle = 14.0f;
    static constexpr float kPushFrontDownImpulse = 15.0f;

    BikeConfig Bike;
    engine::Ref<engine::Transform> Handlebar;
    engine::Ref<engine::Transform> FrontFork;
    engine::Ref<engine::Transform> RearForkParent;
    engine::Ref<engine::Transform> RearFork;
    engine::Ref<engine::Transform> FrontComPosition;
    engine::Ref<engine::Transform> RearComPosition;
    engine::Event<> OnCrashAction;
    engine::Quaternion HandlebarAwakeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 FrontForkAwakePosition{0.0f};
    engine::Quaternion RearForkAwakeLockRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 PrevVelocity{0.0f};
    float StartCom = 0.0f;
    float TwoCom = 0.0f;
    float AdditionalPitchAngular = 0.0f;
    float AdditionalYawAngular = 0.0f;
    float MaxSteer = 0.0f;
    float maxSuspensionDistance = 1.0f;
    engine::Ref<engine::BoxCollider> BoxCollider;
    engine::Vector3 LocalPosition{0.0f};
    float currentZRotation = 0.0f;
    // The wheelie's working values: start force, return ramp, hold delay, brake factor.
    WheelieWork Work;
    engine::WheelHit rearHit;
    bool KZ = false;
    bool Impact = false;
    bool counting = false;
    float timer = 0.0f;
    float ungroundTimer = 0.0f;
    bool ungroundCounting = false;
    float frontForkInfluence = 1.0f;
    bool Mola = false;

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

    bool pressingWheelieKey_ = false;
};

}  // namespace game
