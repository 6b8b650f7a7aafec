/*
 * Builds one Bullet six-axis constraint from a joint's anchors, axes and per-axis settings, and
 * takes it down again when the joint is changed or breaks. Connect does nothing until the joint is
 * registered and its bodies are simulated, so it can be called again whenever that may have
 * changed. Changes to frames rebuild the constraint through Reconnect, while changes to limits go
 * through SettingsChanged and keep it. Around a step, BeginStep clears the measured loads and
 * CheckBreak compares them with the break values; a broken joint never connects again.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/PhysicsWorldNative.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>
#include <numbers>

namespace engine {

struct JointNative {
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    // Bullet keeps a pointer to this and writes the loads into it, so it must stay in place as
    // long as the constraint exists.
    btJointFeedback feedback;
    // Whether our body is Bullet's first body (false when tied to the world).
    bool ownBodyFirst = true;
};

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

PhysicsWorld::Native& World() {
    return PhysicsWorld::Current().native();
}

// A frame on a body: `localPoint` and `localRotation` are in the object's
// space; Bullet's body frame sits at the centre of mass.
btTransform FrameOnBody(const Rigidbody& body, Vector3 localPoint, Quaternion localRotation) {
    // An anchor at height 1 on a body whose centre of mass is at height 0.25 ends up at 0.75 in
    // Bullet's frame.
    return btTransform(ToBullet(localRotation), ToBullet(localPoint - body.centerOfMass()));
}

// Builds a right-handed frame whose x follows the axis exactly, while the secondary axis only
// picks the direction of y around it. Zero or parallel input falls back step by step: with both
// axes (0, 1, 0), the secondary and up both project to zero, so y becomes (0, 0, 1) and z becomes
// (1, 0, 0).
Quaternion AxesRotation(Vector3 axis, Vector3 secondary) {
    Vector3 x = Normalized(axis);
    if (SqrMagnitude(x) == 0.0f) {
        x = Vector3(1.0f, 0.0f, 0.0f);
    }
    Vector3 y = Normalized(ProjectOnPlane(secondary, x));
    if (SqrMagnitude(y) == 0.0f) {
        y = Normalized(ProjectOnPlane(Vectors::up, x));
    }
    if (SqrMagnitude(y) == 0.0f) {
        y = Vector3(0.0f, 0.0f, 1.0f);
    }
    const Vector3 z = Cross(x, y);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

Joint::Joint() : native_(std::make_unique<JointNative>()) {}

// Defined here because the unique_ptr needs the complete JointNative to delete it.
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Reconnect();
}

void Joint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    Reconnect();
}

void Joint::SetConnectedAnchor(Vector3 anchor) {
    connectedAnchor_ = anchor;
    // Otherwise the next Connect would overwrite the given anchor with a computed one.
    autoConfigure_ = false;
    Reconnect();
}

void Joint::SetAxis(Vector3 axis) {
    axis_ = axis;
    Reconnect();
}

void Joint::SetSecondaryAxis(Vector3 axis) {
    secondaryAxis_ = axis;
    Reconnect();
}

void Joint::OnEnable() {
    if (!registered_) {
        // Must be set before Connect, which turns away unregistered joints.
        registered_ = true;
        World().Register(*this);
    }
    Connect();
}

void Joint::OnDisable() {
    if (registered_) {
        registered_ = false;
        World().Unregister(*this);
    }
}

bool Joint::Involves(const Rigidbody& body) const {
    return ownBody_.get() == &body || connectedBody_.get() == &body;
}

// Rebuilds a live constraint from the current fields. Without one there is nothing to replace, and
// the new values are read at the next Connect.
void Joint::Reconnect() {
    if (native_->constraint == nullptr) {
        return;
    }
    Disconnect();
    Connect();
}

void Joint::Connect() {
    if (broken_ || !registered_ || native_->constraint != nullptr) {
        return;
    }
    Rigidbody* own = GetComponent<Rigidbody>();
    Rigidbody* other = connectedBody_.get();
    if (own == nullptr || !own->simulated() || (other != nullptr && !other->simulated())) {
        return;
    }
    // The own body is known to be non-null here, so a joint tied to the world does not match.
    if (other == own) {
        Log::Warning("Joint on '{}' is connected to its own body; it holds nothing", name());
        return;
    }
    ownBody_ = own;
    const Quaternion axes = AxesRotation(axis_, secondaryAxis_);
    const btTransform ownFrame = FrameOnBody(*own, anchor_, axes);
    // Where our frame sits in the world now.
    const Vector3 worldAnchor = own->transform().TransformPoint(anchor_);
    const Quaternion worldAxes = own->rotation() * axes;
    JointNative& self = *native_;
    if (other == nullptr) {
        if (autoConfigure_) {
            connectedAnchor_ = worldAnchor;
        }
        self.ownBodyFirst = false;
        self.constraint =
            std::make_unique<btGeneric6DofSpring2Constraint>(*own->native()->body, ownFrame);
        // The one-body constructor makes our body Bullet's second and derives the world-side frame
        // from its present pose. Replacing that frame lets a connected anchor set by hand lie
        // elsewhere, and the joint then pulls the body towards it.
        btTransform worldFrame(ToBullet(worldAxes), ToBullet(connectedAnchor_));
        self.constraint->setFrames(worldFrame, ownFrame);
    } else {
        if (autoConfigure_) {
            connectedAnchor_ = other->transform().InverseTransformPoint(worldAnchor);
        }
        // The same world axes seen from the other body, so both frames line up now and the present
        // relative rotation counts as zero on the angular axes. If the other body is turned 90
        // degrees about y and ours is not, this holds a turn of -90 degrees.
        const Quaternion otherAxes = Inverse(other->rotation()) * worldAxes;
        self.ownBodyFirst = true;
        self.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            *own->native()->body, *other->native()->body, ownFrame,
            FrameOnBody(*other, connectedAnchor_, otherAxes));
    }
    self.constraint->setJointFeedback(&self.feedback);
    self.constraint->enableFeedback(true);
    ApplySettings();
    // The last argument turns off collisions between the two linked bodies.
    World().world.addConstraint(self.constraint.get(), true);
    own->WakeUp();
}

void Joint::Disconnect() {
    JointNative& self = *native_;
    if (self.constraint == nullptr) {
        return;
    }
    // The world holds a bare pointer, so the constraint has to leave it before being destroyed.
    World().world.removeConstraint(self.constraint.get());
    self.constraint.reset();
    // Sleeping bodies would otherwise hang where the joint held them.
    if (Rigidbody* own = ownBody_.get()) {
        own->WakeUp();
    }
    if (Rigidbody* other = connectedBody_.get()) {
        other->WakeUp();
    }
    ownBody_.Reset();
}

void Joint::SettingsChanged() {
    if (native_->constraint != nullptr) {
        ApplySettings();
        if (Rigidbody* own = ownBody_.get()) {
            own->WakeUp();
        }
    }
}

void Joint::ApplySettings() {
    btGeneric6DofSpring2Constraint& constraint = *native_->constraint;
    const float step = World().stepDeltaTime;
    for (int axis = 0; axis < 6; ++axis) {
        const AxisSetting setting = SettingOf(axis);
        // Bullet takes angular limits in radians: a limit of 45 degrees becomes about 0.785.
        const float unit = axis < 3 ? 1.0f : kRadiansPerDegree;
        switch (setting.motion) {
            case AxisMotion::Locked:
                constraint.setLimit(axis, 0.0f, 0.0f);
                break;
            case AxisMotion::Limited:
                constraint.setLimit(axis, setting.low * unit, setting.high * unit);
                break;
            case AxisMotion::Free:
                // Bullet reads a lower limit above the upper one as no limit.
                constraint.setLimit(axis, 1.0f, -1.0f);
                break;
        }
        const bool softLimit = setting.motion == AxisMotion::Limited && setting.spring > 0.0f;
        if (softLimit) {
            // The usual mapping of a spring and damper onto the limit's error
            // reduction and softness, for one fixed step.
            const float stiffness = step * setting.spring;
            // With a step of 0.02, spring 1000 and damper 10, stiffness is 20 and the denominator
            // 30, giving an error reduction of about 0.67 and a softness of about 0.033.
            const float denominator = stiffness + setting.damper;
            constraint.setParam(BT_CONSTRAINT_STOP_ERP, stiffness / denominator, axis);
            constraint.setParam(BT_CONSTRAINT_STOP_CFM, 1.0f / denominator, axis);
        } else {
            // Written even for hard limits, because an axis that was soft before would keep its
            // old parameters.
            constraint.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
            constraint.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
        }
        constraint.setBounce(axis, setting.bounciness);
    }
}

// Clears the loads so that CheckBreak does not judge this step by what an earlier one left behind.
void Joint::BeginStep() {
    JointNative& self = *native_;
    const btVector3 zero(0, 0, 0);
    self.feedback.m_appliedForceBodyA = zero;
    self.feedback.m_appliedTorqueBodyA = zero;
    self.feedback.m_appliedForceBodyB = zero;
    self.feedback.m_appliedTorqueBodyB = zero;
}

void Joint::CheckBreak(float) {
    JointNative& self = *native_;
    if (self.constraint == nullptr) {
        return;
    }
    // Picks the load on our own body, which is Bullet's second body when the joint is tied to the
    // world.
    const btVector3& force =
        self.ownBodyFirst ? self.feedback.m_appliedForceBodyA : self.feedback.m_appliedForceBodyB;
    const btVector3& torque =
        self.ownBodyFirst ? self.feedback.m_appliedTorqueBodyA : self.feedback.m_appliedTorqueBodyB;
    const float forceSize = static_cast<float>(force.length());
    const float torqueSize = static_cast<float>(torque.length());
    // The default break values are infinite, and no load compares greater than infinity, so such a
    // joint holds.
    const bool forceBreaks = forceSize > breakForce_;
    if (!forceBreaks && !(torqueSize > breakTorque_)) {
        return;
    }
    // Set before letting go, so that a Connect call from here on, even from a handler of the event
    // below, is refused.
    broken_ = true;
    Disconnect();
    // If both limits are exceeded, the force is the value reported.
    broken.Invoke(forceBreaks ? forceSize : torqueSize);
}

}  // namespace engine
