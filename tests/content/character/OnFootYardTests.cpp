/*
 * Plays the on-foot character through the test yard with simulated keys and checks where it ends
 * up and what it is doing. A test builds a YardWalker, places the character, presses or holds
 * keys, and then advances the simulation for a set time or until a condition holds. The yard's
 * pieces are found through constants of the scene's namespace, so the start points follow the
 * layout. Outcomes are read from the position, the walker's fields, the animator's state and, in
 * several tests, the telemetry text.
 */
#include "YardWalker.h"

#include "content/scenes/TestTrackYard.h"
#include "game/character/IKPerson.h"
#include "game/character/ThirdPersonController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Vector3;
namespace yard = content::test_track_yard;

// Open ground inside the yard, away from every piece.
const Vector3 kOpenGround(10.0f, 0.0f, -20.0f);
// A share of the expected speed, not an absolute margin: the walk at 2.0 may measure 1.9 to 2.1.
constexpr float kLocomotionTolerance = 0.05f;

// Advances the simulation and divides the straight-line distance between start and end by the
// time, so a curved path reads slower than it was. Height is dropped to keep vertical movement out
// of the figure.
float HorizontalSpeedOver(YardWalker& yard, double seconds) {
    const Vector3 from = yard.Position();
    yard.Run(seconds);
    const Vector3 travel = yard.Position() - from;
    return engine::Magnitude(Vector3(travel.x, 0.0f, travel.z)) / static_cast<float>(seconds);
}

struct GaitCase {
    const char* name;
    std::vector<KeyCode> keys;
    float speed;
};

TEST(OnFootYard, WalksRunsAndSprintsAtTheirSpeeds) {
    const std::vector<GaitCase> gaits = {
        {"walk", {}, 2.0f}, {"run", {KeyCode::R}, 3.6f}, {"sprint", {KeyCode::LeftShift}, 5.335f}};
    // A fresh yard for each gait, so that a held key or a switched-on run does not carry over into
    // the next case.
    for (const GaitCase& gait : gaits) {
        YardWalker yard;
        ASSERT_NE(yard.walker, nullptr);
        yard.PlaceAt(kOpenGround);
        for (const KeyCode key : gait.keys) {
            // Run is switched on by one press and lasts, while sprint needs its key held down for
            // the whole measurement.
            key == KeyCode::R ? yard.Press(key) : yard.Hold(key, true);
        }
        yard.Hold(KeyCode::W, true);
        // Gives the character time to get up to speed, so the second measured below holds steady
        // movement only.
        yard.Run(1.5);
        EXPECT_NEAR(HorizontalSpeedOver(yard, 1.0), gait.speed, gait.speed * kLocomotionTolerance)
            << gait.name;
        EXPECT_TRUE(yard.walker->Grounded) << gait.name;
        EXPECT_EQ(yard.State(), "Idle Walk Run Blend") << gait.name;
        // It went the way the camera looks.
        EXPECT_GT(yard.Position().z, kOpenGround.z + 3.0f) << gait.name;
    }
}

TEST(OnFootYard, JumpsOntoABox) {
    YardWalker yard;
    ASSERT_NE(yard.walker, nullptr);
    const float height = yard::kBoxHeights[0];
    yard.PlaceAt({yard::kBoxXs[0], 0.0f, yard::kBoxZ - 2.0f});
    yard.Hold(KeyCode::W, true);
    // A short run-up: at the walking speed of 2.0 it covers at most 0.9 of the 2 units to kBoxZ,
    // so the jump starts before the box.
    yard.Run(0.45);
    yard.Press(KeyCode::Space);
    EXPECT_TRUE(yard.RunUntil([&] { return !yard.walker->Grounded; }, 0.3));
    EXPECT_TRUE(yard.RunUntil([&] { return yard.State() == "JumpStart"; }, 0.3));
    yard.Run(0.4);
    // Lets go of forward after the take-off, so that the character comes to rest on the box
    // instead of walking on across it.
    yard.Hold(KeyCode::W, false);
    yard.Run(1.0);
    EXPECT_NEAR(yard.Position().y, height, 0.05f);
    EXPECT_TRUE(yard.walker->Grounded);
    // The commas on both sides make the search match a whole field, not part of a longer state
    // name.
    EXPECT_NE(yard.Telemetry().find(",JumpStart,"), std::string::npos);
}

TEST(OnFootYard, RollsForwardByItsClipAndNotThroughAWall) {
    YardWalker yard;
    ASSERT_NE(yard.walker, nullptr);
    yard.PlaceAt(kOpenGround);
    yard.Press(KeyCode::Q);
    EXPECT_TRUE(yard.RunUntil([&] { return yard.animator->GetBool("Rolando"); }, 0.3));
    EXPECT_TRUE(yard.RunUntil([&] { return yard.State() == "Roll"; }, 0.3));
    yard.Run(1.2);
    EXPECT_FALSE(yard.animator->GetBool("Rolando"));
    EXPECT_EQ(yard.State(), "Idle Walk Run Blend");
    // No movement key is held, so this distance comes from the roll alone.
    EXPECT_GT(yard.Position().z - kOpenGround.z, 2.5f);
    EXPECT_NE(yard.Telemetry().find(",Roll,"), std::string::npos);

    // Rolling at the ledge wall stops at the wall.
    yard.PlaceAt({yard::kLedgeXs[2], 0.0f, yard::kLedgeFaceZ - 1.5f});
    // The start is 1.5 from the wall's face and the open-ground roll covered more than 2.5, so
    // without the wall stopping it this roll would end beyond the face.
    yard.Press(KeyCode::Q);
    yard.Run(1.5);
    // Position is the capsule's middle line, which has to stay at least one radius short of the
    // face.
    EXPECT_LT(yard.Position().z, yard::kLedgeFaceZ - yard.capsule->radius());
    EXPECT_LT(yard.Position().y, 0.05f);
}

// The index of a ledge in the yard's arrays, the ClimbInt value expected in front of it, and the
// animator state that climbing it should enter.
struct LedgeCase {
    size_t ledge;
    int variant;
    const char* state;
};

TEST(OnFootYard, ClimbsEachLedgeWithItsVariantAndHandsOnTheEdge) {
    const LedgeCase ledges[] = {{0, 0, "Climb"}, {1, 1, "ClimbHigh"}, {2, 1, "ClimbHigh"}};
    for (const LedgeCase& ledge : ledges) {
        YardWalker yard;
        ASSERT_NE(yard.walker, nullptr);
        const float height = yard::kLedgeHeights[ledge.ledge];
        const float x = yard::kLedgeXs[ledge.ledge];
        yard.PlaceAt({x, 0.0f, yard::kLedgeFaceZ - 0.6f});
        EXPECT_TRUE(yard.walker->Climb) << height;
        EXPECT_EQ(yard.animator->GetInteger("ClimbInt"), ledge.variant) << height;
        // Well inside the variant's range, not on a bound.
        const float probe = yard.walker->RayCastdistance;
        // Takes the distance to the nearer of the bounds 1.0 and 2.2. A probe of 1.6 is 0.6 from
        // both and passes; 1.1 is only 0.1 from the lower one and fails, as a small change could
        // tip it into the other variant.
        EXPECT_GT(std::min(std::abs(probe - 1.0f), std::abs(probe - 2.2f)), 0.15f) << probe;

        yard.Press(KeyCode::Space);
        EXPECT_TRUE(yard.RunUntil([&] { return yard.State() == ledge.state; }, 0.5)) << height;
        // Mid-climb the hands are pinned on the edge.
        engine::BipedIK* ik = yard.walker->IKPerson->IKVolante.get();
        // Starts far too large, so if the hand is never pinned the distance check below fails
        // instead of passing unnoticed.
        float closest = 1e9f;
        float weight = 0.0f;
        yard.RunUntil(
            [&] {
                const float pinned =
                    ik->effector(engine::BipedIK::Effector::RightHand).positionWeight;
                // Below this weight the hand may still be on its way to the edge, so its position
                // would say nothing about the grip.
                if (pinned > 0.9f) {
                    weight = std::max(weight, pinned);
                    const Vector3 hand =
                        yard.animator->GetBoneTransform(engine::HumanBone::RightHand)->position();
                    // Keeps the best moment of the climb. Only height and depth count, because the
                    // edge runs along x and the hand may hold it anywhere.
                    closest = std::min(
                        closest, std::abs(hand.y - height) + std::abs(hand.z - yard::kLedgeFaceZ));
                }
                // The condition doubles as a probe that gathers weight and closest on each check,
                // and it ends the run once the animator's Climb flag is cleared.
                return !yard.animator->GetBool("Climb");
            },
            3.0);
        EXPECT_GT(weight, 0.9f) << height;
        EXPECT_LT(closest, 0.25f) << height;
        yard.Run(0.8);
        EXPECT_NEAR(yard.Position().y, height, 0.06f) << height;
        EXPECT_GT(yard.Position().z, yard::kLedgeFaceZ) << height;
        EXPECT_TRUE(yard.walker->Grounded) << height;
        EXPECT_TRUE(yard.capsule->enabled()) << height;
        EXPECT_EQ(yard.State(), "Idle Walk Run Blend") << height;
        // With the commas, a recorded ClimbHigh cannot pass for Climb.
        EXPECT_NE(yard.Telemetry().find(std::string(",") + ledge.state + ","), std::string::npos);
    }
}

TEST(OnFootYard, CrouchesThroughThePassageAndCannotStandUpUnderIt) {
    YardWalker yard;
    ASSERT_NE(yard.walker, nullptr);
    const Vector3 entrance(yard::kPassageX, 0.0f, yard::kPassageStartZ - 1.0f);

    // Standing, the roof stops the character at the entrance.
    yard.PlaceAt(entrance);
    // The start is 1 unit before the passage, and 1.5 s at walking speed would cover about 3, so
    // ending short of the entrance shows that something blocked the way.
    yard.Hold(KeyCode::W, true);
    yard.Run(1.5);
    yard.Hold(KeyCode::W, false);
    EXPECT_LT(yard.Position().z, yard::kPassageStartZ);

    yard.PlaceAt(entrance);
    yard.Press(KeyCode::LeftControl);
    EXPECT_TRUE(yard.animator->GetBool("Agachar"));
    // The capsule has to be lower than the roof right after the key press, before any walking
    // starts.
    EXPECT_LT(yard.capsule->height(), yard::kPassageClearance);
    yard.Hold(KeyCode::W, true);
    EXPECT_TRUE(yard.RunUntil(
        [&] { return yard.Position().z > yard::kPassageStartZ + yard::kPassageLength * 0.5f; },
        4.0));
    yard.Hold(KeyCode::W, false);
    yard.Run(0.3);
    EXPECT_EQ(yard.State(), "Crouch");

    // The same key toggles crouching, so this press asks to stand up. Under the roof it must be
    // refused: the flag stays set and the log says why.
    yard.Press(KeyCode::LeftControl);
    EXPECT_TRUE(yard.animator->GetBool("Agachar"));
    EXPECT_TRUE(yard.world.log().Contains("no room to stand up"));

    yard.Hold(KeyCode::W, true);
    EXPECT_TRUE(yard.RunUntil(
        [&] { return yard.Position().z > yard::kPassageStartZ + yard::kPassageLength + 0.6f; },
        5.0));
    yard.Hold(KeyCode::W, false);
    // The third press, now past the far end of the passage, is the same request as before and has
    // to succeed.
    yard.Press(KeyCode::LeftControl);
    EXPECT_FALSE(yard.animator->GetBool("Agachar"));
    yard.Run(0.5);
    EXPECT_EQ(yard.State(), "Idle Walk Run Blend");
    EXPECT_NE(yard.Telemetry().find(",Crouch,"), std::string::npos);
}

TEST(OnFootYard, ClimbsStepsAndWalkableSlopesButNotTheSteepest) {
    YardWalker yard;
    ASSERT_NE(yard.walker, nullptr);
    yard.PlaceAt({yard::kStepsX, 0.0f, yard::kFirstStepZ - 1.0f});
    yard.Hold(KeyCode::W, true);
    float highest = 0.0f;
    yard.RunUntil(
        [&] {
            // The peak is recorded along the way, since the run ends 2 units past the last step's
            // position, where the character may be back on lower ground.
            highest = std::max(highest, yard.Position().y);
            return yard.Position().z > yard::kFirstStepZ + 3.0f * yard::kStepSpacing + 2.0f;
        },
        8.0);
    yard.Hold(KeyCode::W, false);
    EXPECT_GT(yard.Position().z, yard::kFirstStepZ + 3.0f * yard::kStepSpacing + 2.0f);
    EXPECT_NEAR(highest, yard::kStepHeights[3], 0.05f);

    for (size_t i = 0; i < std::size(yard::kRampAngles); ++i) {
        const float angle = yard::kRampAngles[i];
        yard.PlaceAt({yard::kRampXs[i], 0.0f, yard::kRampZ - 1.0f});
        yard.Hold(KeyCode::W, true);
        float up = 0.0f;
        yard.RunUntil(
            [&] {
                up = std::max(up, yard.Position().y);
                // Never true, so the run lasts the full 3 seconds, and the peak is kept even if
                // the character slides back or walks off the end.
                return false;
            },
            3.0);
        yard.Hold(KeyCode::W, false);
        // The ramp's length is measured along the slope, so its top is length times the sine: at
        // 30 degrees, half the length.
        const float top = yard::kRampLength * engine::Mathf::Sin(angle * engine::Mathf::Deg2Rad);
        // The limit comes from the capsule itself, so changing it moves ramps between the two
        // expectations. A walkable ramp must be climbed to 85 percent of its height; on a steeper
        // one the character may gain less than 0.6.
        if (angle <= yard.capsule->slopeLimit()) {
            EXPECT_GT(up, top * 0.85f) << angle;
        } else {
            EXPECT_LT(up, 0.6f) << angle;
        }
    }
}

// Standing across a 30 degree ramp, each foot is planted on the slope under
// it: the uphill foot stands higher, both ankles their height above the ground.
TEST(OnFootYard, FeetStandOnTheSlopeUnderThem) {
    YardWalker yard;
    ASSERT_NE(yard.walker, nullptr);
    const float angle = yard::kRampAngles[1];
    const float alongRamp = 2.0f;
    // The surface height at this spot: 2 units along at 30 degrees gives 2 * 0.577, about 1.15.
    // The character is placed 0.3 above that and settles onto the slope during the run that
    // follows.
    const float up = alongRamp * engine::Mathf::Tan(angle * engine::Mathf::Deg2Rad);
    yard.PlaceAt({yard::kRampXs[1], up + 0.3f, yard::kRampZ + alongRamp}, 90.0f);
    yard.Run(1.0);
    ASSERT_TRUE(yard.walker->Grounded);
    const Vector3 left = yard.animator->GetBoneTransform(engine::HumanBone::LeftFoot)->position();
    const Vector3 right = yard.animator->GetBoneTransform(engine::HumanBone::RightFoot)->position();
    EXPECT_GT(left.y - right.y, 0.05f) << "the left foot is uphill";
    for (const Vector3& ankle : {left, right}) {
        engine::RaycastHit ground;
        // The ray starts half a unit above the ankle so that it begins over the surface even if
        // the foot has sunk in. The mask leaves out layer 6, so objects on that layer cannot be
        // hit in place of the ground.
        ASSERT_TRUE(engine::Physics::Raycast(ankle + Vector3(0.0f, 0.5f, 0.0f),
                                             Vector3(0.0f, -1.0f, 0.0f), ground, 2.0f, ~(1 << 6)));
        // The ankle may be 0.03 to 0.13 above the ground directly below it, which fails for a foot
        // that floats or sinks.
        EXPECT_NEAR(ankle.y - ground.point.y, 0.08f, 0.05f);
    }
}

TEST(OnFootYard, AFallGathersSpeedOnlyUpToTheTerminalVelocity) {
    YardWalker yard;
    ASSERT_NE(yard.walker, nullptr);
    // High enough that the character is still in the air after 5 seconds, which the checks below
    // depend on.
    yard.PlaceAt(kOpenGround + Vector3(0.0f, 300.0f, 0.0f));
    yard.Run(5.0);
    ASSERT_FALSE(yard.walker->Grounded);
    // Downward velocity is negative while the terminal velocity is a positive size, hence the
    // minus. The tight tolerance means the speed must have reached the cap and be held there, not
    // merely be close to it.
    EXPECT_NEAR(yard.walker->verticalVelocity(), -yard.walker->terminalVelocity(), 1e-3f);
    EXPECT_EQ(yard.State(), "InAir");
}

}  // namespace
}  // namespace content_tests
