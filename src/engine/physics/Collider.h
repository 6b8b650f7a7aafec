#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicMaterial.h"

#include <cstdint>
#include <memory>

namespace engine {

class Rigidbody;
struct ColliderNative;

// Base of the shapes that take part in contacts, triggers and queries. A
// collider under a Rigidbody (on its object or below it) becomes part of that
// body's compound shape; a collider with no body is static. A trigger reports
// overlaps instead of colliding and always moves with its object. The layer is
// the object's layer.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);
    // Layers (a mask) this collider never touches nor overlaps, whatever the
    // layer matrix says: a volume that only the player may walk into need not
    // report every road and wall it passes. It holds for a collider that is an
    // object of its own (a trigger, a static collider); the parts of a body's
    // compound shape pair as their body does. Queries are not affected.
    int32_t excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(int32_t layers);

    // The body this collider moves with: the nearest enabled Rigidbody on its
    // object or a parent, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // Whether the point (world space) lies inside the solid; surfaces (meshes,
    // heightfields) contain nothing.
    bool ContainsPoint(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    // The physics module's side of the collider.
    virtual ColliderGeometry Geometry() const = 0;
    // Meshes and heightfields are static only: a body does not take them in.
    virtual bool CanJoinRigidbody() const { return true; }
    // A collider that moves itself (the character controller) without a body.
    virtual bool MovesWithoutRigidbody() const { return false; }
    ColliderNative& native() const { return *native_; }
    // Enters the simulation (into the nearest body's compound shape, or as an
    // object of its own) and leaves it again; a body calls these when it
    // adopts or lets go of its colliders.
    void Join();
    void Leave();
    bool joined() const;

protected:
    // Called by the concrete colliders when their shape changes.
    void GeometryChanged();

private:
    // The nearest Rigidbody on this object or a parent, when it is simulated.
    Rigidbody* FindBody() const;
    void JoinAlone(Rigidbody* carrier);

    std::unique_ptr<ColliderNative> native_;
    PhysicMaterial material_;
    bool isTrigger_ = false;
    int32_t excludeLayers_ = 0;
};

}  // namespace engine
