#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/PhysicsWorldNative.h"
#include "engine/physics/native/WorldQueries.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A slide stops after this many surfaces in one move.
constexpr int kSlideIterations = 4;
constexpr float kTinyDistance = 1e-5f;
// Slopes within this many degrees above the limit still count as walkable,
// so that a limit equal to a slope's angle does not flicker.
constexpr float kSlopeTolerance = 0.5f;

// How far beyond a touched point the surface under it is probed: past the
// few centimetres by which collision margins round the edges.
constexpr float kProbeInset = 0.05f;

const Vector3 kUp = Vectors::up;

}  // namespace

void CharacterController::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    GeometryChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = std::max(radius, 1e-3f);
    GeometryChanged();
}

void CharacterController::SetCenter(Vector3 center) {
    center_ = center;
    GeometryChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetStepOffset(float metres) {
    stepOffset_ = std::max(metres, 0.0f);
}

void CharacterController::SetSkinWidth(float metres) {
    skinWidth_ = std::max(metres, 1e-4f);
}

void CharacterController::SetMinMoveDistance(float metres) {
    minMoveDistance_ = std::max(metres, 0.0f);
}

ColliderGeometry CharacterController::Geometry() const {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Capsule;
    geometry.center = center_;
    geometry.radius = radius_;
    geometry.height = std::max(height_, 2.0f * radius_);
    geometry.direction = 1;
    return geometry;
}

Vector3 CharacterController::CapsuleCenter() const {
    return transform().TransformPoint(center_);
}

void CharacterController::PlaceCapsule(Vector3 capsuleCenter) {
    Transform& self = transform();
    self.SetPosition(self.position() + (capsuleCenter - CapsuleCenter()));
}

bool CharacterController::Walkable(Vector3 normal) const {
    return Angle(normal, kUp) <= slopeLimit_ + kSlopeTolerance;
}

float CharacterController::Clearance(Vector3 from, Vector3 direction, float distance,
                                     Touch& touch) const {
    touch.blocked = false;
    if (distance <= kTinyDistance) {
        return 0.0f;
    }
    PhysicsWorld::Native& world = PhysicsWorld::Current().native();
    QueryFilter filter;
    filter.layerMask = world.CollisionMaskOf(gameObject()->layer());
    filter.ignoredCollider = this;
    const auto& shape = static_cast<const btConvexShape&>(*native().built.shape);
    QueryHit hit;
    if (!WorldQueries(world).Sweep(shape, Quaternion(1, 0, 0, 0), from, direction,
                                   distance + skinWidth_, filter, hit)) {
        return distance;
    }
    touch.blocked = true;
    touch.normal = hit.normal;
    touch.point = hit.point;
    return std::clamp(hit.distance - skinWidth_, 0.0f, distance);
}

Vector3 CharacterController::Slide(Vector3 start, Vector3 motion, uint32_t& flags) const {
    Vector3 position = start;
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations && Magnitude(remaining) > kTinyDistance; ++i) {
        const float length = Magnitude(remaining);
        const Vector3 direction = remaining / length;
        Touch touch;
        const float travel = Clearance(position, direction, length, touch);
        position += direction * travel;
        if (!touch.blocked) {
            break;
        }
        const float upness = Dot(touch.normal, kUp);
        if (upness > 0.7f) {
            flags |= kCollidedBelow;
        } else if (upness < -0.7f) {
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
        }
        // Sideways the capsule slides along everything as along a wall: it
        // rises only by its step-up, so edges and steep slopes cannot lift it.
        const Vector3 wall = Normalized(ProjectOnPlane(touch.normal, kUp));
        const Vector3 slidePlane = SqrMagnitude(wall) > 0.0f ? wall : touch.normal;
        remaining = ProjectOnPlane(direction * (length - travel), slidePlane);
    }
    return position;
}

bool CharacterController::WalkableBelow(const Touch& touch, Vector3 capsuleCenter,
                                        float startFeet) const {
    // Nothing higher than the step offset above where the move began can be
    // stood on, however flat.
    if (Dot(touch.point, kUp) - startFeet > stepOffset_) {
        return false;
    }
    if (Walkable(touch.normal)) {
        return true;
    }
    PhysicsWorld::Native& world = PhysicsWorld::Current().native();
    QueryFilter filter;
    filter.layerMask = world.CollisionMaskOf(gameObject()->layer());
    filter.ignoredCollider = this;
    // Just beyond the touched point, away from the capsule's axis: the top of
    // a step there, more of the slope on a slope.
    const Vector3 outward = Normalized(ProjectOnPlane(touch.point - capsuleCenter, kUp));
    const Vector3 probe = touch.point + outward * kProbeInset + kUp * stepOffset_;
    QueryHit hit;
    return WorldQueries(world).NearestRay(probe, -kUp, stepOffset_ + kProbeInset, filter, hit) &&
           Walkable(hit.normal);
}

CharacterController::Attempt CharacterController::TryMove(Vector3 start, Vector3 horizontal,
                                                          float vertical, float stepUp) const {
    Attempt attempt;
    Vector3 position = start;
    Touch touch;

    const float rise = stepUp + std::max(vertical, 0.0f);
    const float risen = Clearance(position, kUp, rise, touch);
    position += kUp * risen;
    if (touch.blocked && vertical > 0.0f && risen < rise) {
        attempt.flags |= kCollidedAbove;
    }

    position = Slide(position, horizontal, attempt.flags);

    // Down again by what the step lifted plus the wanted fall; when the move
    // started on the ground, reach a step further to follow stairs down.
    const float fall = std::min(risen, stepUp) + std::max(-vertical, 0.0f);
    const float snap = (isGrounded() && vertical <= 0.0f) ? stepOffset_ : 0.0f;
    const float dropped = Clearance(position, -kUp, fall + snap, touch);
    if (touch.blocked) {
        position -= kUp * dropped;
        attempt.flags |= kCollidedBelow;
        const bool climbed = Dot(position - start, kUp) > kTinyDistance;
        const float startFeet = Dot(start, kUp) - 0.5f * std::max(height_, 2.0f * radius_);
        attempt.landedOnSteep = climbed && !WalkableBelow(touch, position, startFeet);
    } else {
        position -= kUp * fall;
    }
    attempt.end = position;
    return attempt;
}

uint32_t CharacterController::Move(Vector3 motion) {
    if (!joined()) {
        Log::Warning("CharacterController on '{}' was moved while disabled; it stays put", name());
        return kCollisionNone;
    }
    if (Magnitude(motion) < minMoveDistance_) {
        motion = Vector3(0.0f);
    }
    const Vector3 start = CapsuleCenter();
    const float vertical = Dot(motion, kUp);
    const Vector3 horizontal = motion - kUp * vertical;
    const bool walking = SqrMagnitude(horizontal) > 0.0f && vertical <= 0.0f;
    const float stepUp = walking && isGrounded() ? stepOffset_ : 0.0f;
    Attempt attempt = TryMove(start, horizontal, vertical, stepUp);
    if (attempt.landedOnSteep) {
        // The step-up carried the capsule onto a slope it may not walk: the
        // move happens again on the ground, where the slope blocks it.
        attempt = TryMove(start, horizontal, vertical, 0.0f);
    } else if (stepUp > 0.0f && (attempt.flags & (kCollidedSides | kCollidedAbove)) != 0) {
        // Lifted by the step, the capsule may meet what it passes under (a
        // low roof): then the move without the lift goes further.
        const Attempt level = TryMove(start, horizontal, vertical, 0.0f);
        const auto across = [&](const Attempt& tried) {
            return SqrMagnitude(ProjectOnPlane(tried.end - start, kUp));
        };
        if (across(level) > across(attempt) + kTinyDistance * kTinyDistance) {
            attempt = level;
        }
    }
    PlaceCapsule(attempt.end);
    // The simulation sees the capsule's new place at once, for the queries
    // and moves that follow in this step.
    PhysicsWorld::Current().native().SyncStandalone(*this);
    collisionFlags_ = attempt.flags;
    const float frame = Time::deltaTime();
    velocity_ = frame > 0.0f ? (attempt.end - start) / frame : Vector3(0.0f);
    return collisionFlags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    // Falling speed carries over between calls through the last velocity.
    const float frame = Time::deltaTime();
    const float gravity = PhysicsWorld::Current().gravity().y;
    const float fallSpeed = isGrounded() ? 0.0f : velocity_.y;
    const Vector3 horizontal = speed - kUp * Dot(speed, kUp);
    Move((horizontal + kUp * (fallSpeed + gravity * frame)) * frame);
    return isGrounded();
}

}  // namespace engine
