/*
 * Runs ray, sweep and overlap queries against the Bullet world and reports them as engine
 * colliders. Each query passes a collector to Bullet, which first asks it per object whether to
 * test at all and then hands it the contacts; the collector resolves each contact to a collider
 * and applies the QueryFilter. Rays treat boxes separately: objects that are plain boxes are set
 * aside during Bullet's pass and measured exactly afterwards. Ray queries share scratch lists in
 * the world's native data, so one must not start while another is running.
 */
#include "engine/physics/native/WorldQueries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An infinite query reaches this far past the world's bounds.
constexpr float kBeyondWorld = 1.0f;

// A cheap rejection before any shape is tested. An object with its own collider can be judged
// completely here, an object without a tag is never reported, and a compound body is only checked
// against the ignored body.
bool PassesBroadphase(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsObjectTag* tag = PhysicsObjectTag::Of(object);
    if (tag == nullptr) {
        return false;
    }
    if (tag->collider != nullptr) {
        return filter.Accepts(*tag->collider);
    }
    // The parts of a compound body are checked one by one when hit.
    return tag->body != filter.ignoredBody;
}

// Bullet reports a compound's child number in the triangle field. For a mesh it is a real triangle
// number, which does no harm because Resolve ignores the index when the object has its own
// collider.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

// Bullet meets convex shapes by an iterative cast that is off by millimetres
// on large boxes: enough to make a suspension on a big floor jitter. A ray
// that hit a box is measured again exactly, slab by slab, in the box's frame.
bool ExactBoxHit(const btCollisionObject& object, int childIndex, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& worldNormal) {
    // Both outputs are written only on success, so a caller may keep its earlier fraction and
    // normal when this returns false. For a compound the child's pose and shape replace the
    // object's, which needs a valid child index.
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform pose = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            return false;
        }
        pose = pose * compound->getChildTransform(childIndex);
        shape = compound->getChildShape(childIndex);
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        return false;
    }
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    // The delta is not normalised, so positions along the ray run from 0 at its start to 1 at its
    // end, the same fraction Bullet uses.
    const btTransform inverse = pose.inverse();
    const btVector3 start = inverse * from;
    const btVector3 delta = (inverse * to) - start;
    // The ray is inside the box where its stretches through all three slabs overlap. Along x,
    // going from -5 to 5 through half extent 1, it enters at 0.4 and leaves at 0.6 with normal -x.
    btScalar enter = 0;
    btScalar leave = 1;
    int enterAxis = -1;
    btScalar enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a slab would divide by nearly zero. It either runs outside the slab
        // and misses, or lies within it and this axis sets no limit.
        if (std::abs(delta[axis]) < SIMD_EPSILON) {
            if (std::abs(start[axis]) > half[axis]) {
                return false;
            }
            continue;
        }
        btScalar near = (-half[axis] - start[axis]) / delta[axis];
        btScalar far = (half[axis] - start[axis]) / delta[axis];
        btScalar sign = -1;
        // Travelling in the negative direction meets the positive face first, so the two are
        // swapped and the normal points the other way.
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        // A box wholly behind the start has a negative exit, which falls below the initial entry
        // of 0 and ends the test here.
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    // No axis was entered after the start, so the ray begins inside the box or on its face; that
    // does not count as a hit.
    if (enterAxis < 0) {
        return false;
    }
    btVector3 localNormal(0, 0, 0);
    localNormal[enterAxis] = enterSign;
    fraction = enter;
    worldNormal = pose.getBasis() * localNormal;
    return true;
}

// Gathers ray hits in two passes, Bullet's callbacks during rayTest and then MeasureBoxes, both
// ending in Record. In nearest mode the hit list must be empty at the start, because its first
// element is taken as the best hit so far. The filter and both lists are held by reference and
// must outlive the collector.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(Vector3 origin, Vector3 direction, float length, const QueryFilter& filter,
                 bool nearestOnly, std::vector<QueryHit>& hits,
                 std::vector<const btCollisionObject*>& plainBoxes)
        : origin_(origin),
          direction_(direction),
          length_(length),
          filter_(filter),
          nearestOnly_(nearestOnly),
          hits_(hits),
          plainBoxes_(plainBoxes) {
        // The list is reused between queries, so boxes from the previous ray have to go first.
        plainBoxes_.clear();
        // A mesh is a surface seen from outside: a ray from behind it passes.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // Plain boxes are left to MeasureBoxes: Bullet's iterative cast misses a
    // ray that starts close to a large box's face (a wheel whose mount sank
    // to the road's surface).
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!PassesBroadphase(proxy, filter_)) {
            return false;
        }
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Only an object whose own shape is a box is set aside. Boxes inside a compound still go
        // through Bullet and are corrected in addSingleResult.
        if (object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            plainBoxes_.push_back(object);
            return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        Collider* collider =
            WorldQueries::Resolve(result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
        // A solid the ray starts in is passed through. Returning the unchanged closest fraction
        // drops this hit without shortening the rest of the search.
        if (collider == nullptr || !filter_.Accepts(*collider) ||
            collider->ContainsPoint(origin_)) {
            return m_closestHitFraction;
        }
        // Bullet may give the normal in the object's frame; only the rotation applies to a
        // direction.
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // The result is ignored on purpose: for anything but a box the call changes nothing, and
        // Bullet's own fraction and normal are recorded.
        ExactBoxHit(*result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo),
                    ToBullet(origin_), ToBullet(origin_ + direction_ * length_),
                    result.m_hitFraction, normal);
        Record(collider, *result.m_collisionObject, result.m_hitFraction, normal);
        return m_closestHitFraction;
    }

    // The plain boxes the ray's path crossed, measured slab by slab.
    void MeasureBoxes() {
        for (const btCollisionObject* object : plainBoxes_) {
            // These objects are not compounds, so there is no child index to pass. Starting inside
            // needs no separate check, since ExactBoxHit already refuses it.
            Collider* collider = WorldQueries::Resolve(object, -1);
            btScalar fraction = 1;
            btVector3 normal(0, 1, 0);
            if (collider == nullptr || !filter_.Accepts(*collider) ||
                !ExactBoxHit(*object, -1, ToBullet(origin_),
                             ToBullet(origin_ + direction_ * length_), fraction, normal)) {
                continue;
            }
            Record(collider, *object, fraction, normal);
        }
    }

private:
    void Record(Collider* collider, const btCollisionObject& object, btScalar fraction,
                const btVector3& normal) {
        QueryHit hit;
        hit.collider = collider;
        hit.distance = static_cast<float>(fraction) * length_;
        hit.point = origin_ + direction_ * hit.distance;
        hit.normal = Normalized(FromBullet(normal));
        // When every hit is wanted the closest fraction stays as it was; lowering it would make
        // Bullet skip the objects farther away.
        if (!nearestOnly_) {
            hits_.push_back(hit);
            return;
        }
        if (hits_.empty()) {
            hits_.push_back(hit);
        } else if (hit.distance < hits_.front().distance) {
            hits_.front() = hit;
        } else {
            return;
        }
        m_collisionObject = &object;
        // In nearest mode the shorter fraction lets Bullet discard whatever lies beyond this hit.
        // A fraction of 0.3 on a ray of 10 is a hit at 3.
        m_closestHitFraction = fraction;
    }

    Vector3 origin_;
    Vector3 direction_;
    float length_;
    const QueryFilter& filter_;
    bool nearestOnly_;
    std::vector<QueryHit>& hits_;
    std::vector<const btCollisionObject*>& plainBoxes_;
};

// Keeps the one nearest hit that opposes the motion. The hit is meaningful only once found is
// true.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(Vector3 direction, float length, const QueryFilter& filter)
        : direction_(direction), length_(length), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesBroadphase(proxy, filter_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        Collider* collider = WorldQueries::Resolve(result.m_hitCollisionObject,
                                                   ChildIndexOf(result.m_localShapeInfo));
        if (collider == nullptr || !filter_.Accepts(*collider)) {
            return m_closestHitFraction;
        }
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        const Vector3 worldNormal = Normalized(FromBullet(normal));
        // A surface the shape moves away from (or already overlaps from
        // behind) does not stop it.
        if (Dot(worldNormal, direction_) >= 0.0f || result.m_hitFraction >= m_closestHitFraction) {
            // The closest fraction is returned unchanged, so a rejected surface does not hide a
            // blocking one farther along.
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        hit.collider = collider;
        hit.distance = static_cast<float>(result.m_hitFraction) * length_;
        // Unlike the normal, the point is used without a transform, as Bullet gives it in world
        // space for sweeps despite the name.
        hit.point = FromBullet(result.m_hitPointLocal);
        hit.normal = worldNormal;
        found = true;
        return m_closestHitFraction;
    }

    QueryHit hit;
    bool found = false;

private:
    Vector3 direction_;
    float length_;
    const QueryFilter& filter_;
};

// Collects the colliders a probe shape touches, each one once. The list belongs to the caller and
// may already hold entries, which are neither removed nor added again.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter, bool firstOnly,
                     std::vector<Collider*>& found)
        : probe_(probe), filter_(filter), firstOnly_(firstOnly), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // With firstOnly set, any entry in the list turns away the remaining objects, so such a
        // query has to start with an empty list.
        return !(firstOnly_ && !found_.empty()) && PassesBroadphase(proxy, filter_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first,
                             int /*partId0*/, int index0, const btCollisionObjectWrapper* second,
                             int /*partId1*/, int index1) override {
        // Bullet also reports points that are merely close; a positive distance is a gap, while
        // zero or less is contact.
        if (point.getDistance() > 0.0f) {
            return 0;
        }
        // The probe can be on either side of the pair, and the child index has to come from the
        // same side as the other object.
        const bool probeFirst = first->getCollisionObject() == &probe_;
        const btCollisionObjectWrapper* other = probeFirst ? second : first;
        Collider* collider =
            WorldQueries::Resolve(other->getCollisionObject(), probeFirst ? index1 : index0);
        // One collider can yield several contact points, so the list is searched before adding.
        if (collider != nullptr && filter_.Accepts(*collider) &&
            std::find(found_.begin(), found_.end(), collider) == found_.end()) {
            found_.push_back(collider);
        }
        return 0;
    }

private:
    const btCollisionObject& probe_;
    const QueryFilter& filter_;
    bool firstOnly_;
    std::vector<Collider*>& found_;
};

}  // namespace

// Every condition must hold for a collider to be reported, and triggers are left out unless the
// query asks for them.
bool QueryFilter::Accepts(const Collider& collider) const {
    if (&collider == ignoredCollider || (collider.isTrigger() && !hitTriggers)) {
        return false;
    }
    // The null check matters: a collider without a body would otherwise equal an unset ignoredBody
    // and be dropped from every query.
    if (ignoredBody != nullptr && collider.attachedRigidbody() == ignoredBody) {
        return false;
    }
    // Static here means having no rigidbody and also not being moved in some other way.
    if (staticOnly && (collider.attachedRigidbody() != nullptr || collider.MovesWithoutRigidbody())) {
        return false;
    }
    return LayerMask::Contains(layerMask, collider.gameObject()->layer());
}

// Maps a Bullet object back to its collider. A standalone object names it in its tag; a body's
// object looks it up by child index, so the index matters only there. Callers must expect null.
Collider* WorldQueries::Resolve(const btCollisionObject* object, int childIndex) {
    const PhysicsObjectTag* tag = object != nullptr ? PhysicsObjectTag::Of(object) : nullptr;
    if (tag == nullptr) {
        return nullptr;
    }
    if (tag->collider != nullptr) {
        return tag->collider;
    }
    return tag->body != nullptr ? tag->body->ColliderAtChild(childIndex) : nullptr;
}

// Bullet needs a finite end point. From any origin, the distance to the centre of the world's
// bounds plus half their diagonal reaches past everything in them. At the centre of bounds with
// half diagonal 50 this gives 51, so an infinite query becomes 51 and one of 20 stays 20.
float WorldQueries::FiniteLength(Vector3 origin, float maxDistance) const {
    btVector3 low;
    btVector3 high;
    native_.broadphase.getBroadphaseAabb(low, high);
    const Vector3 center = FromBullet((low + high) * 0.5f);
    const float reach =
        Distance(origin, center) + Magnitude(FromBullet(high - low)) * 0.5f + kBeyondWorld;
    return std::isfinite(maxDistance) ? std::min(maxDistance, reach) : reach;
}

void WorldQueries::Ray(Vector3 origin, Vector3 direction, float maxDistance,
                       const QueryFilter& filter, bool nearestOnly,
                       std::vector<QueryHit>& hits) const {
    const Vector3 unit = Normalized(direction);
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (SqrMagnitude(unit) == 0.0f || !(maxDistance > 0.0f)) {
        return;
    }
    const float length = FiniteLength(origin, maxDistance);
    const Vector3 end = origin + unit * length;
    // Hits are appended to what the caller already has, and only the new ones are sorted by
    // distance.
    const size_t firstNew = hits.size();
    RayCollector collector(origin, unit, length, filter, nearestOnly, hits, native_.rayBoxes);
    native_.world.rayTest(ToBullet(origin), ToBullet(end), collector);
    // Has to follow rayTest, which fills the list of boxes while it walks the broadphase.
    collector.MeasureBoxes();
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(firstNew), hits.end(),
              [](const QueryHit& a, const QueryHit& b) { return a.distance < b.distance; });
}

bool WorldQueries::NearestRay(Vector3 origin, Vector3 direction, float maxDistance,
                              const QueryFilter& filter, QueryHit& hit) const {
    // The shared list avoids an allocation per ray; clearing it is what nearest mode relies on.
    // The caller's hit is left untouched when nothing is met.
    std::vector<QueryHit>& hits = native_.rayHits;
    hits.clear();
    Ray(origin, direction, maxDistance, filter, true, hits);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

bool WorldQueries::Sweep(const btConvexShape& shape, Quaternion rotation, Vector3 origin,
                         Vector3 direction, float distance, const QueryFilter& filter,
                         QueryHit& hit) const {
    const Vector3 unit = Normalized(direction);
    if (SqrMagnitude(unit) == 0.0f || !(distance > 0.0f)) {
        return false;
    }
    const float length = FiniteLength(origin, distance);
    SweepCollector collector(unit, length, filter);
    // Start and end carry the same rotation, so the shape is only moved, never turned, along the
    // path.
    native_.world.convexSweepTest(&shape, ToBullet(origin, rotation),
                                  ToBullet(origin + unit * length, rotation), collector);
    if (collector.found) {
        hit = collector.hit;
    }
    return collector.found;
}

void WorldQueries::Overlap(btCollisionShape& shape, Vector3 position, Quaternion rotation,
                           const QueryFilter& filter, bool firstOnly,
                           std::vector<Collider*>& found) const {
    // The probe is a temporary object that never joins the world; it borrows the caller's shape
    // for the length of the test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(position, rotation));
    OverlapCollector collector(probe, filter, firstOnly, found);
    native_.world.contactTest(&probe, collector);
}

}  // namespace engine
