#pragma once

// Turns collider descriptions into Bullet shapes. Internal to the physics module.

#include "engine/physics/ColliderGeometry.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btTransform.h>

#include <memory>

namespace engine {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // Triangle meshes keep their index view alive here; the vertices and
    // indices themselves stay with the collider.
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    // Where the shape's own frame sits in the collider object's frame
    // (scaled centre, capsule axis, heightfield origin).
    btTransform offset = btTransform::getIdentity();
    // Zero for shapes that only static colliders may use.
    float volume = 0.0f;
    // Inertia of one kilogram of this shape about its own frame.
    btVector3 unitInertia{0, 0, 0};
};

class ShapeFactory {
public:
    static BuiltShape Build(const ColliderGeometry& geometry, Vector3 scale);
    // Whether a point in the collider object's local space (before scale) lies
    // inside the solid; always false for meshes and heightfields, which are surfaces.
    static bool Contains(const ColliderGeometry& geometry, Vector3 scale, Vector3 localPoint);
};

}  // namespace engine
