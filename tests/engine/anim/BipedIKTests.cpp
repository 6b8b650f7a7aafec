/*
 * Poses a test character with the two-bone limb solver and checks where the joints end up. Most
 * tests follow the same path: create a world, build an IKRig in it, measure joints in the rest
 * pose, place markers as targets through Aim, Bend or MakeMarker, step the world once, then
 * measure again. Measurements taken before the step are the baseline, because the step overwrites
 * the pose. JointsOf ties a limb to its three bones and its effector, so the same helpers serve
 * arms and legs. Parameterised tables cover reachable targets and weights, and single tests cover
 * the remaining behaviour.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include "engine/anim/BipedIK.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <string>

using anim_test::Character;
using anim_test::MakeCharacter;
using engine::BipedIK;
using engine::HumanBone;
using engine::Limb;
using engine::Transform;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

struct LimbJoints {
    HumanBone upper;
    HumanBone middle;
    HumanBone end;
    BipedIK::Effector effector;
};

// The switch handles the four limbs without a default. The empty return after it gives a
// value-initialised result for a Limb outside those cases, so a new limb needs its own case here
// before Aim or Bend can use it.
LimbJoints JointsOf(Limb limb) {
    switch (limb) {
        case Limb::LeftArm:
            return {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand,
                    BipedIK::Effector::LeftHand};
        case Limb::RightArm:
            return {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand,
                    BipedIK::Effector::RightHand};
        case Limb::LeftLeg:
            return {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot,
                    BipedIK::Effector::LeftFoot};
        case Limb::RightLeg:
            return {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot,
                    BipedIK::Effector::RightFoot};
    }
    return {};
}

// Returns a reference to the new object's transform, so callers can move the marker later or take
// its address as an effector target.
Transform& MakeMarker(const std::string& name, Vector3 position) {
    Transform& marker = engine::GameObject::Create(name)->transform();
    marker.SetPosition(position);
    return marker;
}

// A character in its rest pose with a solver; the limb's effector targets a
// marker placed relative to the limb's first joint.
struct IKRig {
    // Has to stay declared before solver, because members initialise in declaration order and
    // solver's initialiser reads character.root.
    Character character = MakeCharacter(nullptr);
    BipedIK* solver = character.root->AddComponent<BipedIK>();

    Vector3 Joint(HumanBone bone) const { return character.bone(bone).position(); }

    // The offset is added to the first joint's position at the moment of the call, and the marker
    // does not follow the joint afterwards. Call it before stepping, so that the offset is
    // measured from the rest pose. Binding the target and setting the weight happen together;
    // rotationWeight is left alone.
    Transform& Aim(Limb limb, Vector3 targetFromUpper, float positionWeight = 1.0f) {
        const LimbJoints joints = JointsOf(limb);
        Transform& target = MakeMarker("Target", Joint(joints.upper) + targetFromUpper);
        solver->effector(joints.effector).target = &target;
        solver->effector(joints.effector).positionWeight = positionWeight;
        return target;
    }

    // Works like Aim but sets the chain's bend goal at full weight. The goal is measured from the
    // first joint too, so a test can rebuild its position as start plus the offset.
    void Bend(Limb limb, Vector3 goalFromUpper) {
        Transform& goal = MakeMarker("BendGoal", Joint(JointsOf(limb).upper) + goalFromUpper);
        solver->chain(limb).bendGoal = &goal;
        solver->chain(limb).bendGoalWeight = 1.0f;
    }
};

// The middle joint's offset from the line through the first joint and `toward`.
Vector3 OffsetFromLine(Vector3 point, Vector3 start, Vector3 toward) {
    // Projecting onto the plane whose normal is the line's direction removes the part along the
    // line. With start at the origin, toward (0, 0, 0.45) and point (0, -0.5, 0.2), the result is
    // (0, -0.5, 0). The two line points must differ, or there is no direction to project along.
    return engine::ProjectOnPlane(point - start, engine::Normalized(toward - start));
}

// Both vectors are offsets from the limb's first joint, not world positions.
struct ReachCase {
    std::string name;
    Limb limb;
    Vector3 target;
    Vector3 bendGoal;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

class ReachableTarget : public testing::TestWithParam<ReachCase> {};

// Checks three things about one solve: the end joint reaches the target, the upper bone keeps its
// length, and the middle joint bends to the side of the goal.
TEST_P(ReachableTarget, IsReachedWithTheMiddleJointTowardsTheBendGoal) {
    const ReachCase& c = GetParam();
    HeadlessWorld world;
    IKRig rig;
    const LimbJoints joints = JointsOf(c.limb);
    // Stored before the step, along with the upper bone's length, so that the later checks compare
    // against the rest pose.
    const Vector3 start = rig.Joint(joints.upper);
    const float upperLength = engine::Distance(start, rig.Joint(joints.middle));
    Transform& target = rig.Aim(c.limb, c.target);
    rig.Bend(c.limb, c.bendGoal);
    world.Step();

    EXPECT_LT(engine::Distance(rig.Joint(joints.end), target.position()), 0.01f);
    // A solver that stretched or shifted the bone to reach the target would pass the distance
    // check above but fail this one.
    EXPECT_NEAR(engine::Distance(start, rig.Joint(joints.middle)), upperLength, 1e-4f);
    // Only directions are compared. The goal may lie much further from the line than the joint
    // can, so its position is not something the joint has to reach. Both offsets are taken from
    // the same shoulder-to-target or hip-to-target line, which makes their angle meaningful.
    const Vector3 middleOffset = OffsetFromLine(rig.Joint(joints.middle), start, target.position());
    const Vector3 goalOffset = OffsetFromLine(start + c.bendGoal, start, target.position());
    EXPECT_LT(engine::Angle(middleOffset, goalOffset), 2.0f);
}

// The lambda turns each case name into the test's suffix, so names must be unique and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ReachableTarget,
    testing::Values(
        ReachCase{
            "LeftHandToGripElbowOut", Limb::LeftArm, {0.0f, -0.2f, 0.35f}, {-0.5f, -0.2f, 0.1f}},
        ReachCase{
            "RightHandAheadElbowDown", Limb::RightArm, {0.0f, 0.0f, 0.45f}, {0.0f, -0.5f, 0.2f}},
        ReachCase{
            "LeftHandAcrossTheBody", Limb::LeftArm, {0.3f, -0.1f, 0.25f}, {-0.4f, 0.0f, 0.0f}},
        ReachCase{
            "RightFootToPegKneeForward", Limb::RightLeg, {0.0f, -0.6f, 0.3f}, {0.0f, -0.4f, 0.8f}},
        ReachCase{
            "LeftFootRaisedKneeOut", Limb::LeftLeg, {-0.1f, -0.5f, 0.2f}, {-0.6f, -0.3f, 0.3f}}),
    [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

// The target lies 2.1 units from the shoulder, since 0.25 + 0.16 + 4 = 4.41. The arm must stretch
// out along that line without growing longer.
TEST(BipedIK, UnreachableTargetLeavesTheArmStraightTowardsIt) {
    HeadlessWorld world;
    IKRig rig;
    const Vector3 shoulder = rig.Joint(HumanBone::LeftUpperArm);
    // Sums the two bones instead of measuring shoulder to hand, because that straight distance is
    // shorter whenever the elbow is bent in the rest pose.
    const float armLength =
        engine::Distance(shoulder, rig.Joint(HumanBone::LeftLowerArm)) +
        engine::Distance(rig.Joint(HumanBone::LeftLowerArm), rig.Joint(HumanBone::LeftHand));
    Transform& target = rig.Aim(Limb::LeftArm, {-0.5f, 0.4f, 2.0f});
    world.Step();

    const Vector3 hand = rig.Joint(HumanBone::LeftHand);
    EXPECT_NEAR(engine::Distance(shoulder, hand), armLength, 1e-3f);
    EXPECT_LT(engine::Angle(hand - shoulder, target.position() - shoulder), 0.5f);
    // Full length and the right direction place the hand; this also holds the elbow to the line
    // between shoulder and target.
    EXPECT_LT(engine::Magnitude(
                  OffsetFromLine(rig.Joint(HumanBone::LeftLowerArm), shoulder, target.position())),
              0.005f);
}

// Each row lowers at most one of the three weights, and fraction equals their product. HalfSolver,
// for instance, is 1.0 * 0.5 * 1.0 = 0.5.
struct WeightCase {
    std::string name;
    float positionWeight;
    float solverWeight;
    float mappingWeight;
    // How far from the animated hand towards the target the hand ends.
    float fraction;
};

void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

class SolverWeights : public testing::TestWithParam<WeightCase> {};

TEST_P(SolverWeights, ScaleHowFarTheHandMoves) {
    const WeightCase& c = GetParam();
    HeadlessWorld world;
    IKRig rig;
    // Read before the step, because this is the start point of the interpolation that gives the
    // expected position.
    const Vector3 animated = rig.Joint(HumanBone::RightHand);
    Transform& target = rig.Aim(Limb::RightArm, {0.1f, -0.15f, 0.35f}, c.positionWeight);
    // This weight belongs to the whole solver, whereas positionWeight belongs to one effector and
    // mappingWeight to one chain. Any of them at zero must leave the hand where it was animated.
    rig.solver->SetIKPositionWeight(c.solverWeight);
    rig.solver->chain(Limb::RightArm).mappingWeight = c.mappingWeight;
    world.Step();
    const Vector3 expected = engine::Lerp(animated, target.position(), c.fraction);
    EXPECT_LT(engine::Distance(rig.Joint(HumanBone::RightHand), expected), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, SolverWeights,
                         testing::Values(WeightCase{"Full", 1.0f, 1.0f, 1.0f, 1.0f},
                                         WeightCase{"HalfEffector", 0.5f, 1.0f, 1.0f, 0.5f},
                                         WeightCase{"HalfSolver", 1.0f, 0.5f, 1.0f, 0.5f},
                                         WeightCase{"SolverOff", 1.0f, 0.0f, 1.0f, 0.0f},
                                         WeightCase{"EffectorOff", 0.0f, 1.0f, 1.0f, 0.0f},
                                         WeightCase{"MappingOff", 1.0f, 1.0f, 0.0f, 0.0f}),
                         [](const testing::TestParamInfo<WeightCase>& info) {
                             return info.param.name;
                         });

// The body effector moves the pelvis first; the feet still reach their targets.
TEST(BipedIK, BodyEffectorMovesThePelvisAndTheFeetStayPlanted) {
    HeadlessWorld world;
    IKRig rig;
    // The pegs are placed at these rest positions, so the feet have to stay still while the hips
    // drop by 0.15 and move forward by 0.05.
    const Vector3 leftFoot = rig.Joint(HumanBone::LeftFoot);
    const Vector3 rightFoot = rig.Joint(HumanBone::RightFoot);
    Transform& body = MakeMarker("Seat", rig.Joint(HumanBone::Hips) + Vector3{0.0f, -0.15f, 0.05f});
    rig.solver->effector(BipedIK::Effector::Body).target = &body;
    rig.solver->effector(BipedIK::Effector::Body).positionWeight = 1.0f;
    rig.solver->effector(BipedIK::Effector::LeftFoot).target = &MakeMarker("LeftPeg", leftFoot);
    rig.solver->effector(BipedIK::Effector::LeftFoot).positionWeight = 1.0f;
    rig.solver->effector(BipedIK::Effector::RightFoot).target = &MakeMarker("RightPeg", rightFoot);
    rig.solver->effector(BipedIK::Effector::RightFoot).positionWeight = 1.0f;
    world.Step();
    EXPECT_LT(engine::Distance(rig.Joint(HumanBone::Hips), body.position()), 1e-3f);
    EXPECT_LT(engine::Distance(rig.Joint(HumanBone::LeftFoot), leftFoot), 0.01f);
    EXPECT_LT(engine::Distance(rig.Joint(HumanBone::RightFoot), rightFoot), 0.01f);
    // The knees fold forward, the way knees do.
    EXPECT_GT(rig.Joint(HumanBone::LeftLowerLeg).z, leftFoot.z + 0.05f);
}

// With reach, a target past the arm's length pulls the shoulder round and the
// hand gets closer than the arm alone could bring it.
TEST(BipedIK, ReachTurnsTheShoulderTowardsAFarTarget) {
    float missWithoutReach = 0.0f;
    // The order matters: the pass without reach records the miss that the second pass is compared
    // with. Each pass builds its own world and rig, so no pose carries over from one to the other.
    for (const float reach : {0.0f, 1.0f}) {
        HeadlessWorld world;
        IKRig rig;
        Transform& target = rig.Aim(Limb::LeftArm, {-0.2f, 0.2f, 0.8f});
        rig.solver->chain(Limb::LeftArm).reach = reach;
        world.Step();
        const float miss = engine::Distance(rig.Joint(HumanBone::LeftHand), target.position());
        if (reach == 0.0f) {
            missWithoutReach = miss;
        } else {
            EXPECT_LT(miss, missWithoutReach - 0.02f);
        }
    }
}

TEST(BipedIK, TargetRotationTurnsTheHand) {
    HeadlessWorld world;
    IKRig rig;
    Transform& target = rig.Aim(Limb::RightArm, {0.0f, -0.1f, 0.4f});
    // The target's rotation is set before the step, and rotationWeight is raised separately
    // because Aim only sets the position weight.
    const engine::Quaternion grip = engine::Euler(0.0f, 0.0f, 90.0f);
    target.SetRotation(grip);
    rig.solver->effector(BipedIK::Effector::RightHand).rotationWeight = 1.0f;
    world.Step();
    EXPECT_LT(engine::Angle(rig.character.bone(HumanBone::RightHand).rotation(), grip), 0.1f);
}

}  // namespace

namespace {

// Moves its object in LateUpdate, as a vehicle's grip does when the vehicle
// settles after the frame's updates.
class LateMover : public engine::Behaviour {
public:
    // Set this before the step. Until then it holds the origin, and LateUpdate would move the
    // object there.
    Vector3 to{0.0f};
    void LateUpdate() override { transform().SetPosition(to); }
};

// The marker starts at one reachable point and is moved 0.15 units to another during LateUpdate.
// With a single step and a tolerance of 0.01, a solver that read the target before that move would
// leave the hand at the old point and fail.
TEST(BipedIK, SolvesAfterLateUpdateOnTheTargetsOfThatFrame) {
    HeadlessWorld world;
    IKRig rig;
    Transform& target = rig.Aim(Limb::LeftArm, {0.0f, -0.2f, 0.3f});
    auto* mover = target.gameObject()->AddComponent<LateMover>();
    mover->to = rig.Joint(HumanBone::LeftUpperArm) + Vector3{-0.1f, -0.1f, 0.35f};
    world.Step();
    EXPECT_LT(engine::Distance(rig.Joint(HumanBone::LeftHand), mover->to), 0.01f);
}

}  // namespace
