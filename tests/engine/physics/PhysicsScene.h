/*
 * Gives the physics tests a headless world that they advance by hand, and short builders for the
 * usual objects. Steps and Seconds act on the world held by the instance, while the static
 * builders create objects through GameObject::Create. The tests therefore declare a scene first,
 * build into it, and then step it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/HeadlessWorld.h"

#include <string>

namespace physics_tests {

using namespace engine;

// One fixed step per frame keeps the step counts of the tests exact.
constexpr double kStep = 0.02;

class PhysicsScene {
public:
    testing_support::HeadlessWorld& world() { return world_; }
    // Both ways of advancing pass kStep as the step length, so one second is 50 steps.
    void Steps(int count) { world_.Step(count, kStep); }
    void Seconds(double seconds) { world_.StepSeconds(seconds, kStep); }

    // Adds no Rigidbody, so the box is a fixed obstacle. The size is the full edge length, centred
    // on the position, and the default rotation is the identity with w first.
    static BoxCollider* StaticBox(const std::string& name, Vector3 position, Vector3 size,
                                  Quaternion rotation = Quaternion(1, 0, 0, 0)) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPositionAndRotation(position, rotation);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A square floor (40 m by default) whose top is at y = 0.
    static BoxCollider* Ground(float side = 40.0f) {
        return StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(side, 1, side));
    }

    static Rigidbody* BoxBody(const std::string& name, Vector3 position, Vector3 size, float mass) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        Rigidbody* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }

    static Rigidbody* SphereBody(const std::string& name, Vector3 position, float radius,
                                 float mass) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        // Here the body is added before its collider, the other way round from BoxBody.
        Rigidbody* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        object->AddComponent<SphereCollider>()->SetRadius(radius);
        return body;
    }

private:
    testing_support::HeadlessWorld world_;
};

}  // namespace physics_tests
