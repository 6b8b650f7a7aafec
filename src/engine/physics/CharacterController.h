#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

// Which sides the last Move touched something on.
enum CollisionFlags : uint32_t {
    kCollisionNone = 0,
    kCollidedSides = 1u << 0,
    kCollidedAbove = 1u << 1,
    kCollidedBelow = 1u << 2,
};

// A kinematic, upright capsule moved only by Move: each call sweeps the capsule
// through the world and slides along what it meets. It climbs steps up to
// `stepOffset` high and walkable slopes up to `slopeLimit` degrees, and stays
// `skinWidth` away from surfaces. Bodies stop it like walls do; bodies that
// move into it bounce off, and it is never pushed. Disabling it takes it out
// of contacts, triggers and queries.
class CharacterController : public Collider {
public:
    // Moves by `motion` (world metres) and returns where it collided.
    uint32_t Move(Vector3 motion);
    // Walks at `speed` (m/s, horizontal) for this frame with gravity; true when grounded.
    bool SimpleMove(Vector3 speed);

    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float metres);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres);
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float metres);

    bool isGrounded() const { return (collisionFlags_ & kCollidedBelow) != 0; }
    uint32_t collisionFlags() const { return collisionFlags_; }
    // The displacement of the last Move divided by the frame time.
    Vector3 velocity() const { return velocity_; }

    ColliderGeometry Geometry() const override;
    bool CanJoinRigidbody() const override { return false; }
    bool MovesWithoutRigidbody() const override { return true; }

private:
    struct Attempt {
        Vector3 end{0.0f};
        uint32_t flags = kCollisionNone;
        bool landedOnSteep = false;
    };
    Attempt TryMove(Vector3 start, Vector3 horizontal, float vertical, float stepUp) const;
    Vector3 Slide(Vector3 start, Vector3 motion, uint32_t& flags) const;
    // How far the capsule at `from` may travel along `direction` (unit) before
    // coming within the skin of something; `normal` gets what it met.
    struct Touch {
        bool blocked = false;
        Vector3 normal{0.0f};
        Vector3 point{0.0f};
    };
    float Clearance(Vector3 from, Vector3 direction, float distance, Touch& touch) const;
    bool Walkable(Vector3 normal) const;
    // Whether the surface at a touched point is walkable: a capsule resting on
    // a step's edge touches it at a slant, yet the step's top is flat.
    bool WalkableBelow(const Touch& touch, Vector3 capsuleCenter, float startFeet) const;
    Vector3 CapsuleCenter() const;
    void PlaceCapsule(Vector3 capsuleCenter);

    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_{0.0f};
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    uint32_t collisionFlags_ = kCollisionNone;
    Vector3 velocity_{0.0f};
};

}  // namespace engine
