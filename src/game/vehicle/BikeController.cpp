/*
 * Runs a two-wheeler on top of CarController: wheelies, lean, crashes and the posing of its moving
 * parts. Each physics step works out the wheelie first, because the later stages read it, then
 * measures the ground distance, tests for a crash and steers the lean. A crash sets
 * Wheelie.InCrash, which sends the following steps to RecoverFromCrash until ResetVehicle clears
 * it. Update reads the keys and switches the body collider, and LateUpdate poses handlebar, forks
 * and swing arm from the results.
 */
#include "game/vehicle/BikeController.h"

#include "game/vehicle/Rabeta.h"
#include "game/vehicle/Wheel.h"
#include "game/vehicle/wheelie/WheelieGrip.h"
#include "game/vehicle/wheelie/WheelieScrape.h"
#include "game/vehicle/wheelie/WheelieStep.h"
#include "game/vehicle/wheelie/WheelieVisuals.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kBodyColliderMaxMap = 0.2f;
constexpr float kCrawlAcceleration = 5.0f;
constexpr float kStandingWheelRpm = 0.01f;
constexpr float kHoldReleaseAngle = 9.0f;
constexpr float kForkFullWheelie = 15.0f;
constexpr float kSpringArmInfluence = 0.8f;
constexpr float kFootpegMaxMap = 0.02f;
constexpr float kFootpegMinSpeed = 5.0f;
constexpr float kCounterSteerMap = 0.2f;
constexpr float kCounterSteerKmh = 5.0f;
constexpr float kRecoveryRate = 5.0f;
constexpr float kUprightTorque = 300.0f;
constexpr float kMaxRecoverySpin = 7.0f;
// Compared with the cosine of the tilt from upright: -0.2 is a tilt of about 101.5 degrees, a
// little past lying flat on its side.
constexpr float kUpturned = -0.2f;
constexpr float kStoppedSpeed = 0.01f;
constexpr float kRecoveryBrake = 1.2f;
constexpr float kSmallImpact = 10.0f;
constexpr float kImpactSeconds = 0.3f;

float WrapAngle(float degrees) {
    return Mathf::DeltaAngle(0.0f, degrees);
}

void StopIfPlaying(engine::AudioSource* sound, engine::ParticleSystem* particles) {
    if (sound && sound->isPlaying()) {
        sound->Stop();
    }
    if (particles && particles->isPlaying()) {
        particles->Stop();
    }
}

}  // namespace

Wheel* BikeController::FrontWheel() const {
    return !Wheels.empty() ? Wheels[0].get() : nullptr;
}

Wheel* BikeController::RearWheel() const {
    return Wheels.size() > 1 ? Wheels[1].get() : nullptr;
}

// ---- creation --------------------------------------------------------------

void BikeController::Awake() {
    CarController::Awake();
    CreateRearForkParent();
    if (Handlebar) {
        HandlebarAwakeRotation = Handlebar->localRotation();
    }
    if (FrontFork) {
        FrontForkAwakePosition = FrontFork->localPosition();
    }
    if (RearFork && RearWheel()) {
        const Vector3 toWheel =
            RearFork->InverseTransformPoint(RearWheel()->transform().position());
        const Vector3 e = engine::EulerAngles(engine::LookRotation(-toWheel, engine::Vectors::up));
        // The pitch is stored negated so that the product in UpdateSwingArm takes the rest pitch
        // out again: with no yaw or roll and a fork unrotated in its pivot, 10 degrees at rest
        // cancel against -10.
        RearForkAwakeLockRotation = engine::Euler(-e.x, e.y, e.z);
    }
}

// Puts an unrotated pivot between the fork and its old parent. UpdateSwingArm measures the wheel
// in the pivot's frame, which stays put while the fork turns; in the fork's own frame each pose
// would alter the next measurement. A pivot that is already set is kept.
void BikeController::CreateRearForkParent() {
    if (RearForkParent || !RearFork) {
        return;
    }
    engine::GameObject* pivot = engine::GameObject::Create(RearFork->name() + "_Parent");
    pivot->transform().SetParent(RearFork->parent(), false);
    pivot->transform().SetLocalPosition(RearFork->localPosition());
    pivot->transform().SetLocalRotation(engine::Quaternions::identity);
    RearFork->SetParent(&pivot->transform(), true);
    RearForkParent = &pivot->transform();
}

void BikeController::Start() {
    CarController::Start();
    if (COM) {
        StartCom = COM->localPosition().z;
    }
    if (!BoxCollider) {
        BoxCollider = GetComponent<engine::BoxCollider>();
    }
    // The body collider is switched off in a wheelie; the body must keep the
    // inertia it has with it, or it would spin on its wheels alone.
    if (RB()) {
        RB()->SetInertiaTensor(RB()->inertiaTensor());
    }
    Work.xMax = Wheelie.StartMultiplication * 1.5f;
    Work.StartMultiplication = Work.xMax;
    MaxSqrGForceForCrash = Bike.MaxSqrGForceForCrash;
    // With zero here ApplyLeanLaw holds both wheels at local x = 0, whatever the lean.
    Bike.WheelOffsetInMaxRoll = 0.0f;
    Bike.MaxHeightDiffWheelsForChangeCom = 100.0f;
    // Keeps the configured lock for UpdateHandlebar to clamp against, because RunWheelieStep goes
    // on changing Steer.MaxSteerAngle.
    MaxSteer = Steer.MaxSteerAngle;
    if (Wheelie.WheeliHit) {
        LocalPosition = Wheelie.WheeliHit->localPosition();
    }
    Wheelie.RealDistance = Wheelie.Distance;
    // The wheelie lifts the front wheel's model by its parent, never the collider.
    Wheel* front = FrontWheel();
    if (front && front->WheelView) {
        Wheelie.WheelView = front->WheelView->parent();
    }
    Wheelie.Angulo = Steer.MaxSteerAngle;
    // Scales the setting in place, so Start must run once per set of settings: a second pass would
    // turn 0.6 of the value into 0.36.
    Wheelie.UpSuspension *= 0.6f;
}

// ---- reset -----------------------------------------------------------------

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    Wheelie.InCrash = false;
    SetBlockControl(false);
    // Without this, a bike put back at rest from 20 m/s would show a squared change of 400 in the
    // next step, over the default crash limit of 100.
    PrevVelocity = engine::Vectors::zero;
}

// ---- each physics step -----------------------------------------------------

void BikeController::FixedUpdate() {
    CarController::FixedUpdate();
    const float dt = engine::Time::deltaTime();
    RunWheelieStep();
    const Vector3 current = LocalVelocity();
    const Vector3 previous = PrevVelocity;
    PrevVelocity = current;
    MeasureGroundDistance();
    if (Wheelie.InCrash) {
        RecoverFromCrash(dt);
        return;
    }
    UpdateTailScrape();
    if (RB()) {
        // Riding uses the centre placed by PlaceComAtMarker, while RecoverFromCrash can leave the
        // automatic one switched on.
        RB()->SetAutomaticCenterOfMass(false);
    }
    currentZRotation = WrapAngle(transform().eulerAngles().z);
    UpdateLandingTimers(dt);
    // Ends the step at once, or the lean law would overwrite the spin of the bike that has just
    // gone down.
    if (CrashTest(previous, current)) {
        return;
    }
    const float lean = LeanRelativeToGround();
    // Positive steering leans to negative roll: at 15 m/s the default curve gives 32, so an input
    // of 1 aims at -32 degrees.
    Wheelie.targetRoll = -(HorizontalControl() * Bike.SpeedRollAngle.Evaluate(CurrentSpeed()));
    UpdateAirYaw();
    ReverseCrawl(dt);
    ApplyLeanLaw(lean);
    // Maps roll to 0..1: upright gives 0.5, about -27 degrees or beyond gives 1, and about 27 or
    // beyond gives 0.
    Wheelie.ValueCurve = Mathf::Clamp01((currentZRotation * 1.3f - 35.0f) / -70.0f);
    PushFrontDown();
}

// Taken in the body's frame so that a bike turning along with its path shows no change between
// steps, while a blow that stops it does. Zero without a rigidbody.
Vector3 BikeController::LocalVelocity() const {
    return RB() ? transform().InverseTransformDirection(RB()->velocity()) : engine::Vectors::zero;
}

// ---- wheelie ---------------------------------------------------------------

WheelieComFactors BikeController::MeasureComFactors() const {
    if (!FrontComPosition || !RearComPosition || !COM) {
        return {};
    }
    const engine::Transform& body = transform();
    return WheelieComFactors::Measure(body.InverseTransformPoint(FrontComPosition->position()),
                                      body.InverseTransformPoint(RearComPosition->position()),
                                      body.InverseTransformPoint(COM->position()));
}

float BikeController::RearGrip() const {
    Wheel* rear = RearWheel();
    RearWheelContact contact;
    engine::WheelCollider* collider = rear ? rear->WheelCollider() : nullptr;
    if (!collider) {
        contact.hasCollider = false;
        return WheelieGrip::Factor(contact, CurrentSpeed(), engine::Time::time());
    }
    contact.grounded = rear->IsGrounded();
    contact.forwardSlip = rear->GetHit().forwardSlip;
    contact.sidewaysSlip = rear->GetHit().sidewaysSlip;
    contact.suspensionDistance = collider->suspensionDistance();
    contact.radius = collider->radius();
    contact.contactLocalY = rear->transform().InverseTransformPoint(rear->GetHit().point).y;
    contact.rpm = rear->RPM();
    return WheelieGrip::Factor(contact, CurrentSpeed(), engine::Time::time());
}

WheelieStepInputs BikeController::WheelieInputs(const WheelieComFactors& com) const {
    WheelieStepInputs in;
    in.dt = engine::Time::deltaTime();
    in.speed = CurrentSpeed();
    in.engineOn = EngineIsOn();
    in.currentGear = CurrentGear();
    in.forceMultiplier = forceMultiplier;
    in.grip = RearGrip();
    in.hC = com.hC;
    in.lC = com.lC;
    in.brakeKey = IsPlayerVehicle() && engine::Input::GetButton("BrakeReverse");
    in.steerAngle = CurrentSteerAngle;
    in.inCutOff = InCutOff;
    return in;
}

// Runs the wheelie in two halves around the ray under the front wheel. Begin returns the steering
// lock, the wheels get the WheelieMap, and Finish takes the ray's result. The models are posed
// last, from the finished values.
void BikeController::RunWheelieStep() {
    if (Wheel* rear = RearWheel()) {
        rearHit = rear->GetHit();
    }
    const WheelieComFactors com = MeasureComFactors();
    const WheelieStepInputs in = WheelieInputs(com);
    const float steerLock = WheelieStep::Begin(Wheelie, Work, in);
    for (const auto& wheel : Wheels) {
        if (wheel) {
            wheel->WheelieMap = Work.WheelieMap;
        }
    }
    // Eases the lock instead of jumping: a step of 0.02 s closes 4% of the gap, so 40 heading for
    // 20 becomes 39.2.
    Steer.MaxSteerAngle = Mathf::Lerp(Steer.MaxSteerAngle, steerLock, Mathf::Clamp01(2.0f * in.dt));
    const FrontGroundRay ray = CastUnderFront();
    ExhaustShot exhaust{TiroCorte, TimeTiroCorte};
    WheelieStep::Finish(Wheelie, Work, exhaust, in, com, ray);
    TiroCorte = exhaust.TiroCorte;
    TimeTiroCorte = exhaust.TimeTiroCorte;
    PoseWheelieModels();
}

// Slides the ray's origin along z with Wheelie.Map: z = 1 with UpHit = 0.5 and a Map of 0.5 gives
// 0.75. It starts from the stored rest position, so the shifts do not add up. SpeedWheeli is the
// ray's length. With no marker or no hit the result is a default FrontGroundRay.
FrontGroundRay BikeController::CastUnderFront() {
    if (!Wheelie.WheeliHit) {
        return {};
    }
    const float z = LocalPosition.z;
    Wheelie.WheeliHit->SetLocalPosition(
        {LocalPosition.x, LocalPosition.y, Mathf::Lerp(z, z * Wheelie.UpHit, Wheelie.Map)});
    engine::RaycastHit hit;
    if (!RaycastPastSelf(Wheelie.WheeliHit->position(), engine::Vectors::down,
                         Wheelie.SpeedWheeli, hit)) {
        return {};
    }
    return {true, hit.distance};
}

void BikeController::PoseWheelieModels() {
    const float dt = engine::Time::deltaTime();
    if (Wheelie.WheelView) {
        Wheelie.WheelView->SetLocalPosition(Wheelie.PositionViewWheel *
                                            Mathf::Clamp01(Wheelie.MapViewWheel));
        Wheelie.WheelView->SetLocalRotation(engine::Lerp(
            Wheelie.WheelView->localRotation(),
            engine::Euler(Wheelie.RotationViewWheel, 0.0f, 0.0f), dt * Wheelie.TimeRotatio));
    }
    if (Wheelie.View) {
        Wheelie.View->SetLocalRotation(
            engine::Lerp(Wheelie.View->localRotation(),
                         engine::Euler(-Wheelie.DebugWheeli, 0.0f, Wheelie.ApplyCurve),
                         WheelieVisuals::ViewRate(Wheelie.VisualByMap, Wheelie.Map) * dt));
    }
}

// ---- ground, scrape and landing -------------------------------------------

void BikeController::MeasureGroundDistance() {
    if (VehicleIsGrounded()) {
        distanceToGround = 0.0f;
        return;
    }
    Wheel* front = FrontWheel();
    if (!front) {
        return;
    }
    engine::RaycastHit hit;
    if (RaycastPastSelf(front->transform().position(), -front->transform().up(),
                        engine::Physics::kInfinity, hit)) {
        // The ray starts at the wheel's centre, so the radius comes off: a hit at 1.5 m with a
        // radius of 0.3 leaves 1.2. A miss keeps the last distance.
        distanceToGround = hit.distance - front->Radius();
    }
}

// A bike with a Rabeta component hands the scrape to it; otherwise WheelieScrape does the work.
// With Wheelie.Bike set neither is updated here.
void BikeController::UpdateTailScrape() {
    if (Wheelie.Bike) {
        return;
    }
    const bool grounded = VehicleIsGrounded();
    if (Rabeta* tail = Wheelie.Rabeta.get()) {
        if (grounded) {
            tail->PlayRaspagem(true);
        } else {
            EndTailScrape();
        }
        return;
    }
    WheelieScrape::Update(Wheelie, grounded);
}

void BikeController::EndTailScrape() {
    // Every way a scrape ends keeps the wear it made.
    if (Rabeta* tail = Wheelie.Rabeta.get()) {
        tail->EndScrape();
    }
    WheelieScrape::Stop(Wheelie);
}

// Turns Impact on after kSettleSeconds of unbroken ground contact and off after kAirborneSeconds
// of unbroken flight, so a short hop leaves it as it was. ShouldCrash ignores velocity jumps while
// it is off, which keeps the landing after a long flight from counting as a crash.
void BikeController::UpdateLandingTimers(float dt) {
    if (VehicleIsGrounded()) {
        ungroundTimer = 0.0f;
        ungroundCounting = false;
        if (!counting) {
            counting = true;
            timer = 0.0f;
        }
        timer += dt;
        if (timer >= kSettleSeconds) {
            Impact = true;
        }
        return;
    }
    counting = false;
    timer = 0.0f;
    ungroundCounting = true;
    ungroundTimer += dt;
    if (ungroundTimer >= kAirborneSeconds) {
        Impact = false;
    }
}

// ---- crash -----------------------------------------------------------------

bool BikeController::ShouldCrash(float sqrVelocityChange) const {
    // The comparison is strict and on squared values: with the default 100, losing 10 m/s in one
    // step passes and losing 11 m/s (121) crashes.
    if (sqrVelocityChange > Bike.MaxSqrGForceForCrash && Impact) {
        return true;
    }
    if (Wheelie.Raspagem) {
        if (Wheelie.RealWheelie > Wheelie.StartingAngle + kLoopOverAngle) {
            return true;
        }
    } else if (Wheelie.Bike && Wheelie.RealWheelie > Wheelie.Bicycle) {
        return true;
    }
    return std::abs(currentZRotation) > kFallRoll && CurrentSpeed() < kFallSpeed;
}

// Wheelie.Fall switches crashes on, and at kCrashHeight or above nothing counts as one. A true
// result tells FixedUpdate to drop the rest of the step.
bool BikeController::CrashTest(Vector3 previous, Vector3 current) {
    if (!Wheelie.Fall || distanceToGround >= kCrashHeight) {
        return false;
    }
    const float change = engine::SqrMagnitude(previous - current);
    if (ShouldCrash(change)) {
        Crash();
        return true;
    }
    UpdateImpactIndicator(change, engine::Time::deltaTime());
    return false;
}

// Impacto goes to 1 on a hard knock and back to 0 after about 0.3 s. The clock runs from the first
// knock; another one meanwhile does not restart it.
void BikeController::UpdateImpactIndicator(float sqrVelocityChange, float dt) {
    if (sqrVelocityChange > kSmallImpact) {
        Impacto = 1;
    }
    if (Impacto == 1) {
        TimeImpacto += dt;
        if (TimeImpacto > kImpactSeconds) {
            Impacto = 0;
            TimeImpacto = 0.0f;
        }
    }
}

// Happens in the step that finds the crash; the recovery is left to later steps, which InCrash
// sends to RecoverFromCrash. The control blocked here is given back by ResetVehicle.
void BikeController::Crash() {
    Wheelie.InCrash = true;
    // The rider is thrown: the wheelie button and the hold are let go with them,
    // or the lift would go on raising a fallen bike.
    Wheelie.BoolTimeWheeli = false;
    Wheelie.ButtonWheeli = false;
    Wheelie.Stabilization = false;
    StopFootpegScrape();
    if (Wheelie.Raspagem) {
        EndTailScrape();
    }
    OnCrashAction.Invoke();
    SetBlockControl(true);
    PlaceComAtMarker();
}

void BikeController::PlaceComAtMarker() {
    if (RB() && COM) {
        RB()->SetCenterOfMass(transform().InverseTransformPoint(COM->position()));
    }
}

// Recovers in one of two ways. With Wheelie.Levantar set the bike is stood up by easing its roll
// to zero; otherwise physics keeps it, with a kick when upturned and a brake on its speed.
void BikeController::RecoverFromCrash(float dt) {
    Wheelie.Wheeli = Mathf::Lerp(Wheelie.Wheeli, 0.0f, Mathf::Clamp01(kRecoveryRate * dt));
    EndTailScrape();
    engine::Rigidbody* body = RB();
    if (!body) {
        return;
    }
    if (Wheelie.Levantar) {
        body->SetAutomaticCenterOfMass(false);
        body->SetAngularVelocity(engine::Vectors::zero);
        const Vector3 e = engine::EulerAngles(body->rotation());
        body->SetRotation(
            engine::Lerp(body->rotation(), engine::Euler(e.x, e.y, 0.0f), kRecoveryRate * dt));
        return;
    }
    const Vector3 up = transform().up();
    // Only a clearly upturned bike is kicked: one lying on its side sits at the
    // horizon, and a kick at every wobble across it would keep it tumbling.
    if (engine::Dot(up, engine::Vectors::up) < kUpturned) {
        // The cross product is the axis that turns the bike's up towards the world's, and its
        // length is the sine of the tilt: at 120 degrees the kick is about 260.
        body->AddTorque(kUprightTorque * engine::Cross(up, engine::Vectors::up),
                        engine::ForceMode::Impulse);
        // The kick is meant to turn an upturned bike back, not to spin it: our
        // bodies have no spin limit of their own, so the recovery keeps one.
        body->SetAngularVelocity(engine::ClampMagnitude(body->angularVelocity(), kMaxRecoverySpin));
    }
    if (CurrentSpeed() > kStoppedSpeed) {
        body->SetVelocity(engine::Lerp(body->velocity(), engine::Vectors::zero,
                                       Mathf::Clamp01(kRecoveryBrake * dt)));
    } else {
        // The easing above approaches zero without reaching it, so the last crawl is cut off here.
        body->SetVelocity(engine::Vectors::zero);
        if (Wheelie.Gearbox) {
            Gearbox.AutomaticGearBox = false;
        }
    }
    body->SetAutomaticCenterOfMass(true);
}

// ---- lean, air yaw, reverse ------------------------------------------------

float BikeController::LeanRelativeToGround() const {
    Vector3 normal{0.0f};
    int grounded = 0;
    for (const auto& wheel : Wheels) {
        if (wheel && wheel->IsGrounded()) {
            normal += wheel->GetHit().normal;
            ++grounded;
        }
    }
    // On a bank the lean is measured from the surface, so a bike square to it has lean 0. With no
    // wheel down the world's up stands in.
    normal = grounded > 0 ? engine::Normalized(normal) : engine::Vectors::up;
    return engine::SignedAngle(normal, transform().up(), transform().forward());
}

void BikeController::UpdateAirYaw() {
    if (!CarControl()) {
        return;
    }
    Wheel* front = FrontWheel();
    const bool frontDown = front && front->IsGrounded();
    // This is the share of one step, which ApplyLeanLaw adds to the spin: 2 rad/s at 0.02 s and a
    // steering of 1 adds 0.04 each step.
    AdditionalYawAngular =
        frontDown ? 0.0f
                  : Bike.MaxYawAngularInAir * engine::Time::deltaTime() * HorizontalControl();
    PlaceComAtMarker();
}

void BikeController::ReverseCrawl(float dt) {
    Wheel* rear = RearWheel();
    if (CurrentGear() != -1 || !RB()) {
        return;
    }
    if (rear) {
        const bool turning = std::abs(rear->RPM()) > kStandingWheelRpm;
        rear->SetMotorTorque(turning ? 0.0f : -0.001f, true);
    }
    ICarControl* control = CarControl();
    const float pedal = (control && !BlockControl()) ? control->BrakeReverse() : 0.0f;
    Vector3 local = LocalVelocity();
    // Only the forward part is replaced, so sliding and falling go on. Half pedal aims at -1.5 m/s
    // with the default speed, and a step of 0.02 s moves at most 0.1 m/s towards it; no pedal
    // brings the bike to a stop.
    local.z =
        Mathf::MoveTowards(local.z, -(Bike.TargetReverseSpeed * pedal), kCrawlAcceleration * dt);
    RB()->SetVelocity(transform().TransformDirection(local));
}

void BikeController::ApplyLeanLaw(float lean) {
    if (!RB()) {
        return;
    }
    Vector3 local = transform().InverseTransformDirection(RB()->angularVelocity());
    const float error = Wheelie.targetRoll - lean;
    // The roll rate is set outright, not pushed by torque. The default curve gives 4 rad/s for an
    // error of 30 degrees, 3 for 5 and 0 at the target, so the bike slows as it reaches its lean.
    local.z = Bike.RollAngualrLimit.Evaluate(std::abs(error)) * Mathf::Sign(error);
    local.x += AdditionalPitchAngular;
    local.y += AdditionalYawAngular;
    RB()->SetAngularVelocity(transform().TransformDirection(local));
    const float offset = -Mathf::Clamp(lean / 90.0f, -1.0f, 1.0f) * Bike.WheelOffsetInMaxRoll;
    for (Wheel* wheel : {FrontWheel(), RearWheel()}) {
        if (wheel) {
            Vector3 position = wheel->transform().localPosition();
            position.x = offset;
            wheel->transform().SetLocalPosition(position);
        }
    }
}

void BikeController::PushFrontDown() {
    Wheel* front = FrontWheel();
    // Pushing at the wheel and not at the centre of mass also tips the nose down.
    if (KZ && front && RB()) {
        RB()->AddForceAtPosition(engine::Vectors::down * kPushFrontDownImpulse,
                                 front->transform().position(), engine::ForceMode::Impulse);
    }
}

// ---- each frame ------------------------------------------------------------

void BikeController::Update() {
    CarController::Update();
    currentGear = CurrentGear();
    // Keys steer only the player's own motorcycle, never an AI one.
    if (IsPlayerVehicle()) {
        KZ = engine::Input::GetKey(engine::KeyCode::N);
    }
    if (!EngineIsOn()) {
        if (BoxCollider) {
            BoxCollider->SetEnabled(true);
        }
        return;
    }
    if (BoxCollider) {
        BoxCollider->SetEnabled(Wheelie.Map <= kBodyColliderMaxMap);
    }
    if (IsPlayerVehicle()) {
        ReadWheelieKey();
    }
}

// Called from Update because the down and up edges of a button last one frame, and a physics step
// could miss them.
void BikeController::ReadWheelieKey() {
    if (engine::Input::GetButtonDown("Wheelie")) {
        Wheelie.TimeRotationViewWheel = 0.0f;
        Wheelie.BoolTimeWheeli = true;
    }
    if (engine::Input::GetButtonUp("Wheelie")) {
        Wheelie.TimeRotationViewWheel = 0.0f;
        Wheelie.TimeWheeli = 0.0f;
        Wheelie.ButtonWheeli = false;
        Wheelie.BoolTimeWheeli = false;
        Wheelie.ForceButtonPressed = 1.0f;
    }
}

// Off the ground the parts hold their last pose. UpdateFrontFork must run before
// UpdateSpringSound, which reads the influence it computes.
void BikeController::LateUpdate() {
    CarController::LateUpdate();
    if (!VehicleIsGrounded()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    UpdateHandlebar(dt);
    if (Wheelie.Stabilization && Wheelie.DebugWheeli < kHoldReleaseAngle) {
        Wheelie.Stabilization = false;
    }
    UpdateFrontFork();
    UpdateSpringSound();
    UpdateFootpegScrape();
    UpdateSwingArm();
}

void BikeController::UpdateHandlebar(float dt) {
    if (!Handlebar) {
        return;
    }
    if (Wheelie.Descanco) {
        const engine::Quaternion target =
            HandlebarAwakeRotation *
            engine::AngleAxis(0.6f * Steer.MaxSteerAngle, engine::Vectors::up);
        Handlebar->SetLocalRotation(
            engine::Lerp(Handlebar->localRotation(), target, Mathf::Clamp01(10.0f * dt)));
        return;
    }
    float angle = Mathf::Clamp(CurrentSteerAngle, -MaxSteer, MaxSteer);
    if (Wheelie.Index == 9) {
        angle = Steer.MaxSteerAngle;
    } else if (Wheelie.Map > kCounterSteerMap && SpeedInHour() > kCounterSteerKmh) {
        // With the front wheel up the bar turns against the steering: 10 degrees shows as -10. In
        // the trick pose the steering is ignored, and a MaxSteer of 40 with CurveHandlebar and
        // Mapp at 1 gives 28.
        const bool trickPose = (Wheelie.Index == 4 || Wheelie.Index == 5) && Wheelie.Mapp > 0.5f;
        angle = trickPose ? MaxSteer * 0.7f * Wheelie.CurveHandlebar * Wheelie.Mapp : -angle;
    }
    const engine::Quaternion target =
        HandlebarAwakeRotation * engine::AngleAxis(angle, engine::Vectors::up);
    Handlebar->SetLocalRotation(
        engine::Lerp(Handlebar->localRotation(), target, Mathf::Clamp01(6.5f * dt)));
}

void BikeController::UpdateFrontFork() {
    // The fork follows the wheel's travel less as the front rises: a RealWheelie of 3 gives 0.8,
    // 7.5 gives 0.5, and from 15 on the fork returns to its awake position.
    frontForkInfluence = 1.0f - Mathf::Clamp01(Wheelie.RealWheelie / kForkFullWheelie);
    Wheel* front = FrontWheel();
    if (!FrontFork || !front) {
        return;
    }
    const Vector3 travel = front->LocalPosition() * frontForkInfluence;
    const Vector3 target = travel + FrontForkAwakePosition;
    FrontFork->SetLocalPosition(engine::Lerp(FrontFork->localPosition(), target, 0.5f));
}

// Plays the spring once per landing. Mola is armed when the influence drops below 0.8, which is a
// RealWheelie above 3, and spent when it climbs back over. Without the flag the press would be
// cleared in every frame on the ground and no wheelie could begin.
void BikeController::UpdateSpringSound() {
    if (frontForkInfluence > kSpringArmInfluence && Mola) {
        if (Wheelie.Mola && !Wheelie.Mola->isPlaying()) {
            Wheelie.Mola->Play();
        }
        Work.TimeStabilization = Wheelie.Manobras ? 0.2f : 0.5f;
        // The front wheel landing ends the press.
        Wheelie.ButtonWheeli = false;
        Wheelie.BoolTimeWheeli = false;
        Mola = false;
    } else if (frontForkInfluence < kSpringArmInfluence) {
        Mola = true;
    }
}

void BikeController::StopFootpegScrape() {
    StopIfPlaying(Wheelie.Estribo.get(), Wheelie.ParticleEstribo.get());
}

void BikeController::UpdateFootpegScrape() {
    const bool active = !Wheelie.InCrash && Wheelie.Map < kFootpegMaxMap &&
                        CurrentSpeed() > kFootpegMinSpeed && VehicleIsGrounded();
    engine::AudioSource* sound = Wheelie.Estribo.get();
    if (!active || !sound) {
        StopFootpegScrape();
        return;
    }
    if (std::abs(currentZRotation) < Wheelie.EstriboAngle) {
        StopFootpegScrape();
        return;
    }
    // The side is chosen when a scrape starts, so a running one is left alone.
    if (sound->isPlaying()) {
        return;
    }
    Vector3 position = sound->transform().localPosition();
    position.x = currentZRotation >= Wheelie.EstriboAngle ? -Wheelie.PositionEstribo
                                                          : Wheelie.PositionEstribo;
    sound->transform().SetLocalPosition(position);
    sound->Play();
    if (Wheelie.ParticleEstribo) {
        Wheelie.ParticleEstribo->Play();
    }
}

void BikeController::UpdateSwingArm() {
    Wheel* rear = RearWheel();
    if (!RearForkParent || !RearFork || !rear) {
        return;
    }
    const Vector3 toWheel = RearForkParent->InverseTransformPoint(rear->transform().position());
    const engine::Quaternion look = engine::LookRotation(-toWheel, engine::Vectors::up);
    const Vector3 aim = engine::EulerAngles(look * RearForkAwakeLockRotation);
    const Vector3 own = RearFork->localEulerAngles();
    // Pitch and roll follow the wheel, while the fork keeps its own yaw.
    const engine::Quaternion target = engine::Euler(aim.x, own.y, aim.z);
    RearFork->SetLocalRotation(engine::Lerp(RearFork->localRotation(), target, 0.5f));
}

}  // namespace game
