/*
 * Takes a rider through getting on, riding, leaving, falling and lifting the motorcycle, and
 * through the same entry and exit with a car. RiderTrack supplies the world, the keys and the
 * clock; the helpers here place the character beside a vehicle, start the glide to the seat and
 * check the limbs. Entering has two stages that the tests keep apart: Riding() is already true
 * while Gliding() still moves the body, so the rider is seated only when the first holds and the
 * second has ended. Leaving needs a standstill, so tests brake before they press the key.
 */
#include "RiderTrack.h"

#include "content/templates/CarTemplate.h"

#include "game/character/BzRagdoll.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Intermediary.h"
#include "game/character/IKPerson.h"
#include "game/character/Porta.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"
#include "game/feedback/CarStateUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content_tests {
namespace {

using engine::HumanBone;
using engine::KeyCode;
using engine::Vector3;

// In metres: a hand or foot within 3 cm of its target counts as on it.
constexpr float kOnTarget = 0.03f;

// Hands on the grips (or the wheel), feet on the pegs (or the pedals); at a
// standstill on two wheels the left foot is down instead.
void ExpectLimbsOnTargets(const RiderTrack& track, const char* vehicle) {
    // The second argument picks the target: 0 is the left hand, 2 the right hand, 4 the left foot
    // and 6 the right foot.
    EXPECT_LT(track.BoneToTarget(HumanBone::LeftHand, 0), kOnTarget) << vehicle;
    EXPECT_LT(track.BoneToTarget(HumanBone::RightHand, 2), kOnTarget) << vehicle;
    // LeftLag is false while the left foot is on the ground, and then its distance to the peg
    // means nothing.
    if (track.mediator->IKPerson->LeftLag) {
        EXPECT_LT(track.BoneToTarget(HumanBone::LeftFoot, 4), kOnTarget) << vehicle;
    }
    EXPECT_LT(track.BoneToTarget(HumanBone::RightFoot, 6), kOnTarget) << vehicle;
}

// Where the character stands in the vehicle's axes: negative `side` is its left.
Vector3 Beside(const game::CarController& vehicle, float side, float along = 0.0f) {
    const engine::Transform& place = vehicle.transform();
    Vector3 position = place.position() + place.right() * side + place.forward() * along;
    // Flattened to height zero so that the start point lies on the ground whatever the height of
    // the vehicle's origin.
    position.y = 0.0f;
    return position;
}

// Projects the offset on the vehicle's right axis, so the result is in metres and negative on the
// left, the same sign that Beside takes.
float SideOf(const game::CarController& vehicle, Vector3 position) {
    return engine::Dot(position - vehicle.transform().position(), vehicle.transform().right());
}

// The heading in degrees that faces one point from the other. The two points must differ, or there
// is no direction to look along.
float YawTowards(Vector3 from, Vector3 to) {
    return engine::EulerAngles(engine::LookRotation(to - from)).y;
}

// Leaves the rider seated, with the glide over. The ASSERT macros return from the function they
// stand in, so this helper has to be void.
void WalkUpAndEnter(RiderTrack& track, game::CarController& vehicle, float side,
                    const char* name) {
    const Vector3 start = Beside(vehicle, side);
    ASSERT_TRUE(track.WalkUpTo(start, YawTowards(start, vehicle.transform().position())))
        << name << ": the enter button shows beside it";
    EXPECT_EQ(track.mediator->VehicleController.get(), &vehicle) << name;
    // A result above zero is the time the glide took; anything else is treated as a glide that did
    // not finish.
    const double seconds = track.EnterOrLeave();
    ASSERT_GT(seconds, 0.0) << name << ": the glide ends";
    std::printf("[rider] %s: %.2f s from the enter key to seated\n", name, seconds);
    EXPECT_TRUE(track.Riding()) << name;
    // While riding, the character hangs under the seat anchor and so moves with the vehicle; on
    // leaving, the parent is cleared again.
    EXPECT_EQ(track.walker->transform().parent(), track.driver->EnterPlayer.get()) << name;
    EXPECT_FALSE(track.walker->enabled()) << name << ": walking is off while riding";
}

// Expects a vehicle at rest with the rider seated. Both the walking script and the character
// controller must be enabled again, or he would stand beside the vehicle unable to walk.
void LeaveToTheLeft(RiderTrack& track, game::CarController& vehicle, const char* name) {
    ASSERT_GT(track.EnterOrLeave(), 0.0) << name;
    EXPECT_FALSE(track.Riding()) << name;
    EXPECT_EQ(track.walker->transform().parent(), nullptr) << name;
    EXPECT_TRUE(track.walker->enabled()) << name << ": walking is back";
    EXPECT_TRUE(track.walker->GetComponent<engine::CharacterController>()->enabled()) << name;
    // The side is negative on the left, so this asks for more than 0.4 m to the left of the
    // vehicle's origin.
    EXPECT_LT(SideOf(vehicle, track.Position()), -0.4f) << name << ": stepped off to the left";
}

TEST(Rider, WalksToTheMotorcycleRidesItAndStepsOffToTheLeft) {
    RiderTrack track(true);
    ASSERT_NE(track.driver, nullptr);
    ASSERT_NE(track.motorcycle, nullptr);
    game::BikeController& bike = *track.motorcycle;
    // He gets on from 3.5 m to the right, so stepping off to the left later cannot simply be a
    // return to where he came from.
    WalkUpAndEnter(track, bike, 3.5f, "motorcycle");
    track.Run(0.3);
    ExpectLimbsOnTargets(track, "motorcycle");

    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    track.Hold(KeyCode::W, false);
    EXPECT_GT(bike.CurrentSpeed(), 3.0f) << "the rider rides it";
    EXPECT_TRUE(track.animator->GetBool("Bike"));
    // Brakes almost to a stop first, because the exit key does nothing while the motorcycle is
    // under way.
    track.Hold(KeyCode::S, true);
    EXPECT_TRUE(track.RunUntil([&] { return bike.CurrentSpeed() < 0.2f; }, 8.0));
    track.Hold(KeyCode::S, false);
    track.Run(0.5);

    LeaveToTheLeft(track, bike, "motorcycle");
    // The empty motorcycle takes no orders.
    const Vector3 parked = bike.transform().position();
    // Position and gear are both recorded, so that the throttle and the other key pressed below
    // are each shown to have no effect.
    const int gear = bike.CurrentGear();
    track.Hold(KeyCode::W, true);
    track.Press(KeyCode::LeftShift);
    track.Run(1.0);
    track.Hold(KeyCode::W, false);
    EXPECT_LT(engine::Distance(parked, bike.transform().position()), 0.2f);
    EXPECT_EQ(bike.CurrentGear(), gear);
}

TEST(Rider, OpensTheCarDoorDrivesTheCarAndLeaves) {
    RiderTrack track(true);
    ASSERT_NE(track.car, nullptr);
    game::CarController& car = *track.car;
    const game::Porta* door = car.GetComponentInChildren<game::Porta>();
    ASSERT_NE(door, nullptr);
    // Three metres to the left and 3.5 m ahead of the car's origin, so the walk ends on the left
    // side.
    const Vector3 start = Beside(car, -3.0f, 3.5f);
    ASSERT_TRUE(track.WalkUpTo(start, YawTowards(start, car.transform().position())));
    // The key is pressed by hand here instead of through WalkUpAndEnter, because the door has to
    // be watched while the glide is still running.
    const double pressed = engine::Time::time();
    track.Press(KeyCode::F);
    EXPECT_TRUE(track.RunUntil([&] { return door->Opening() > 0.5f; }, 1.0)) << "the door opens";
    // Has to follow the door check: once the glide is over the door may already be closing.
    ASSERT_TRUE(track.RunUntil([&] { return !track.driver->Gliding(); }, 6.0));
    std::printf("[rider] car: %.2f s from the enter key to seated\n",
                engine::Time::time() - pressed);
    EXPECT_TRUE(track.Riding());
    EXPECT_FLOAT_EQ(track.driver->TimeEnter, game::InteractionVehicle::kCarTimeEnter);
    track.Run(0.3);
    ExpectLimbsOnTargets(track, "car");
    EXPECT_LT(door->Opening(), 0.5f) << "and closes behind the driver";

    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    track.Hold(KeyCode::W, false);
    EXPECT_GT(car.CurrentSpeed(), 2.0f);
    track.Hold(KeyCode::S, true);
    EXPECT_TRUE(track.RunUntil([&] { return car.CurrentSpeed() < 0.2f; }, 8.0));
    track.Hold(KeyCode::S, false);
    track.Run(0.5);
    LeaveToTheLeft(track, car, "car");
}

// The share of the remaining way to the seat closed in one physics step of the enter state.
double GlideStepShare(RiderTrack& track, game::CarController& vehicle, float side,
                      float along = 0.0f) {
    const Vector3 start = Beside(vehicle, side, along);
    if (!track.WalkUpTo(start, YawTowards(start, vehicle.transform().position()))) {
        // No step can close a share of -1, so a failed walk misses both expected shares and fails
        // the caller's check.
        return -1.0;
    }
    track.Press(KeyCode::F);
    // Measures the distance afresh on each call, since the character moves between the two
    // readings.
    const auto toSeat = [&] {
        return engine::Distance(track.Position(), track.driver->EnterPlayer->position());
    };
    // Past the first turn across the vehicle.
    track.RunUntil([&] { return track.driver->Times > 0.3f; }, 3.0);
    float before = toSeat();
    // Times grows as the enter state runs, so the first change after this reading marks the next
    // step.
    float times = track.driver->Times;
    track.RunUntil([&] { return track.driver->Times > times; }, 0.2);
    // The share already covered is taken from one: with 5.0 m before and 4.5 m after, the result
    // is 1 - 0.9 = 0.1.
    return 1.0 - toSeat() / before;
}

TEST(Rider, TheCarGlideRunsAtTwiceTheMotorcycleRate) {
    double bikeShare = 0.0;
    double carShare = 0.0;
    {
        // Each measurement has its own block, so the first world is destroyed before the second is
        // built.
        RiderTrack track(true);
        bikeShare = GlideStepShare(track, *track.motorcycle, 3.5f);
    }
    {
        RiderTrack track(true);
        carShare = GlideStepShare(track, *track.car, -3.0f, 3.5f);
    }
    // One step closes clamp01(step × rate factor) of the way: 0.1 and 0.2.
    EXPECT_NEAR(bikeShare, 0.02 * game::InteractionVehicle::kTimeEnter, 0.01);
    // The step is 0.02 s, so a share of 0.2 stands for a rate factor of 10, against 5 for the
    // motorcycle. The tolerance of 0.01 is far smaller than the gap between the two shares, so
    // they cannot be mistaken for each other.
    EXPECT_NEAR(carShare, 0.02 * game::InteractionVehicle::kCarTimeEnter, 0.01);
}

TEST(Rider, TheTrackStartsSeatedOnTheMotorcycle) {
    RiderTrack track(false);
    ASSERT_NE(track.motorcycle, nullptr);
    // No key has been pressed yet, so the seat, the controller and the animator state checked
    // below come from the start alone.
    track.Run(1.5);
    EXPECT_TRUE(track.Riding());
    EXPECT_EQ(track.mediator->VehicleController.get(), track.motorcycle);
    EXPECT_EQ(track.State(), "Bike");
    ExpectLimbsOnTargets(track, "motorcycle");
    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    track.Hold(KeyCode::W, false);
    EXPECT_GT(track.motorcycle->CurrentSpeed(), 3.0f) << "and rides away";
}

// Started seated, the rider is on the seat from the first frames and the
// car's door stays shut.
TEST(Rider, StartedInTheCarTheDriverSitsBehindAShutDoor) {
    // The second argument names the vehicle to start in; the tests that leave it out start on the
    // motorcycle.
    RiderTrack track(false, content::CarTemplate().name());
    ASSERT_NE(track.car, nullptr);
    const game::Porta* door = track.car->GetComponentInChildren<game::Porta>();
    ASSERT_NE(door, nullptr);
    float widest = 0.0f;
    // The predicate never returns true, so this runs the full two seconds and uses each call to
    // record the widest opening. A single look at the end would miss a door that opened and shut
    // again.
    track.RunUntil([&] {
        widest = std::max(widest, door->Opening());
        return false;
    }, 2.0);
    EXPECT_TRUE(track.Riding());
    EXPECT_EQ(track.mediator->VehicleController.get(), track.car);
    EXPECT_EQ(track.State(), "Car");
    EXPECT_LT(widest, 0.05f) << "the door never opened";
    ExpectLimbsOnTargets(track, "car");
}

TEST(Rider, ASecondPressDuringTheGlideIsRefused) {
    RiderTrack track(true);
    const Vector3 start = Beside(*track.motorcycle, 3.5f);
    ASSERT_TRUE(track.WalkUpTo(start, YawTowards(start, track.motorcycle->transform().position())));
    track.Press(KeyCode::F);
    // Shows that the glide has begun, since otherwise the second press would not fall within it.
    ASSERT_TRUE(track.driver->Gliding());
    track.Run(0.2);
    track.Press(KeyCode::F);
    // A press taken as an exit would make this false. The checks after it show that the glide
    // still runs to its end and leaves him seated.
    EXPECT_TRUE(track.Riding()) << "still getting on";
    EXPECT_TRUE(track.RunUntil([&] { return !track.driver->Gliding(); }, 6.0));
    EXPECT_TRUE(track.Riding());
}

TEST(Rider, ACrashThrowsTheRiderWhoLiftsTheMotorcycleAndRidesOn) {
    RiderTrack track(false);
    game::BikeController& bike = *track.motorcycle;
    track.Run(1.5);
    ASSERT_TRUE(track.Riding());
    // Tipped over at a standstill: a fall.
    bike.transform().SetRotation(engine::Euler(0.0f, 0.0f, 70.0f));
    // The rotation was written straight to the transform, so physics is brought in line with it
    // before the next step.
    engine::Physics::SyncTransforms();
    EXPECT_TRUE(track.RunUntil([&] { return bike.Wheelie.InCrash; }, 1.0));
    // Both conditions are needed: Riding() alone could turn false while the body is still being
    // moved off.
    EXPECT_TRUE(track.RunUntil([&] { return !track.Riding() && !track.driver->Gliding(); }, 6.0))
        << "the rider is off, on foot";
    EXPECT_EQ(track.walker->transform().parent(), nullptr);
    EXPECT_TRUE(track.walker->Grounded) << "on its feet";
    EXPECT_LT(track.Position().y, 0.6f) << "beside the fallen motorcycle";
    const game::BzRagdoll& fall = *track.walker->GetComponent<game::BzRagdoll>();
    // Getting up is complete only when walking is allowed again and the ragdoll is off; the lift
    // that follows is started on foot.
    EXPECT_TRUE(track.RunUntil([&] { return fall.Move && !fall.Ragdoll; }, 4.0))
        << "the thrown rider gets up";
    EXPECT_TRUE(track.walker->Grounded) << "on his feet";
    track.Run(1.0);
    ASSERT_TRUE(track.mediator->ButtonVehicleShown()) << "the fallen motorcycle can be lifted";
    track.Press(KeyCode::F);
    EXPECT_TRUE(track.RunUntil([&] { return track.State() == "LiftBike"; }, 1.0));
    // Levantar turns true during the entry, before the glide ends, so it is awaited first and the
    // seat afterwards.
    EXPECT_TRUE(track.RunUntil([&] { return bike.Wheelie.Levantar; }, 3.0)) << "lifted";
    EXPECT_TRUE(track.RunUntil([&] { return !track.driver->Gliding(); }, 6.0));
    EXPECT_TRUE(track.Riding());
    EXPECT_FALSE(bike.Wheelie.InCrash);
    EXPECT_FALSE(bike.BlockControl());
    // DeltaAngle wraps the roll around zero: a reading of 355 degrees counts as -5 and passes,
    // where a plain comparison with 10 would fail.
    EXPECT_LT(std::abs(engine::Mathf::DeltaAngle(0.0f, engine::EulerAngles(bike.transform().rotation()).z)), 10.0f);
    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    track.Hold(KeyCode::W, false);
    EXPECT_GT(bike.CurrentSpeed(), 2.0f) << "and rides again";
}

// Getting off a motorcycle puts out the backfire's flame; a flame index that
// the vehicle does not have is reported once and shows nothing.
TEST(Rider, LeavingTheMotorcyclePutsOutItsBackfireFlame) {
    // Two flames exist, so the indexes 0 and 1 are valid and only the chosen flame goes out. The
    // values 5 and -1 lie past either end: both flames stay lit and one error is logged.
    const struct {
        int active;
        bool firstShown;
        bool secondShown;
        int errors;
    } cases[] = {{1, true, false, 0}, {0, false, true, 0}, {5, true, true, 1}, {-1, true, true, 1}};
    for (const auto& c : cases) {
        // A new track for every case, so that flames and rider state do not carry over from the
        // one before.
        RiderTrack track(false);
        track.Run(1.5);
        ASSERT_TRUE(track.Riding());
        game::TriggerVehicle& trigger = *track.driver->TriggerVehicle;
        engine::GameObject* flames[] = {engine::GameObject::Create("Flame0"),
                                        engine::GameObject::Create("Flame1")};
        // Replaces the motorcycle's own exhaust list, so that the index refers to these two
        // objects, both of which start active.
        trigger.Escape = {flames[0], flames[1]};
        trigger.ActiveEscape = c.active;
        // Marks the backfire as running by hand, so that leaving has something to switch off.
        track.motorcycle->Tiro = true;
        ASSERT_GT(track.EnterOrLeave(), 0.0) << c.active;
        EXPECT_FALSE(track.Riding()) << c.active;
        EXPECT_EQ(flames[0]->activeSelf(), c.firstShown) << c.active;
        EXPECT_EQ(flames[1]->activeSelf(), c.secondShown) << c.active;
        EXPECT_FALSE(track.motorcycle->Tiro) << c.active;
        EXPECT_EQ(track.world.log().Count(engine::LogLevel::Error), c.errors) << c.active;
    }
}

// How the seated rider holds himself, in metres above the seat anchor.
struct SeatedPose {
    float hips = 0.0f;
    float lowestShoulderOverHand = 0.0f;
};

SeatedPose PoseOf(const RiderTrack& track) {
    // Heights are taken from the seat anchor, so poses at different places on the road can be
    // compared.
    const float seat = track.driver->EnterPlayer->position().y;
    const auto height = [&](HumanBone bone) {
        return track.animator->GetBoneTransform(bone)->position().y - seat;
    };
    // Takes the worse of the two arms: if one shoulder is 0.4 m above its hand and the other 0.1
    // m, the result is 0.1. A hand raised above its shoulder makes it negative.
    return {height(HumanBone::Hips),
            std::min(height(HumanBone::LeftUpperArm) - height(HumanBone::LeftHand),
                     height(HumanBone::RightUpperArm) - height(HumanBone::RightHand))};
}

// Putting the left foot down must not pull the body off the seat: the hips
// stay where they ride, the shoulders above the grips, the hands on them.
TEST(Rider, AtAStandstillTheRiderStaysSeatedWithHisHandsOnTheGrips) {
    RiderTrack track(false);
    track.Run(3.0);
    ASSERT_TRUE(track.Riding());
    // Makes sure the first pose really is the one with the foot down, or the comparison would be
    // between two riding poses.
    ASSERT_FALSE(track.mediator->IKPerson->LeftLag) << "the left foot is down";
    const SeatedPose stopped = PoseOf(track);
    ExpectLimbsOnTargets(track, "stopped");

    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    ASSERT_TRUE(track.mediator->IKPerson->LeftLag) << "both feet on the pegs";
    const SeatedPose moving = PoseOf(track);
    track.Hold(KeyCode::W, false);

    // The hips may differ by at most 3 cm between the two poses, so lowering the foot must not
    // drag the body along.
    EXPECT_NEAR(stopped.hips, moving.hips, 0.03f);
    constexpr float kShouldersOverGrips = 0.2f;
    EXPECT_GT(stopped.lowestShoulderOverHand, kShouldersOverGrips) << "no arms up at a standstill";
    EXPECT_GT(moving.lowestShoulderOverHand, kShouldersOverGrips);
}

// The lift is done on foot beside the lying motorcycle, at its seat and bars:
// the seated pose comes only once the bike is up and he gets on.
TEST(Rider, TheFallenMotorcycleIsLiftedStandingBesideIt) {
    // Falls to either side are tried, because the place to stand and the direction of the seat are
    // mirrored between them.
    for (const float roll : {70.0f, -70.0f}) {
        RiderTrack track(false);
        game::BikeController& bike = *track.motorcycle;
        track.Run(1.5);
        bike.transform().SetRotation(engine::Euler(0.0f, 0.0f, roll));
        engine::Physics::SyncTransforms();
        ASSERT_TRUE(track.RunUntil([&] { return !track.Riding() && !track.driver->Gliding(); }, 6.0))
            << roll;
        const game::BzRagdoll& fall = *track.walker->GetComponent<game::BzRagdoll>();
        ASSERT_TRUE(track.RunUntil([&] { return fall.Move && !fall.Ragdoll; }, 4.0))
            << roll << ": the thrown rider gets up";
        track.Run(1.0);
        ASSERT_TRUE(track.mediator->ButtonVehicleShown()) << roll;
        track.Press(KeyCode::F);
        ASSERT_TRUE(track.RunUntil([&] { return track.State() == "LiftBike"; }, 1.0)) << roll;
        // Gives the arms and legs time to settle into the lift before the pose is measured.
        track.Run(0.3);
        const engine::Transform* hips = track.animator->GetBoneTransform(HumanBone::Hips);
        EXPECT_GT(hips->position().y, 0.75f) << roll << ": on his feet, not sitting on the road";
        // Layer 4 carries the seated pose: its weight has to be 0 during the lift and 1 once he is
        // on the seat.
        EXPECT_FLOAT_EQ(track.animator->GetLayerWeight(4), 0.0f) << roll;
        // His feet stand on the road, his hands take the bars.
        engine::BipedIK& ik = *track.mediator->IKPerson->IKVolante;
        using Effector = engine::BipedIK::Effector;
        // A foot weight near 0 leaves the feet to the animation, while a hand weight near 1 pulls
        // the hands to their targets.
        EXPECT_LT(ik.effector(Effector::LeftFoot).positionWeight, 0.05f) << roll;
        EXPECT_LT(ik.effector(Effector::RightFoot).positionWeight, 0.05f) << roll;
        EXPECT_GT(ik.effector(Effector::LeftHand).positionWeight, 0.9f) << roll;
        EXPECT_GT(ik.effector(Effector::RightHand).positionWeight, 0.9f) << roll;
        Vector3 apart = track.Position() - bike.transform().position();
        // Height is dropped so that only the distance along the ground counts.
        apart.y = 0.0f;
        EXPECT_LT(engine::Magnitude(apart), 1.5f) << roll << ": within reach of the bike";
        // With the motorcycle rolled by 70 degrees its up axis is almost level, so the part along
        // the ground points to the side the seat faces. A roll of -70 turns it the other way.
        Vector3 seatSide = bike.transform().up();
        seatSide.y = 0.0f;
        // The axis is brought to unit length, so the product is in metres: he stands more than 0.5
        // m out on that side, and less than 1.5 m away in all.
        EXPECT_GT(engine::Dot(apart, engine::Normalized(seatSide)), 0.5f)
            << roll << ": on the side its seat faces, clear of its wheels";
        ASSERT_TRUE(track.RunUntil([&] { return !track.driver->Gliding(); }, 6.0)) << roll;
        EXPECT_TRUE(track.Riding()) << roll;
        track.Run(0.6);
        EXPECT_FLOAT_EQ(track.animator->GetLayerWeight(4), 1.0f) << roll << ": seated";
    }
}

TEST(Rider, AtAStandstillTheLeftFootGoesDownAndOnlyThenTheRiderMayStepOff) {
    RiderTrack track(false);
    game::BikeController& bike = *track.motorcycle;
    track.Run(1.5);
    ASSERT_TRUE(track.Riding());
    const game::CarStateUI* dashboard = engine::Object::FindObjectOfType<game::CarStateUI>();
    ASSERT_NE(dashboard, nullptr) << "the dashboard is bound to the ridden motorcycle";
    // A reference, so LeftLag read after riding off below is the current value and not the one
    // from the standstill.
    const game::IKPerson& rider = *track.mediator->IKPerson;
    EXPECT_EQ(dashboard->Gear, "N");
    EXPECT_EQ(dashboard->GearText->text, "(N)");
    EXPECT_FALSE(rider.LeftLag) << "stopped in neutral: the left foot is down";
    EXPECT_TRUE(rider.RightLag);
    // RP goes with the standstill: it is expected true here together with the exit button, and
    // false with it once the motorcycle moves.
    EXPECT_TRUE(bike.RP);
    EXPECT_TRUE(track.mediator->ButtonVehicleShown());

    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    EXPECT_TRUE(rider.LeftLag) << "under way both feet are on the pegs";
    EXPECT_LT(track.BoneToTarget(HumanBone::LeftFoot, 4), kOnTarget);
    EXPECT_FALSE(bike.RP);
    EXPECT_FALSE(track.mediator->ButtonVehicleShown()) << "no stepping off at speed";
    EXPECT_NE(dashboard->CurrentSpeedText->text, "0");
    EXPECT_GT(dashboard->fillAmount, 0.05f) << "the tachometer shows the revs";
    // The throttle is still held, so the press comes at speed and must leave him in the seat.
    track.Press(KeyCode::F);
    EXPECT_TRUE(track.Riding()) << "the enter/exit key waits for a standstill";
    track.Hold(KeyCode::W, false);
}

}  // namespace
}  // namespace content_tests
