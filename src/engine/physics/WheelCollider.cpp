#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FiniteInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/PhysicsWorldNative.h"
#include "engine/physics/native/WorldQueries.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Below this speed the slip ratio's denominator stops shrinking.
constexpr float kSlipSpeedFloor = 0.1f;
// The largest spin sub-step as a share of the road's time constant on the spin.
constexpr float kSpinStepOfTimeConstant = 0.15f;
// Within this share of the forward curve's extremum slip (where the curve is
// nearly straight), at the start and at the end of the step, the spin takes
// the closed form in one piece.
constexpr float kGripSlipShare = 0.25f;
// Slower than this (m/s), launches and wheelies keep the sub-steps.
constexpr float kClosedFormSpeed = 10.0f;

// Zero maps to zero, so a friction force built from it vanishes without slip instead of picking a
// side.
float SignOf(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

// A spin's value at the end of a sub-step and its mean over it (rad/s).
struct SpinCourse {
    float end = 0.0f;
    float mean = 0.0f;
};

// Over x = rate * seconds: the share of the way to the balance the spin goes,
// (1 - e^-x) / x, and the same for its mean, (x - 1 + e^-x) / x^2; near zero
// by their series.
struct RelaxShares {
    float growth = 1.0f;
    float mean = 0.5f;
};

RelaxShares SharesOver(float x) {
    if (x < 1e-2f) {
        return {1.0f - 0.5f * x + x * x / 6.0f, 0.5f - x / 6.0f + x * x / 24.0f};
    }
    const float decay = std::expm1(-x);
    return {-decay / x, (x + decay) / (x * x)};
}

// The spin after `seconds` under dw/dt = accel - rate * w. Where `braked`, a
// spin that would pass zero stops there: the brake holds it for the rest.
SpinCourse FollowSpin(float start, float accel, float rate, float seconds, bool braked) {
    const float pull = accel - rate * start;  // dw/dt at the start
    const RelaxShares shares = SharesOver(rate * seconds);
    const float end = start + pull * seconds * shares.growth;
    if (!braked || start == 0.0f || end * start > 0.0f) {
        return {end, start + pull * seconds * shares.mean};
    }
    // w reaches zero when e^(-rate t) = accel / pull, after a time that tends
    // to -start / pull as the rate vanishes.
    const float fall = rate * start / pull;
    const float toZero = std::abs(fall) < 1e-6f ? -start / pull : -std::log1p(fall) / rate;
    const float beforeZero = start + pull * toZero * SharesOver(rate * toZero).mean;
    return {0.0f, beforeZero * toZero / seconds};
}

// Solves the symmetric 3x3 system a x = b (Cramer's rule); a tiny diagonal
// term keeps a degenerate layout (all wheels on one line) solvable.
Vector3 Solve3(glm::mat3 a, Vector3 b) {
    // The added term is relative to the largest diagonal entry, with a floor of 1, so it stays
    // small beside the real entries yet never becomes zero.
    const float scale = std::max({std::abs(a[0][0]), std::abs(a[1][1]), std::abs(a[2][2]), 1.0f});
    for (int i = 0; i < 3; ++i) {
        a[i][i] += 1e-6f * scale;
    }
    return glm::inverse(a) * b;
}

// The even split of the body's mass, corrected by the smallest change that
// balances the shares about the centre of mass (in the body's horizontal plane).
void ShareMass(Rigidbody& body, const std::vector<WheelCollider*>& wheels,
               std::vector<float>& shares) {
    const size_t count = wheels.size();
    const float mass = body.mass();
    const Vector3 center = body.centerOfMass();
    std::vector<Vector2> offsets(count);
    Vector2 mean(0.0f);
    glm::mat3 normal(0.0f);
    for (size_t i = 0; i < count; ++i) {
        const Vector3 mount = body.transform().InverseTransformPoint(
            wheels[i]->transform().TransformPoint(wheels[i]->center()));
        offsets[i] = Vector2(mount.x - center.x, mount.z - center.z);
        mean += offsets[i] / static_cast<float>(count);
        const Vector3 row(1.0f, offsets[i].x, offsets[i].y);
        // Summing these products builds the matrix whose solution gives the least-squares
        // correction: row 0 stands for the total mass, rows 1 and 2 for the moments along x and z.
        normal += glm::outerProduct(row, row);
    }
    // The even split already has the right total, hence the 0, but a moment of mass * mean that
    // must be cancelled. With 1200 kg on two wheels at z = 1 and z = -2, mean.y is -0.5 and lambda
    // comes to about (66.7, 0, 133.3); the shares become 800 and 400 kg, and 800 * 1 balances 400
    // * 2.
    const Vector3 lambda = Solve3(normal, Vector3(0.0f, -mass * mean.x, -mass * mean.y));
    float total = 0.0f;
    shares.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float even = mass / static_cast<float>(count);
        shares[i] =
            std::max(even + lambda.x + lambda.y * offsets[i].x + lambda.z * offsets[i].y, 0.0f);
        total += shares[i];
    }
    // Cutting negative shares to zero raises the sum above the body's mass, so the shares are
    // scaled back to it. If nothing is left to scale, the even split is used.
    for (float& share : shares) {
        share = total > 0.0f ? share * mass / total : mass / static_cast<float>(count);
    }
}

// How much a forward and a sideways force must shrink to fit together inside
// the friction ellipse (1 when they already fit).
float EllipseShrink(float forwardForce, float forwardPeak, float sideForce, float sidePeak) {
    const float fx = forwardPeak > 0.0f ? forwardForce / forwardPeak : 0.0f;
    const float fy = sidePeak > 0.0f ? sideForce / sidePeak : 0.0f;
    // Two forces that both stand at their peaks give a usage of 2, so the factor is 1 / sqrt(2),
    // about 0.71.
    const float usage = fx * fx + fy * fy;
    return usage > 1.0f ? 1.0f / std::sqrt(usage) : 1.0f;
}

// The mass a push along `direction` at `point` meets on the body, with the
// body's turning taken into account (less than the body's mass off centre).
float PointMass(const Rigidbody& body, Vector3 point, Vector3 direction) {
    const btRigidBody& native = *body.native()->body;
    // A body with no inverse mass cannot be pushed. The zero returned here makes the stopping
    // limits in Roll zero as well.
    if (native.getInvMass() == 0.0f) {
        return 0.0f;
    }
    const btVector3 lever = ToBullet(point) - native.getCenterOfMassPosition();
    const btVector3 arm = lever.cross(ToBullet(direction));
    // Inverse mass plus the turning that a unit push causes. For 1000 kg, a lever of 1 m square to
    // the push and an inverse inertia of 0.001, that is 0.001 + 0.001, so the push meets 500 kg.
    const btScalar inverse = native.getInvMass() + arm.dot(native.getInvInertiaTensorWorld() * arm);
    return static_cast<float>(1.0 / inverse);
}

// A friction curve is usable when all five of its numbers are finite.
bool AcceptFiniteCurve(std::string_view setter, const WheelFrictionCurve& curve) {
    return AcceptFinite(setter,
                        Vector3(curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip)) &&
           AcceptFinite(setter, Vector3(curve.asymptoteValue, curve.stiffness, 0.0f));
}

}  // namespace

// What Simulate learns from the ray and Roll needs; it lives for one call. groundBody stays null
// on ground without a rigidbody.
struct WheelCollider::Contact {
    QueryHit ground;
    Vector3 up;
    Rigidbody* groundBody = nullptr;
};

void WheelCollider::SetRadius(float radius) {
    if (AcceptFinite("WheelCollider.SetRadius", radius)) {
        radius_ = std::max(radius, 1e-3f);
    }
}

void WheelCollider::SetMass(float mass) {
    if (AcceptFinite("WheelCollider.SetMass", mass)) {
        mass_ = std::max(mass, 1e-3f);
    }
}

void WheelCollider::SetCenter(Vector3 center) {
    if (AcceptFinite("WheelCollider.SetCenter", center)) {
        center_ = center;
    }
}

void WheelCollider::SetSuspensionDistance(float distance) {
    if (AcceptFinite("WheelCollider.SetSuspensionDistance", distance)) {
        suspensionDistance_ = std::max(distance, 0.0f);
    }
}

void WheelCollider::SetForceAppPointDistance(float distance) {
    if (AcceptFinite("WheelCollider.SetForceAppPointDistance", distance)) {
        forceAppPointDistance_ = distance;
    }
}

void WheelCollider::SetSuspensionSpring(JointSpring spring) {
    if (!AcceptFinite("WheelCollider.SetSuspensionSpring",
                      Vector3(spring.spring, spring.damper, spring.targetPosition))) {
        return;
    }
    spring.targetPosition = std::clamp(spring.targetPosition, 0.0f, 1.0f);
    suspensionSpring_ = spring;
}

void WheelCollider::SetForwardFriction(WheelFrictionCurve curve) {
    if (AcceptFiniteCurve("WheelCollider.SetForwardFriction", curve)) {
        forwardFriction_ = curve;
    }
}

void WheelCollider::SetSidewaysFriction(WheelFrictionCurve curve) {
    if (AcceptFiniteCurve("WheelCollider.SetSidewaysFriction", curve)) {
        sidewaysFriction_ = curve;
    }
}

void WheelCollider::SetWheelDampingRate(float rate) {
    if (AcceptFinite("WheelCollider.SetWheelDampingRate", rate)) {
        wheelDampingRate_ = std::max(rate, 0.0f);
    }
}

void WheelCollider::SetMotorTorque(float torque) {
    if (AcceptFinite("WheelCollider.SetMotorTorque", torque)) {
        motorTorque_ = torque;
    }
}

void WheelCollider::SetBrakeTorque(float torque) {
    if (AcceptFinite("WheelCollider.SetBrakeTorque", torque)) {
        brakeTorque_ = std::max(torque, 0.0f);
    }
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (AcceptFinite("WheelCollider.SetSteerAngle", degrees)) {
        steerAngle_ = degrees;
    }
}

float WheelCollider::rpm() const {
    return spin_ * 60.0f / (2.0f * kPi);
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // The body found last time, while it lives and still carries the wheel;
    // the search through the parents' components costs more than the rest of
    // a step's lookups together.
    Rigidbody* body = body_.get();
    if (body == nullptr || !transform().IsChildOf(body->transform())) {
        body = GetComponentInParent<Rigidbody>();
        body_ = body;
    }
    return body != nullptr && body->simulated() ? body : nullptr;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) {
        return false;
    }
    // Roll keeps the ground in groundCollider_ and leaves the collider of hit_ unset, so the
    // pointer is fetched at the time of the call.
    hit = hit_;
    hit.collider = groundCollider_.get();
    return true;
}

Vector3 WheelCollider::MountPoint() const {
    return transform().TransformPoint(center_);
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& self = transform();
    // A fully extended wheel hangs suspensionDistance_ below the mount, a fully compressed one
    // sits at it. With 0.3 m of travel and 0.1 m of compression the centre is 0.2 m below.
    position = MountPoint() - self.up() * (suspensionDistance_ - compression_);
    // The rightmost turn acts first: the wheel spins about its own axle, then the steering turns
    // that axle, then the object's rotation carries both.
    rotation = self.rotation() * AngleAxis(steerAngle_, Vectors::up) *
               AngleAxis(spinAngle_ * 180.0f / kPi, Vector3(1.0f, 0.0f, 0.0f));
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    if (!AcceptFinite("WheelCollider.ConfigureVehicleSubsteps", speedThreshold)) {
        return;
    }
    speedThreshold_ = std::max(speedThreshold, 0.0f);
    stepsBelow_ = std::max(stepsBelow, 1);
    stepsAbove_ = std::max(stepsAbove, 1);
}

int WheelCollider::SubstepsFor(float speed) const {
    return std::abs(speed) < speedThreshold_ ? stepsBelow_ : stepsAbove_;
}

void WheelCollider::OnEnable() {
    // The flag pairs each Register with one Unregister even when a callback arrives twice.
    if (!registered_) {
        registered_ = true;
        PhysicsWorld::Current().native().Register(*this);
    }
}

void WheelCollider::OnDisable() {
    if (registered_) {
        registered_ = false;
        PhysicsWorld::Current().native().Unregister(*this);
    }
    // A disabled wheel reports no ground and hangs fully extended; its spin is kept.
    grounded_ = false;
    compression_ = 0.0f;
}

void WheelCollider::DistributeSprungMass(const std::vector<WheelCollider*>& wheels) {
    // The wheels grouped by body, each group in the wheels' order.
    std::vector<std::pair<Rigidbody*, WheelCollider*>> carried;
    carried.reserve(wheels.size());
    for (WheelCollider* wheel : wheels) {
        if (Rigidbody* body = wheel->attachedRigidbody()) {
            carried.emplace_back(body, wheel);
        }
    }
    std::stable_sort(carried.begin(), carried.end(), [](const auto& a, const auto& b) {
        return std::less<Rigidbody*>()(a.first, b.first);
    });
    std::vector<WheelCollider*> group;
    std::vector<float> shares;
    for (size_t first = 0; first < carried.size();) {
        Rigidbody* body = carried[first].first;
        group.clear();
        size_t next = first;
        for (; next < carried.size() && carried[next].first == body; ++next) {
            group.push_back(carried[next].second);
        }
        ShareMass(*body, group, shares);
        for (size_t i = 0; i < group.size(); ++i) {
            group[i]->sprungMass_ = shares[i];
        }
        first = next;
    }
}

void WheelCollider::Simulate(PhysicsWorld::Native& world, float deltaTime) {
    assert(deltaTime > 0.0f && std::isfinite(deltaTime));
    Rigidbody* body = attachedRigidbody();
    if (body == nullptr) {
        grounded_ = false;
        return;
    }
    Contact contact;
    contact.up = transform().up();
    QueryFilter filter;
    filter.layerMask = world.CollisionMaskOf(gameObject()->layer());
    filter.ignoredBody = body;
    // The ray starts a tyre's radius above the mount, so a mount that a hard
    // landing drove below the road still finds it (and the bump stop pushes
    // it back out) instead of losing the ground.
    const float lead = radius_;
    const float reach = suspensionDistance_ + radius_;
    const bool touching = WorldQueries(world).NearestRay(
        MountPoint() + contact.up * lead, -contact.up, lead + reach, filter, contact.ground);
    if (!touching) {
        grounded_ = false;
        compression_ = 0.0f;
        SpinFreely(deltaTime);
        return;
    }
    contact.ground.distance -= lead;
    contact.groundBody = contact.ground.collider->attachedRigidbody();
    Roll(contact, *body, FromBullet(world.world.getGravity()), deltaTime);
    // Nearer than a radius, the tyre is in the road past the suspension's travel.
    if (const float overshoot = radius_ - contact.ground.distance; overshoot > 0.0f) {
        PushMountOutOfGround(*body, overshoot, contact.up, deltaTime);
    }
}

// The bump stop: past full compression the suspension is solid. The wheel's
// point of the body leaves the road at the speed that clears the overshoot in
// about kBumpStopSeconds, whatever it moved at before: it stops sinking at
// once, and is not fired off the road.
void WheelCollider::PushMountOutOfGround(Rigidbody& body, float overshoot, Vector3 up,
                                         float deltaTime) {
    constexpr float kBumpStopSeconds = 0.2f;
    // The last millimetres are left at this speed (m/s), not ever more slowly.
    constexpr float kLeavingSpeed = 0.3f;
    const Vector3 mount = MountPoint();
    const float rising = Dot(body.GetPointVelocity(mount), up);
    const float wanted = overshoot / kBumpStopSeconds + kLeavingSpeed;
    // The whole body meets a push at one point with this mass; several wheels
    // pushing at once together move it a little less than each asks.
    const float mass = PointMass(body, mount, up);
    body.AddForceAtPosition(up * (mass * (wanted - rising) / deltaTime), mount);
}

float WheelCollider::ApplyBrake(float spin, float step) const {
    assert(Inertia() > 0.0f);
    const float slowing = brakeTorque_ * step / Inertia();
    return std::abs(spin) <= slowing ? 0.0f : spin - SignOf(spin) * slowing;
}

void WheelCollider::SpinFreely(float deltaTime) {
    spin_ += (motorTorque_ - wheelDampingRate_ * spin_) * deltaTime / Inertia();
    spin_ = ApplyBrake(spin_, deltaTime);
    // Wrapping to -pi..pi keeps the angle small, so a long drive does not wear away its float
    // precision.
    spinAngle_ = std::remainder(spinAngle_ + spin_ * deltaTime, 2.0f * kPi);
}

void WheelCollider::Roll(const Contact& contact, Rigidbody& body, Vector3 gravity,
                         float deltaTime) {
    const float load = CompressSuspension(contact, body, gravity, deltaTime);
    const TyreFrame tyre = MeasureTyreFrame(contact, body);
    const Vector3 point = contact.ground.point;

    // The same speed floor as the slip ratio: the creep of a parked wheel must
    // not read as a sideways slide (atan2 of two tiny speeds can be 45 degrees).
    const float slipAngle =
        std::atan2(tyre.across, std::max(std::abs(tyre.along), kSlipSpeedFloor));
    TyrePeaks peaks;
    peaks.sideways = sidewaysFriction_.Peak() * sidewaysFriction_.stiffness * load;
    peaks.forward = forwardFriction_.Peak() * forwardFriction_.stiffness * load;
    // Each wheel may stop only its share of the sliding within one step.
    const float share = sprungMass_ / std::max(body.mass(), 1e-6f);
    const float sideStop =
        std::abs(tyre.across) * share * PointMass(body, point, tyre.sideways) / deltaTime;
    float side = SideForce(tyre, slipAngle, load, sideStop);

    const SpinResult spin = SpinAgainstRoad(tyre.along, load, side, peaks, deltaTime);
    float drive = spin.drive;
    if (drive * tyre.along < 0.0f) {
        const float stopping =
            std::abs(tyre.along) * share * PointMass(body, point, tyre.forward) / deltaTime;
        drive = std::clamp(drive, -stopping, stopping);
    }
    side *= EllipseShrink(drive, peaks.forward, side, peaks.sideways);
    spinAngle_ = std::remainder(spinAngle_ + spin_ * deltaTime, 2.0f * kPi);

    PushBodies(contact, body, contact.up * load + tyre.forward * drive + tyre.sideways * side);
    RecordHit(contact, tyre, load, spin.slip, slipAngle);
}

// The spring and damper's push along the suspension (N, never pulling), with
// the compression brought to this step's contact.
float WheelCollider::CompressSuspension(const Contact& contact, const Rigidbody& body,
                                        Vector3 gravity, float deltaTime) {
    const Vector3 up = contact.up;
    const float previous = compression_;
    compression_ = std::clamp(suspensionDistance_ + radius_ - contact.ground.distance, 0.0f,
                              suspensionDistance_);
    // On the first step on the ground the spring closes as fast as the mount
    // comes down, not by its whole travel at once (a wheel that found the road
    // with its mount already low would be fired off it).
    const float closing = grounded_ ? (compression_ - previous) / deltaTime
                                    : std::max(-Dot(body.GetPointVelocity(MountPoint()), up), 0.0f);
    grounded_ = true;
    const float gravityAlong = std::max(Dot(-gravity, up), 0.0f);
    const float weight = sprungMass_ * gravityAlong;
    // Past its travel (the tyre in the road) the spring is held by the bump
    // stop, which then moves the body: the spring carries only the weight.
    if (contact.ground.distance < radius_) {
        return weight;
    }
    const float rest = suspensionSpring_.targetPosition * suspensionDistance_;
    return std::max(weight + suspensionSpring_.spring * (compression_ - rest) +
                        suspensionSpring_.damper * closing,
                    0.0f);
}

// The tyre's frame on the ground (steered, in the ground's plane) and the
// contact's sliding relative to the ground's body.
WheelCollider::TyreFrame WheelCollider::MeasureTyreFrame(const Contact& contact,
                                                         const Rigidbody& body) const {
    const Vector3 up = contact.up;
    const Vector3 normal = contact.ground.normal;
    const Vector3 point = contact.ground.point;
    TyreFrame tyre;
    const Vector3 heading = AngleAxis(steerAngle_, up) * transform().forward();
    tyre.forward = Normalized(ProjectOnPlane(heading, normal));
    if (SqrMagnitude(tyre.forward) == 0.0f) {
        tyre.forward = Normalized(ProjectOnPlane(transform().forward(), normal));
    }
    tyre.sideways = Cross(normal, tyre.forward);
    Vector3 sliding = body.GetPointVelocity(point);
    if (contact.groundBody != nullptr) {
        sliding -= contact.groundBody->GetPointVelocity(point);
    }
    tyre.along = Dot(sliding, tyre.forward);
    tyre.across = Dot(sliding, tyre.sideways);
    return tyre;
}

// The sideways curve's force against the sliding, no more than stops it (N).
float WheelCollider::SideForce(const TyreFrame& tyre, float slipAngle, float load,
                               float stopping) const {
    const float side = -SignOf(tyre.across) * sidewaysFriction_.Evaluate(slipAngle) *
                       sidewaysFriction_.stiffness * load;
    return std::clamp(side, -stopping, stopping);
}

// The road pulls the spin towards rolling at a rate of the grip's steepest
// slope over the slip's speed scale; explicit sub-steps follow it without
// ringing while each is at most half that rate's time constant. Fast wheels
// need a few, a launch or a lock-up the configured most.
int WheelCollider::SpinSubsteps(float along, float load, float deltaTime) const {
    const int most = SubstepsFor(along);
    const float grip = forwardFriction_.SteepestSlope() * forwardFriction_.stiffness * load;
    const float speedScale = std::max({std::abs(along), std::abs(spin_ * radius_), kSlipSpeedFloor});
    const float rate = (grip * radius_ * radius_ / speedScale + wheelDampingRate_) / Inertia();
    const float needed = std::ceil(deltaTime * rate / kSpinStepOfTimeConstant);
    if (!(needed < static_cast<float>(most))) {
        return most;
    }
    return std::max(static_cast<int>(needed), 1);
}

// Near rolling the road's forward force is proportional to how far the spin
// is off rolling, through the friction curve's secant; the spin then follows
// the closed form of that equation over the whole step, brake included, and
// settles at the balance of its torques however stiff the tyre (a time
// constant well under a millisecond at a walking pace, which explicit
// sub-steps must follow in dozens of pieces). A wheel that slides, or would
// leave the curve's straight part within the step, takes the sub-steps.
WheelCollider::SpinResult WheelCollider::SpinAgainstRoad(float along, float load, float side,
                                                         TyrePeaks peaks, float deltaTime) {
    const float gripSlip = kGripSlipShare * forwardFriction_.extremumSlip;
    if (std::abs(along) >= kClosedFormSpeed && std::abs(SlipAt(along, spin_)) <= gripSlip) {
        const float start = spin_;
        const float drive = RelaxSpin(along, load, side, peaks, deltaTime);
        const float slip = SlipAt(along, spin_);
        if (std::abs(slip) <= gripSlip) {
            return {drive, slip};
        }
        spin_ = start;
    }
    return SpinInSubsteps(along, load, side, peaks, deltaTime);
}

// The slip ratio of a wheel spinning at `spin` on a road passing at `along`.
float WheelCollider::SlipAt(float along, float spin) const {
    const float surface = spin * radius_;
    return (along - surface) / std::max({std::abs(along), std::abs(surface), kSlipSpeedFloor});
}

// The spin over `seconds` under I dw/dt = motor - damping w - brake - radius
// grip (w - rolling), grip being the road's force per rad/s off rolling at
// the start (the curve's secant there), with the brake never reversing the
// spin; returns the mean forward force (N).
float WheelCollider::RelaxSpin(float along, float load, float side, TyrePeaks peaks,
                               float seconds) {
    const float inertia = Inertia();
    assert(inertia > 0.0f);
    const float rollingSpin = along / radius_;
    const float speedScale =
        std::max({std::abs(along), std::abs(spin_ * radius_), kSlipSpeedFloor});
    float grip = forwardFriction_.SecantSlope(SlipAt(along, spin_)) * forwardFriction_.stiffness *
                 load * radius_ / speedScale;
    // The spin sees the forward force the side force leaves it.
    grip *= EllipseShrink(grip * (spin_ - rollingSpin), peaks.forward, side, peaks.sideways);
    // The torques other than the brake, as accel - rate * w (per second).
    const float rate = (wheelDampingRate_ + radius_ * grip) / inertia;
    const float accel = (motorTorque_ + radius_ * grip * rollingSpin) / inertia;
    const float brake = brakeTorque_ / inertia;
    float direction = SignOf(spin_);
    if (direction == 0.0f) {
        // At a standstill the brake holds the wheel against a smaller pull.
        if (std::abs(accel) <= brake) {
            return -grip * rollingSpin;
        }
        direction = SignOf(accel);
    }
    const SpinCourse course =
        FollowSpin(spin_, accel - direction * brake, rate, seconds, brake > 0.0f);
    spin_ = course.end;
    return grip * (course.mean - rollingSpin);
}

// Integrates the spin in sub-steps against the road's reaction.
WheelCollider::SpinResult WheelCollider::SpinInSubsteps(float along, float load, float side,
                                                        TyrePeaks peaks, float deltaTime) {
    const int substeps = SpinSubsteps(along, load, deltaTime);
    const float step = deltaTime / static_cast<float>(substeps);
    const float inertia = Inertia();
    assert(inertia > 0.0f);
    const float rollingSpin = along / radius_;
    float forwardSum = 0.0f;
    SpinResult result;
    for (int i = 0; i < substeps; ++i) {
        spin_ += (motorTorque_ - wheelDampingRate_ * spin_) * step / inertia;
        const float surface = spin_ * radius_;
        result.slip =
            (along - surface) / std::max({std::abs(along), std::abs(surface), kSlipSpeedFloor});
        float drive = -SignOf(result.slip) * forwardFriction_.Evaluate(result.slip) *
                      forwardFriction_.stiffness * load;
        // The spin sees the forward force the side force leaves it.
        drive *= EllipseShrink(drive, peaks.forward, side, peaks.sideways);
        float spun = spin_ - drive * radius_ * step / inertia;
        if ((spin_ - rollingSpin) * (spun - rollingSpin) < 0.0f) {
            // The road would push the spin past rolling; it stops at rolling,
            // with only the force that takes.
            drive = (spin_ - rollingSpin) * inertia / (radius_ * step);
            spun = rollingSpin;
        }
        spin_ = ApplyBrake(spun, step);
        forwardSum += drive;
    }
    result.drive = forwardSum / static_cast<float>(substeps);
    return result;
}

// The tyre's force on the body at the force point, and its reaction on the ground's body.
void WheelCollider::PushBodies(const Contact& contact, Rigidbody& body, Vector3 force) const {
    assert(std::isfinite(force.x) && std::isfinite(force.y) && std::isfinite(force.z));
    const Vector3 point = contact.ground.point;
    const Vector3 applyAt = point + contact.up * forceAppPointDistance_;
    body.AddForceAtPosition(force, applyAt);
    if (contact.groundBody != nullptr && !contact.groundBody->isKinematic()) {
        contact.groundBody->AddForceAtPosition(-force, point);
    }
}

void WheelCollider::RecordHit(const Contact& contact, const TyreFrame& tyre, float load, float slip,
                              float slipAngle) {
    hit_.point = contact.ground.point;
    hit_.normal = contact.ground.normal;
    hit_.forwardDir = tyre.forward;
    hit_.sidewaysDir = tyre.sideways;
    hit_.force = load;
    hit_.forwardSlip = slip;
    hit_.sidewaysSlip = slipAngle;
    groundCollider_ = contact.ground.collider;
}

}  // namespace engine
