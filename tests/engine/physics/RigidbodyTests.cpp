/*
 * Checks how bodies react to gravity, forces, teleports, constraints, layers and materials. Each
 * test builds a small scene, sets one property, runs a fixed number of steps and compares the
 * result with a value worked out by hand. Parameterised tests cover the force modes,
 * centre-of-mass offsets, layer changes, and the combining of bounciness and friction. Tolerances
 * are wide where the solver decides the outcome and narrow where the result is exact arithmetic.
 */
#include "PhysicsScene.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace physics_tests {
namespace {

TEST(Rigidbody, DroppedBoxComesToRestOnTheGround) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    // Three different edges, so the resting height of 0.3 shows that the box landed on its
    // intended face.
    const Vector3 size(1.0f, 0.6f, 2.0f);
    Rigidbody* box = PhysicsScene::BoxBody("Box", Vector3(0, 3, 0), size, 5.0f);
    scene.Seconds(3.0);
    EXPECT_NEAR(box->transform().position().y, size.y / 2, 0.02f);
    // The body's own position and the transform must agree once the box is at rest.
    EXPECT_NEAR(box->position().y, box->transform().position().y, 1e-4f);
    EXPECT_LT(Magnitude(box->velocity()), 0.05f);
    EXPECT_GT(Dot(box->transform().up(), Vectors::up), 0.999f);
}

// An offset for the centre of mass, in the column's own space, and the side it should fall to.
struct TipCase {
    Vector3 centerOfMass;
    // The world direction the column's top should lean towards.
    Vector3 lean;
};

class CenterOfMassTips : public testing::TestWithParam<TipCase> {};

TEST_P(CenterOfMassTips, ColumnFallsTowardsItsMovedCenterOfMass) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* column =
        PhysicsScene::BoxBody("Column", Vector3(0, 1, 0), Vector3(0.4f, 2, 0.4f), 10.0f);
    // The column is 0.4 m wide and starts with its base on the ground. It must stand by itself
    // first, so that the later fall can be put down to the change.
    scene.Seconds(0.5);
    ASSERT_GT(Dot(column->transform().up(), Vectors::up), 0.999f) << "stands before the change";
    // 0.5 m off the axis is well outside the half width of 0.2, so the weight no longer lies over
    // the base and the column tips.
    column->SetCenterOfMass(GetParam().centerOfMass);
    // Setting a centre by hand has to switch the automatic one off.
    EXPECT_FALSE(column->automaticCenterOfMass());
    scene.Seconds(2.0);
    const Vector3 up = column->transform().up();
    // For a level direction this product is the sine of the tilt, so more than 0.5 means over 30
    // degrees towards the expected side.
    EXPECT_GT(Dot(up, GetParam().lean), 0.5f) << "up is " << up.x << ", " << up.y << ", " << up.z;
}

INSTANTIATE_TEST_SUITE_P(Offsets, CenterOfMassTips,
                         testing::Values(TipCase{{0.5f, 0, 0}, {1, 0, 0}},
                                         TipCase{{-0.5f, 0, 0}, {-1, 0, 0}},
                                         TipCase{{0, 0, 0.5f}, {0, 0, 1}},
                                         TipCase{{0, 0, -0.5f}, {0, 0, -1}}));

struct ForceCase {
    ForceMode mode;
    // The velocity change a force of 1 N gives a body of 1 kg in one step of dt.
    float perNewton;
    // True for the modes whose effect is divided by the mass of the body.
    bool scalesWithMass;
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsTheirModeSays) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::SphereBody("Ball", Vector3(0, 10, 0), 0.5f, 4.0f);
    body->SetUseGravity(false);
    const float force = 8.0f;
    body->AddForce(Vector3(force, 0, 0), GetParam().mode);
    scene.Steps(1);
    // For 8 units on 4 kg: Force gives 8 * 0.02 / 4 = 0.04 m/s, Acceleration 0.16, Impulse 2 and
    // VelocityChange 8. A mass other than 1 is needed to tell the modes apart.
    const float expected =
        force * GetParam().perNewton / (GetParam().scalesWithMass ? body->mass() : 1.0f);
    EXPECT_NEAR(body->velocity().x, expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         testing::Values(ForceCase{ForceMode::Force, float(kStep), true},
                                         ForceCase{ForceMode::Acceleration, float(kStep), false},
                                         ForceCase{ForceMode::Impulse, 1.0f, true},
                                         ForceCase{ForceMode::VelocityChange, 1.0f, false}));

TEST(Rigidbody, SettingTheTransformTeleportsTheBody) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* box = PhysicsScene::BoxBody("Box", Vector3(0, 0.5f, 0), Vector3(1), 1.0f);
    scene.Seconds(0.5);
    // A jump of several metres while the box rests. After a single step the body must be at the
    // new place, and still at resting height, not dragged back to where the simulation had it.
    box->transform().SetPosition(Vector3(5, 0.5f, -3));
    scene.Steps(1);
    EXPECT_NEAR(box->position().x, 5.0f, 0.01f);
    EXPECT_NEAR(box->position().z, -3.0f, 0.01f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, KinematicMovePositionArrivesWithMatchingVelocity) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::BoxBody("Lift", Vector3(0, 0, 0), Vector3(1), 1.0f);
    body->SetIsKinematic(true);
    scene.Steps(1);
    body->MovePosition(Vector3(0.1f, 0, 0));
    scene.Steps(1);
    EXPECT_NEAR(body->transform().position().x, 0.1f, 1e-4f);
    // The body covers the 0.1 m within one step of 0.02 s, so it reports 5 m/s although no force
    // acted on it.
    EXPECT_NEAR(body->velocity().x, 0.1f / float(kStep), 0.01f);
    const float degrees = 9.0f;
    body->MoveRotation(AngleAxis(degrees, Vectors::up));
    scene.Steps(1);
    EXPECT_NEAR(Angle(body->transform().rotation(), AngleAxis(degrees, Vectors::up)), 0.0f, 0.01f);
    // 9 degrees is 0.157 rad, and turning that far in 0.02 s is about 7.85 rad/s.
    EXPECT_NEAR(body->angularVelocity().y, glm::radians(degrees) / float(kStep), 0.05f);
}

TEST(Rigidbody, ColliderAddedAtRunTimeJoinsTheBodyAndRemovedOneLeaves) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::SphereBody("Body", Vector3(0, 0, 0), 0.5f, 1.0f);
    body->SetIsKinematic(true);
    GameObject* part = GameObject::Create("Part");
    part->transform().SetParent(&body->transform(), false);
    part->transform().SetLocalPosition(Vector3(3, 0, 0));
    BoxCollider* box = part->AddComponent<BoxCollider>();
    // Counts the sphere and the child's box. The part has no Rigidbody, so its collider joins the
    // parent's body, and does so at once: no step is run in this test.
    ASSERT_EQ(body->colliders().size(), 2u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 5, 0), Vector3(0, -1, 0), hit));
    // The hit names the collider that was struck, while rigidbody() leads to the parent that owns
    // it.
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // Disabling is enough to take the collider out of both the body's list and the queries.
    box->SetEnabled(false);
    EXPECT_EQ(body->colliders().size(), 1u);
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 5, 0), Vector3(0, -1, 0), hit));
}

TEST(Rigidbody, ConstraintsFreezeTheirAxes) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::SphereBody("Ball", Vector3(0, 10, 0), 0.5f, 1.0f);
    // Leaves x and z free. Gravity stays on and a torque is applied below, so both frozen parts
    // are put to the test.
    body->SetConstraints(kFreezePositionY | kFreezeRotation);
    body->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    body->AddTorque(Vector3(0, 5, 0), ForceMode::VelocityChange);
    scene.Seconds(0.5);
    EXPECT_NEAR(body->transform().position().y, 10.0f, 1e-4f);
    // 1 m/s for half a second is 0.5 m at most; the free axis must have covered the greater part
    // of it.
    EXPECT_GT(body->transform().position().x, 0.4f);
    EXPECT_NEAR(Magnitude(body->angularVelocity()), 0.0f, 1e-5f);
}

// When the two layers are set apart: before the first step, by moving a resting box onto a layer
// already ignored, or by ignoring the layer of a resting box. The last two need a contact that
// already exists to be dropped.
enum class LayerChange { IgnoreBeforeDrop, MoveToIgnoredLayerWhileResting, IgnoreWhileResting };

class LayerMatrix : public testing::TestWithParam<LayerChange> {};

TEST_P(LayerMatrix, LayersKeptApartPassThroughEachOtherAtOnce) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    constexpr int kLayer = 8;
    Rigidbody* box = PhysicsScene::BoxBody("Box", Vector3(0, 0.5f, 0), Vector3(1), 1.0f);
    const LayerChange change = GetParam();
    // In the remaining case the box stays on its initial layer, so that it can come to rest on the
    // ground first.
    if (change != LayerChange::MoveToIgnoredLayerWhileResting) {
        box->gameObject()->SetLayer(kLayer);
    }
    if (change == LayerChange::IgnoreBeforeDrop) {
        Physics::IgnoreLayerCollision(0, kLayer);
    }
    scene.Seconds(0.5);
    if (change == LayerChange::IgnoreWhileResting) {
        // Confirms that the ground did hold the box, at y = 0.5, before the layers are parted.
        ASSERT_GT(box->transform().position().y, 0.4f);
        // The layers are given in the opposite order to the other calls: the pair has to count
        // both ways round.
        Physics::IgnoreLayerCollision(kLayer, 0);
    } else if (change == LayerChange::MoveToIgnoredLayerWhileResting) {
        ASSERT_GT(box->transform().position().y, 0.4f);
        // Set while the box is still on its old layer, so it is the SetLayer call below that ends
        // the contact.
        Physics::IgnoreLayerCollision(0, kLayer);
        box->gameObject()->SetLayer(kLayer);
    }
    scene.Seconds(1.0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kLayer, 0));
    // A box that went on resting would stay near 0.5, even asleep; it has to start falling as soon
    // as the pair is ignored.
    EXPECT_LT(box->transform().position().y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Changes, LayerMatrix,
                         testing::Values(LayerChange::IgnoreBeforeDrop,
                                         LayerChange::MoveToIgnoredLayerWhileResting,
                                         LayerChange::IgnoreWhileResting));

TEST(Rigidbody, RestingBodyFallsAsleepAndWakesWhenPushed) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* box = PhysicsScene::BoxBody("Box", Vector3(0, 0.5f, 0), Vector3(1), 1.0f);
    // Long enough for the settled box to be put to sleep.
    scene.Seconds(4.0);
    EXPECT_TRUE(box->IsSleeping());
    box->AddForce(Vector3(0, 0, 5), ForceMode::VelocityChange);
    // Checked before any step: the push itself must wake the body.
    EXPECT_FALSE(box->IsSleeping());
    scene.Steps(5);
    // Five steps at 5 m/s would cover 0.5 m without friction, so 0.1 leaves ample room for it.
    EXPECT_GT(box->transform().position().z, 0.1f);
}

// The bounciness of both materials, how they are combined, and the result.
struct BounceCase {
    float ballBounciness;
    float groundBounciness;
    PhysicMaterialCombine combine;
    // The share of the drop height the ball should climb back to.
    float expectedShare;
};

class Bounciness : public testing::TestWithParam<BounceCase> {};

TEST_P(Bounciness, CombinedMaterialsSetHowHighABallBounces) {
    PhysicsScene scene;
    const BounceCase& c = GetParam();
    PhysicMaterial ground;
    ground.bounciness = c.groundBounciness;
    // Only the ground's combine mode is set and the ball keeps its default, so the table expects
    // the ground's mode to decide for the pair. With Average, 0.8 and 0 give 0.4, and so 0.16 of
    // the height.
    ground.bounceCombine = c.combine;
    PhysicsScene::Ground()->SetMaterial(ground);
    Rigidbody* ball = PhysicsScene::SphereBody("Ball", Vector3(0, 2.5f, 0), 0.5f, 1.0f);
    PhysicMaterial rubber;
    rubber.bounciness = c.ballBounciness;
    ball->GetComponent<SphereCollider>()->SetMaterial(rubber);
    // The ball's centre starts at 2.5 and its radius is 0.5, so its underside falls 2 m.
    const float drop = 2.0f;
    float highest = 0.0f;
    bool bounced = false;
    for (int i = 0; i < 100; ++i) {
        scene.Steps(1);
        // Stays true once the ball has moved upwards. Without this the starting height would count
        // as the highest point. If the ball does not bounce, highest remains 0.
        bounced = bounced || ball->velocity().y > 0.1f;
        if (bounced) {
            // Takes off the radius, so that the height is that of the underside, like drop.
            highest = std::max(highest, ball->transform().position().y - 0.5f);
        }
    }
    EXPECT_NEAR(highest / drop, c.expectedShare, 0.12f);
}

// Bounciness keeps that share of the speed, so that share squared of the height.
INSTANTIATE_TEST_SUITE_P(
    Materials, Bounciness,
    testing::Values(BounceCase{0.0f, 0.0f, PhysicMaterialCombine::Average, 0.0f},
                    BounceCase{1.0f, 0.0f, PhysicMaterialCombine::Maximum, 1.0f},
                    BounceCase{0.8f, 0.0f, PhysicMaterialCombine::Average, 0.4f * 0.4f},
                    BounceCase{1.0f, 0.0f, PhysicMaterialCombine::Minimum, 0.0f}));

// The box's friction and combine mode, and whether it should slide; the ramp keeps the default
// material.
struct FrictionCase {
    float boxFriction;
    PhysicMaterialCombine combine;
    bool slides;
};

class Friction : public testing::TestWithParam<FrictionCase> {};

// A box on a 20 degree ramp of the default material (0.6) holds where the
// combined friction exceeds tan(20) = 0.36.
TEST_P(Friction, CombinedFrictionDecidesWhetherABoxSlidesDownARamp) {
    PhysicsScene scene;
    const Quaternion tilt = AngleAxis(20.0f, Vectors::right);
    PhysicsScene::StaticBox("Ramp", Vector3(0, 0, 0), Vector3(10, 1, 10), tilt);
    // Half the ramp's thickness plus half the box's edge, turned along the ramp's normal, so the
    // box starts flush on the surface and does not drop or tumble first.
    const Vector3 start = tilt * Vector3(0, 0.5f + 0.25f, 0);
    GameObject* object = GameObject::Create("Box");
    object->transform().SetPositionAndRotation(start, tilt);
    auto* collider = object->AddComponent<BoxCollider>();
    collider->SetSize(Vector3(0.5f));
    PhysicMaterial material;
    material.friction = GetParam().boxFriction;
    material.frictionCombine = GetParam().combine;
    collider->SetMaterial(material);
    // The mass is left at its default: whether a box slides depends on the angle and the friction,
    // not on its mass.
    object->AddComponent<Rigidbody>();
    scene.Seconds(1.0);
    const float travelled = Distance(object->transform().position(), start);
    if (GetParam().slides) {
        // With a combined friction of 0.3 the box barely slides: about 0.3 m in this second under
        // earth gravity. A shorter run or a gentler ramp would miss this mark.
        EXPECT_GT(travelled, 0.2f);
    } else {
        EXPECT_LT(travelled, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Materials, Friction,
                         testing::Values(FrictionCase{0.6f, PhysicMaterialCombine::Average, false},
                                         FrictionCase{0.0f, PhysicMaterialCombine::Average, true},
                                         FrictionCase{0.0f, PhysicMaterialCombine::Minimum, true},
                                         FrictionCase{0.0f, PhysicMaterialCombine::Maximum,
                                                      false}));

}  // namespace
}  // namespace physics_tests
