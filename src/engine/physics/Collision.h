#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact between two colliders, as seen from one side. The pointers are
// valid during the hook only.
class Collision {
public:
    // The other side.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other side's velocity minus this side's, taken before the step that
    // reported the contact (so an impact shows the approach speed).
    Vector3 relativeVelocity{0.0f};
    // Total impulse the contact applied to this side during the step.
    Vector3 impulse{0.0f};
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
