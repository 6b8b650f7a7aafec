/*
 * Pulls a body back when the step just taken carried one of its convex parts too deep into static
 * geometry. Clamp takes the pose saved before the step and the one Bullet produced, and tests each
 * part's path with a shape sweep and then a ray. Both tests write to one FirstTouch, which keeps
 * the earliest contact over all the parts. The saved pose must therefore belong to the same step,
 * and Clamp must run after the solver has moved the body.
 */
#include "engine/physics/native/SweptMotion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/WorldQueries.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>

namespace engine {
namespace {

// The earliest moment of the step at which one part of the body touches a
// surface it moves into, and that surface's normal.
struct FirstTouch {
    // Starts at the end of the step, so a touch has to come earlier than that to be recorded.
    float fraction = 1.0f;
    Vector3 normal{0.0f};
    bool found = false;
};

// Sweeps one part in a straight line with the orientation it has at the end of the step; turning
// during the step is not followed.
void SweepPart(const WorldQueries& queries, const QueryFilter& filter, const btConvexShape& shape,
               const btTransform& from, const btTransform& to, FirstTouch& touch) {
    const Vector3 start = FromBullet(from.getOrigin());
    const Vector3 motion = FromBullet(to.getOrigin()) - start;
    const float length = Magnitude(motion);
    if (length < SweptMotion::kMinMotion) {
        return;
    }
    const Vector3 direction = motion / length;
    QueryHit hit;
    if (!queries.Sweep(shape, FromBullet(to.getRotation()), start, direction, length, filter,
                       hit)) {
        return;
    }
    // A part already touching a surface (fraction 0) is the solver's to push out.
    const float fraction = hit.distance / length;
    // The motion left after the contact, measured along the inward normal, is the depth the part
    // would reach. With a motion of 1 and a hit at 0.6, a head-on path ends 0.4 deep and is
    // caught, while a grazing one with a dot product of -0.1 ends 0.04 deep and is left to the
    // solver.
    const float beyond = (length - hit.distance) * -Dot(direction, hit.normal);
    if (fraction <= 0.0f || beyond <= SweptMotion::kAllowedPenetration ||
        fraction >= touch.fraction) {
        return;
    }
    touch.fraction = fraction;
    touch.normal = hit.normal;
    touch.found = true;
}

// The same along a ray from the part's centre, as far as the part reaches
// ahead of it: Bullet's sweep can miss a very large box (a barrier along a
// whole track) where a ray, measured exactly, does not.
void RayPart(const WorldQueries& queries, const QueryFilter& filter, const btConvexShape& shape,
             const btTransform& from, const btTransform& to, FirstTouch& touch) {
    const Vector3 start = FromBullet(from.getOrigin());
    const Vector3 motion = FromBullet(to.getOrigin()) - start;
    const float length = Magnitude(motion);
    if (length < SweptMotion::kMinMotion) {
        return;
    }
    const Vector3 direction = motion / length;
    // The supporting vertex is asked for in the part's own frame, so the direction is turned by
    // the inverse rotation first. Its projection on the direction is how far the part extends
    // ahead of its centre.
    const btVector3 local = from.getBasis().transpose() * ToBullet(direction);
    const float reach = static_cast<float>(local.dot(shape.localGetSupportingVertex(local)));
    QueryHit hit;
    if (!queries.NearestRay(start, direction, length + reach, filter, hit)) {
        return;
    }
    // Subtracting the reach turns a centre distance into a surface distance. With reach 2, motion
    // 1 and a hit at 2.6, the front touches at fraction 0.6 and would end 0.4 deep.
    const float fraction = (hit.distance - reach) / length;
    const float beyond = (length + reach - hit.distance) * -Dot(direction, hit.normal);
    if (fraction <= 0.0f || beyond <= SweptMotion::kAllowedPenetration ||
        fraction >= touch.fraction) {
        return;
    }
    touch.fraction = fraction;
    touch.normal = hit.normal;
    touch.found = true;
}

}  // namespace

bool SweptMotion::Clamp(PhysicsWorld::Native& world, Rigidbody& body) {
    BodyNative& native = *body.native();
    btRigidBody& bullet = *native.body;
    if (body.isKinematic() || !body.detectCollisions() || !bullet.isActive()) {
        return false;
    }
    const btTransform before = native.poseBeforeStep;
    const btTransform after = bullet.getWorldTransform();
    const btVector3 motion = after.getOrigin() - before.getOrigin();
    if (motion.length() < kMinMotion) {
        return false;
    }
    QueryFilter filter;
    // Only layers this body collides with can stop it, and its own colliders are left out, or its
    // parts would block each other.
    filter.layerMask = world.CollisionMaskOf(body.gameObject()->layer());
    filter.ignoredBody = &body;
    filter.staticOnly = true;
    const WorldQueries queries(world);
    FirstTouch touch;
    const btCompoundShape& compound = native.compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape* part = compound.getChildShape(i);
        // The cast to btConvexShape below depends on this check.
        if (!part->isConvex()) {
            continue;
        }
        const btTransform local = compound.getChildTransform(i);
        const auto& convex = *static_cast<const btConvexShape*>(part);
        // Placing the child under both body poses gives each part its own path, so a part far from
        // the centre is followed when the body turns.
        SweepPart(queries, filter, convex, before * local, after * local, touch);
        RayPart(queries, filter, convex, before * local, after * local, touch);
    }
    if (!touch.found) {
        return false;
    }
    const float length = static_cast<float>(motion.length());
    // The gap is turned into a fraction of the motion: a touch at 0.6 of a motion of 1 keeps 0.59.
    // The lower limit stops a very early touch from moving the body behind its starting point.
    const float kept = std::max(touch.fraction - kContactGap / length, 0.0f);
    // Only the position is pulled back; the rotation the step produced stays.
    btTransform placed = after;
    placed.setOrigin(before.getOrigin() + motion * kept);
    bullet.setWorldTransform(placed);
    // Bullet interpolates from this second transform, so leaving it would still show the body at
    // the far side.
    bullet.setInterpolationWorldTransform(placed);
    const Vector3 velocity = FromBullet(bullet.getLinearVelocity());
    // Removing only the part of the velocity that points into the surface lets the body slide on.
    // Velocity (10, 0, -3) against normal (-1, 0, 0) becomes (0, 0, -3); a body already moving
    // away is unchanged.
    const float into = Dot(velocity, touch.normal);
    if (into < 0.0f) {
        bullet.setLinearVelocity(ToBullet(velocity - touch.normal * into));
    }
    // The body moved outside Bullet's step, so its broadphase box has to be brought up to date for
    // later pairs and queries.
    world.world.updateSingleAabb(&bullet);
    return true;
}

}  // namespace engine
