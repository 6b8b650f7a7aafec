/*
 * Hangs bodies on joints and checks how far the joints let them move. In three of the tests the
 * joint has no connected body and so holds its object against a fixed point in the world; the
 * other ties two bodies together. The tests set break forces, motions and limits, step the scene,
 * and compare positions or angles with the values worked out from that setup.
 */
#include "PhysicsScene.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace physics_tests {
namespace {

TEST(Joints, FixedJointHoldsUntilItsBreakForceThenBreaksOnceAndFreesTheBody) {
    PhysicsScene scene;
    Rigidbody* weight = PhysicsScene::SphereBody("Weight", Vector3(0, 5, 0), 0.3f, 1.0f);
    FixedJoint* joint = weight->gameObject()->AddComponent<FixedJoint>();
    joint->SetBreakForce(100.0f);
    int breaks = 0;
    float breakingForce = 0.0f;
    // Counts the calls instead of setting a flag, so that a second report of the same break would
    // be noticed.
    joint->broken.Add([&](float force) {
        ++breaks;
        breakingForce = force;
    });
    scene.Seconds(1.0);
    EXPECT_NEAR(weight->transform().position().y, 5.0f, 0.01f) << "its own weight is held";
    EXPECT_EQ(breaks, 0);
    // Five times the break force. It acts in the next step, which is why the break is looked for
    // after Steps(1).
    weight->AddForce(Vector3(0, -500, 0));
    scene.Steps(1);
    EXPECT_EQ(breaks, 1);
    EXPECT_GT(breakingForce, joint->breakForce());
    EXPECT_TRUE(joint->isBroken());
    scene.Seconds(0.5);
    EXPECT_EQ(breaks, 1);
    EXPECT_LT(weight->transform().position().y, 4.0f) << "falls once free";
}

TEST(Joints, LinearLimitStopsTheFallAtItsDistanceAndCanChangeAtRunTime) {
    PhysicsScene scene;
    Rigidbody* weight = PhysicsScene::SphereBody("Weight", Vector3(0, 5, 0), 0.3f, 1.0f);
    auto* joint = weight->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    // The limit is a distance from where the joint was set up, y = 5, so the fall ends at 5 - 0.5
    // = 4.5.
    joint->SetLinearLimit(SoftJointLimit{0.5f, 0.0f});
    scene.Seconds(1.5);
    EXPECT_NEAR(weight->transform().position().y, 4.5f, 0.02f);
    // Still measured from y = 5 and not from the place reached: the weight goes down to 3.5, not
    // to 4.5 - 1.5 = 3.0.
    joint->SetLinearLimit(SoftJointLimit{1.5f, 0.0f});
    scene.Seconds(1.5);
    EXPECT_NEAR(weight->transform().position().y, 3.5f, 0.02f);
    EXPECT_NEAR(weight->transform().position().x, 0.0f, 1e-3f);
}

TEST(Joints, JoinedBodiesPassThroughEachOther) {
    PhysicsScene scene;
    Rigidbody* upper = PhysicsScene::BoxBody("Upper", Vector3(0, 5, 0), Vector3(1), 1.0f);
    Rigidbody* lower = PhysicsScene::BoxBody("Lower", Vector3(0, 3, 0), Vector3(1), 1.0f);
    // Kinematic, so the upper box neither falls nor gives way if it is hit.
    upper->SetIsKinematic(true);
    lower->SetUseGravity(false);
    auto* joint = lower->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(upper);
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularXMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularZMotion(ConfigurableJointMotion::Locked);
    // One second at 4 m/s leads from y = 3 to y = 7. The boxes would touch after 1 m, at y = 4, so
    // a collision would keep the lower one far below the 6.5 checked at the end.
    lower->SetVelocity(Vector3(0, 4, 0));
    scene.Seconds(1.0);
    // Sliding up along the free axis, it meets the upper box and goes on.
    EXPECT_GT(lower->transform().position().y, 6.5f);
}

TEST(Joints, AngularLimitBoundsTheSwingOfAPendulum) {
    PhysicsScene scene;
    Rigidbody* bob = PhysicsScene::SphereBody("Bob", Vector3(0, 4, 0), 0.2f, 1.0f);
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    // The anchor lies 1 m above the bob, which puts the pivot at (0, 5, 0) and makes the pendulum
    // 1 m long.
    joint->SetAnchor(Vector3(0, 1, 0));
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularZMotion(ConfigurableJointMotion::Locked);
    // With the other five motions locked, rotation about x is the one movement left.
    joint->SetAngularXMotion(ConfigurableJointMotion::Limited);
    const float limit = 20.0f;
    joint->SetLowAngularXLimit(SoftJointLimit{-limit, 0.0f});
    joint->SetHighAngularXLimit(SoftJointLimit{limit, 0.0f});
    scene.Steps(1);
    // A push along z swings the bob about the x axis. Under earth gravity 2 m/s would carry it to
    // about 37 degrees, so it is the limit that must stop it near 20.
    bob->SetVelocity(Vector3(0, 0, 2));
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        scene.Steps(1);
        // The bob turns rigidly with its arm, so the tilt of its up axis is the angle of the
        // swing.
        widest = std::max(widest, Angle(bob->transform().up(), Vectors::up));
        const Vector3 pivot(0, 5, 0);
        ASSERT_NEAR(Distance(bob->transform().position(), pivot), 1.0f, 0.02f) << "step " << i;
    }
    // The widest angle has to lie between 16 and 22.5 degrees: the limit is reached, and overshot
    // only slightly.
    EXPECT_GT(widest, limit * 0.8f) << "it swung up to the limit";
    EXPECT_LT(widest, limit + 2.5f);
}

}  // namespace
}  // namespace physics_tests
