/*
 * Checks how a capsule-shaped walker moves through a physics scene: floors, walls, roofs, steps,
 * slopes, triggers and thrown bodies. Tests create a PhysicsScene first, then the obstacles, then
 * a walker with fixed measurements. Walk calls Move many times without stepping the scene, while
 * tests that need trigger hooks, other bodies or a velocity step the scene as well. Expected
 * positions come from pace times time, less the capsule's radius and its skin width.
 */
#include "PhysicsScene.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace physics_tests {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A walker on the floor: capsule 2 m tall, feet at the object's origin.
CharacterController* Walker(Vector3 feet) {
    GameObject* object = GameObject::Create("Walker");
    object->transform().SetPosition(feet);
    auto* controller = object->AddComponent<CharacterController>();
    // Half the height of 2 m, so the bottom of the capsule lies at the object's origin and
    // position().y can be read as the height of the feet.
    controller->SetCenter(Vector3(0, 1, 0));
    controller->SetRadius(0.4f);
    controller->SetHeight(2.0f);
    controller->SetStepOffset(0.3f);
    controller->SetSlopeLimit(45.0f);
    return controller;
}

// Walks at `velocity` (m/s) with gravity for `frames` frames of 1/60 s.
void Walk(CharacterController& controller, Vector3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The downward part is a steady 5 m/s, about 0.083 m a frame, and does not build up. It
        // presses the walker to the floor on each move, so it follows the ground and stays
        // grounded.
        controller.Move((velocity + Vector3(0, -5.0f, 0)) * kFrame);
    }
}

TEST(CharacterController, SettlesOnTheFloorAndReportsGrounded) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    CharacterController* walker = Walker(Vector3(0, 0.5f, 0));
    Walk(*walker, Vector3(0.0f), 60);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_TRUE(walker->collisionFlags() & kCollidedBelow);
    // The capsule rests its skin width above the floor, not at zero. The fall of 0.5 m takes about
    // six frames of the sixty.
    EXPECT_NEAR(walker->transform().position().y, walker->skinWidth(), 0.03f);
}

TEST(CharacterController, WalksAlongAWallWithoutSticking) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    // A wall along z whose face is at x = 1.
    PhysicsScene::StaticBox("Wall", Vector3(1.5f, 1.5f, 0), Vector3(1, 3, 30));
    CharacterController* walker = Walker(Vector3(0, 0, -5));
    // Standing still first lets the walker settle, so the walk that follows starts from the floor.
    Walk(*walker, Vector3(0, 0, 0), 10);
    // Heading into the wall at 45 degrees, 3 m/s forward and 3 m/s into it.
    Walk(*walker, Vector3(3, 0, 3), 60);
    const Vector3 feet = walker->transform().position();
    EXPECT_LE(feet.x, 1.0f - walker->radius() + 1e-3f) << "never inside the wall";
    EXPECT_GT(feet.x, 1.0f - walker->radius() - walker->skinWidth() - 0.02f) << "against it";
    // Sixty frames at 3 m/s make 3 m along the wall. The walker must keep nine tenths of that, 2.7
    // m, so it has to pass z = -2.3.
    EXPECT_GT(feet.z, -5.0f + 3.0f * 0.9f) << "slides on along the wall";
    EXPECT_TRUE(walker->collisionFlags() & kCollidedSides);
}

TEST(CharacterController, WalksUnderARoofLowerThanItsStepLift) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    // A roof whose underside is 0.25 m above the capsule's top, closer than
    // the step offset; its front edge at z = 1.
    PhysicsScene::StaticBox("Roof", Vector3(0, 2.0f + 0.25f + 0.5f, 3.0f), Vector3(4, 1, 4));
    CharacterController* walker = Walker(Vector3(0, 0, -1));
    Walk(*walker, Vector3(0.0f), 10);
    // Ninety frames at 2 m/s make 3 m, from z = -1 to about 2. A walker lifted by its full step
    // offset of 0.3 m would hit the roof, which leaves 0.25 m, and stay in front of z = 1.
    Walk(*walker, Vector3(0, 0, 2), 90);
    EXPECT_GT(walker->transform().position().z, 1.5f) << "passes under the roof's edge";
    EXPECT_NEAR(walker->transform().position().y, walker->skinWidth(), 0.03f);
}

struct StepCase {
    float height;
    bool climbs;
};

class Steps : public testing::TestWithParam<StepCase> {};

TEST_P(Steps, ClimbsOnlyStepsWithinTheStepOffset) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    const float height = GetParam().height;
    // Centred at half its height, the box stands on the floor; its front face is at z = 2 and its
    // back at z = 4.
    PhysicsScene::StaticBox("Step", Vector3(0, height / 2, 3), Vector3(4, height, 2));
    CharacterController* walker = Walker(Vector3(0, 0, 0));
    Walk(*walker, Vector3(0.0f), 10);
    Walk(*walker, Vector3(0, 0, 2), 90);
    const Vector3 feet = walker->transform().position();
    if (GetParam().climbs) {
        EXPECT_GT(feet.z, 2.5f);
        EXPECT_NEAR(feet.y, height + walker->skinWidth(), 0.05f);
    } else {
        // A blocked walker stops with its radius of 0.4 m in front of the face, near z = 1.6. The
        // height check also rules out hanging part of the way up.
        EXPECT_LT(feet.z, 2.0f - walker->radius() + 0.01f);
        EXPECT_LT(feet.y, 0.15f);
    }
}

// The heights lie on both sides of the step offset of 0.3 m set in Walker.
INSTANTIATE_TEST_SUITE_P(Heights, Steps,
                         testing::Values(StepCase{0.15f, true}, StepCase{0.25f, true},
                                         StepCase{0.45f, false}, StepCase{0.8f, false}));

struct SlopeCase {
    float degrees;
    bool climbs;
};

class Slopes : public testing::TestWithParam<SlopeCase> {};

TEST_P(Slopes, StopsOnSlopesSteeperThanTheLimit) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    // A ramp rising towards +z from z = 2.
    const float degrees = GetParam().degrees;
    const float length = 20.0f;
    const float radians = glm::radians(degrees);
    // Places the slab so that the lower edge of its top face lies on the floor at z = 2. From that
    // edge the centre is half the length up the slope and half the thickness of 1 m back into the
    // slab. At 20 degrees this gives y = 3.42 - 0.47 = 2.95 and z = 2 + 9.40 + 0.17 = 11.57.
    const Vector3 centre(0, std::sin(radians) * length / 2 - std::cos(radians) * 0.5f,
                         2 + std::cos(radians) * length / 2 + std::sin(radians) * 0.5f);
    PhysicsScene::StaticBox("Ramp", centre, Vector3(6, 1, length),
                            AngleAxis(-degrees, Vectors::right));
    CharacterController* walker = Walker(Vector3(0, 0, 0));
    Walk(*walker, Vector3(0.0f), 10);
    // Three seconds at 2 m/s make 6 m, about 4 m of them past the foot of the ramp. At 20 degrees
    // that is a rise of roughly 1.4 m, enough for the 1 m asked for below.
    Walk(*walker, Vector3(0, 0, 2), 180);
    const float climbed = walker->transform().position().y;
    if (GetParam().climbs) {
        EXPECT_GT(climbed, 1.0f);
    } else {
        // On a slope that is too steep the walker may still be lifted a little at the foot, but by
        // less than one step.
        EXPECT_LT(climbed, walker->stepOffset());
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, Slopes,
                         testing::Values(SlopeCase{20.0f, true}, SlopeCase{35.0f, true},
                                         SlopeCase{55.0f, false}, SlopeCase{70.0f, false}));

// Counts the trigger hooks the walker's object hears.
class TriggerCount : public Behaviour {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST(CharacterController, WalkingThroughATriggerEntersAndLeavesItOnce) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    PhysicsScene::StaticBox("Door", Vector3(0, 1, 3), Vector3(3, 2, 1))->SetIsTrigger(true);
    CharacterController* walker = Walker(Vector3(0, 0, 0));
    auto* count = walker->gameObject()->AddComponent<TriggerCount>();
    for (int i = 0; i < 150; ++i) {
        // At 0.05 m a step the walker overlaps the door for dozens of steps, so a count of one
        // shows that staying inside does not repeat the enter hook. The 150 moves make 7.5 m, well
        // past the door's back at z = 3.5.
        walker->Move(Vector3(0, -0.05f, 0.05f));
        scene.Steps(1);
    }
    EXPECT_GT(walker->transform().position().z, 6.0f);
    EXPECT_EQ(count->enters, 1);
    EXPECT_EQ(count->exits, 1);
}

TEST(CharacterController, StopsABodyThrownAtItWithoutBeingMoved) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* ball = PhysicsScene::SphereBody("Ball", Vector3(0, 1, 4), 0.3f, 5.0f);
    // Without gravity the ball flies level at the middle of the capsule. Unhindered it would cover
    // 6 m in the second and end at z = -2, behind the walker.
    ball->SetUseGravity(false);
    ball->SetVelocity(Vector3(0, 0, -6));
    CharacterController* walker = Walker(Vector3(0, 0, 0));
    scene.Seconds(1.0);
    // Exact equality is possible because Move is never called here; a push from the ball would
    // show at once.
    EXPECT_EQ(walker->transform().position(), Vector3(0, 0, 0));
    EXPECT_GT(ball->transform().position().z, walker->radius()) << "never passes through";
}

TEST(CharacterController, VelocityIsTheLastMoveOverTheFrameTime) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    CharacterController* walker = Walker(Vector3(0, 0, 0));
    const Vector3 pace(1.5f, 0, -2.0f);
    for (int i = 0; i < 20; ++i) {
        walker->Move((pace + Vector3(0, -3, 0)) * float(kStep));
        // The scene advances by one step for each move of `pace` times kStep, so distance over
        // time gives back the pace.
        scene.Steps(1);
    }
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(walker->velocity().x, pace.x, 1e-3f);
    EXPECT_NEAR(walker->velocity().z, pace.z, 1e-3f);
    // The moves ask for 3 m/s downward, so zero here shows that velocity comes from the distance
    // really covered and not from the one requested.
    EXPECT_NEAR(walker->velocity().y, 0.0f, 1e-3f) << "the floor stops the fall";
}

TEST(CharacterController, DisabledControllerLeavesCollisionsAndQueries) {
    PhysicsScene scene;
    // There is no ground in this scene, so the walker is the one thing the ray can hit, and a miss
    // later can only come from disabling it.
    CharacterController* walker = Walker(Vector3(0, 0, 0));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
    walker->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
}

}  // namespace
}  // namespace physics_tests
