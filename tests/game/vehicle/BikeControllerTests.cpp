/*
 * Runs a BikeController in a small physics scene and checks when it crashes, how it leans, yaws
 * and reverses, and which wheelie input it accepts. Each case builds its own BikeTestRig, runs
 * some steps first, then forces a state through the transform, the rigid body, the controls or
 * public fields. Most results are read after further steps, because the controller reacts as the
 * scene advances; ShouldCrash and ResetVehicle are checked straight after the call.
 */
#include "BikeTestRig.h"

#include "game/vehicle/Wheel.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;
using vehicle_tests::BikeOptions;
using vehicle_tests::BikeTestRig;

// Both cases share a 45 degree roll, so the speed that keeps a tilted bike up lies between 3 and
// 6.
struct RollCrashCase {
    float speed;
    bool crashes;
};

class BikeRollCrashTest : public testing::TestWithParam<RollCrashCase> {};

TEST_P(BikeRollCrashTest, FallsOverOnlyWhenSlow) {
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    rig.Steps(10);
    bike->transform().SetRotation(engine::Euler(0.0f, 0.0f, 45.0f));
    BikeTestRig::Launch(*bike, GetParam().speed);
    rig.Steps(1);
    EXPECT_EQ(bike->Wheelie.InCrash, GetParam().crashes);
    EXPECT_EQ(bike->BlockControl(), GetParam().crashes);
}

INSTANTIATE_TEST_SUITE_P(Cases, BikeRollCrashTest,
                         testing::Values(RollCrashCase{3.0f, true}, RollCrashCase{6.0f, false}));

// `jump` is the change of forward speed applied at once, which the bike takes as a hit. `impacto`
// is the expected indicator: 0 for a hit too weak to count, but also for one that ends in a crash.
struct LandingCase {
    float settledSeconds;
    float jump;
    bool crashes;
    int impacto;
};

class BikeLandingTest : public testing::TestWithParam<LandingCase> {};

TEST_P(BikeLandingTest, AHardHitCountsOnlyOnceSettled) {
    const LandingCase c = GetParam();
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    rig.Seconds(1.0f);
    ASSERT_TRUE(bike->Impact);
    // Airborne long enough to forget the settling, then down on the ground.
    bike->transform().SetPosition(Vector3(0.0f, 1.4f, 0.0f));
    rig.Seconds(0.36f);
    ASSERT_FALSE(bike->Impact);
    // Waits for touchdown, so that settledSeconds counts from ground contact however long the fall
    // took.
    while (!bike->VehicleIsGrounded()) {
        rig.Steps(1);
    }
    rig.Seconds(c.settledSeconds);
    int crashes = 0;
    // Added only now, so that the count covers the hit and not the fall or the landing.
    bike->OnCrashAction.Add([&crashes] { ++crashes; });
    bike->RB()->SetVelocity(bike->RB()->velocity() + Vector3(0.0f, 0.0f, c.jump));
    rig.Steps(1);
    EXPECT_EQ(bike->Wheelie.InCrash, c.crashes);
    EXPECT_EQ(crashes, c.crashes ? 1 : 0);
    EXPECT_EQ(bike->Impacto, c.impacto);
    if (c.impacto == 1) {
        rig.Seconds(0.4f);
        EXPECT_EQ(bike->Impacto, 0) << "the indicator lasts 0.3 s";
    }
    rig.Seconds(0.5f);
    EXPECT_EQ(crashes, c.crashes ? 1 : 0) << "a crash is reported once";
}

// A jump of 11 crashes a bike settled for 1 s but only sets the indicator after 0.2 s. Once
// settled, 4 sets it and 2 does nothing, so the indicator's threshold lies between 2 and 4 and the
// crash threshold between 4 and 11.
INSTANTIATE_TEST_SUITE_P(Cases, BikeLandingTest,
                         testing::Values(LandingCase{1.0f, 11.0f, true, 0},
                                         LandingCase{0.2f, 11.0f, false, 1},
                                         LandingCase{1.0f, 4.0f, false, 1},
                                         LandingCase{1.0f, 2.0f, false, 0}));

TEST(BikeController, ReverseCrawlReachesThreeMetresPerSecondInSixTenths) {
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    rig.Seconds(1.0f);
    auto* control = BikeTestRig::ControlOf(*bike);
    // Braking at a standstill selects gear -1, and the same input then drives the bike backwards,
    // which is negative z in its own axes.
    control->brake = 1.0f;
    rig.Steps(2);
    ASSERT_EQ(bike->CurrentGear(), -1);
    const float start = bike->transform().InverseTransformDirection(bike->RB()->velocity()).z;
    rig.Seconds(0.4f);
    const float early = bike->transform().InverseTransformDirection(bike->RB()->velocity()).z;
    rig.Seconds(0.3f);
    const float reached = bike->transform().InverseTransformDirection(bike->RB()->velocity()).z;
    rig.Seconds(1.0f);
    const float settled = bike->transform().InverseTransformDirection(bike->RB()->velocity()).z;
    // Reaching 3 m/s in 0.6 s is 5 m/s² on an even ramp, so about -2 is expected after 0.4 s:
    // clearly moving, but not yet at the limit.
    EXPECT_GT(early, -2.6f);
    EXPECT_LT(early, start - 1.5f);
    EXPECT_NEAR(reached, -3.0f, 0.25f);
    EXPECT_NEAR(settled, -3.0f, 0.15f);
}

TEST(BikeController, LeansIntoTheTurnAndHoldsALineWithoutSteering) {
    // Positive steering gives a negative roll and the other way round, hence the mirrored ranges.
    const struct {
        float steering;
        float minRoll;
        float maxRoll;
    } cases[] = {{0.0f, -3.0f, 3.0f}, {0.5f, -40.0f, -4.0f}, {-0.5f, 4.0f, 40.0f}};
    for (const auto& c : cases) {
        BikeTestRig rig;
        game::BikeController* bike = rig.AddBike();
        rig.Seconds(0.5f);
        BikeTestRig::Launch(*bike, 12.0f);
        BikeTestRig::ControlOf(*bike)->acceleration = 0.3f;
        BikeTestRig::ControlOf(*bike)->horizontal = c.steering;
        rig.Seconds(2.0f);
        const float roll = BikeTestRig::Roll(*bike);
        EXPECT_GT(roll, c.minRoll) << c.steering;
        EXPECT_LT(roll, c.maxRoll) << c.steering;
        EXPECT_FALSE(bike->Wheelie.InCrash) << c.steering;
        // The target lean is the steering share of the angle that the SpeedRollAngle curve gives
        // for the current speed, with the sign turned.
        EXPECT_NEAR(bike->Wheelie.targetRoll,
                    -(c.steering * bike->Bike.SpeedRollAngle.Evaluate(bike->CurrentSpeed())),
                    0.01f);
    }
}

TEST(BikeController, YawsByTheSteeringOnlyWhileTheFrontIsInTheAir) {
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    // Full steering is held from the start, so the zero on the ground does not come from a missing
    // input.
    BikeTestRig::ControlOf(*bike)->horizontal = 1.0f;
    rig.Seconds(0.5f);
    EXPECT_FLOAT_EQ(bike->AdditionalYawAngular, 0.0f);
    bike->transform().SetPosition(Vector3(0.0f, 4.0f, 0.0f));
    rig.Steps(2);
    // The expected value is the rate times a single step of 0.02 s.
    EXPECT_FLOAT_EQ(bike->AdditionalYawAngular, bike->Bike.MaxYawAngularInAir * 0.02f);
}

TEST(BikeController, PushFrontDownPressesTheFrontEveryStep) {
    // Each run gets a fresh rig, so the two differ only in KZ.
    auto frontLoad = [](bool pushed) {
        BikeTestRig rig;
        game::BikeController* bike = rig.AddBike();
        rig.Seconds(0.5f);
        bike->KZ = pushed;
        rig.Seconds(0.3f);
        return bike->FrontWheel()->GetHit().force;
    };
    EXPECT_GT(frontLoad(true), frontLoad(false) + 300.0f);
}

TEST(BikeController, OnlyThePlayersMotorcycleReadsTheWheelieKeys) {
    const struct {
        bool player;
        bool reads;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        BikeTestRig rig;
        BikeOptions options;
        options.player = c.player;
        game::BikeController* bike = rig.AddBike(options);
        rig.Steps(2);
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::X, true});
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::N, true});
        rig.Steps(2);
        EXPECT_EQ(bike->Wheelie.BoolTimeWheeli, c.reads) << c.player;
        EXPECT_EQ(bike->KZ, c.reads) << c.player;
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::X, false});
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::N, false});
        rig.Steps(2);
        // Letting go clears both flags, so they follow the keys and do not latch.
        EXPECT_FALSE(bike->Wheelie.BoolTimeWheeli);
        EXPECT_FALSE(bike->KZ);
    }
}

TEST(BikeController, AfterACrashItStopsRightsOnlyWhenLiftedAndResetsClean) {
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    rig.Steps(10);
    bike->transform().SetRotation(engine::Euler(0.0f, 0.0f, 60.0f));
    BikeTestRig::Launch(*bike, 2.0f);
    rig.Steps(1);
    ASSERT_TRUE(bike->Wheelie.InCrash);
    rig.Seconds(3.0f);
    EXPECT_LT(bike->CurrentSpeed(), 0.05f);
    // Kept as the measure for the lift: a bike lying at 75 degrees must come up to under 25.
    const float lying = std::abs(BikeTestRig::Roll(*bike));
    EXPECT_GT(lying, 60.0f) << "left lying";
    bike->Wheelie.Levantar = true;
    rig.Seconds(1.5f);
    // The suspension pushes a tilted bike back over; the lift still brings it most of the way.
    EXPECT_LT(std::abs(BikeTestRig::Roll(*bike)), lying / 3.0f) << "lifted";
    bike->Wheelie.Levantar = false;
    // Checked without another step, so the reset itself must clear the crash, the control block
    // and the remembered velocity.
    bike->ResetVehicle();
    EXPECT_FALSE(bike->Wheelie.InCrash);
    EXPECT_FALSE(bike->BlockControl());
    EXPECT_EQ(bike->PrevVelocity, Vector3(0.0f));
}

struct WheelieCrashCase {
    const char* name;
    bool bicycle;
    bool scraping;
    float realWheelie;
    bool crashes;
};

class BikeWheelieCrashTest : public testing::TestWithParam<WheelieCrashCase> {};

TEST_P(BikeWheelieCrashTest, ThrownPastTheLimitOfItsKind) {
    const WheelieCrashCase c = GetParam();
    BikeTestRig rig;
    BikeOptions options;
    options.bicycle = c.bicycle;
    game::BikeController* bike = rig.AddBike(options);
    rig.Steps(5);
    // The fields are set by hand and ShouldCrash is asked at once, so no step can change them in
    // between.
    bike->Wheelie.Raspagem = c.scraping;
    bike->Wheelie.StartingAngle = 40.0f;
    bike->Wheelie.RealWheelie = c.realWheelie;
    EXPECT_EQ(bike->ShouldCrash(0.0f), c.crashes) << c.name;
}

// While scraping, the limit is StartingAngle + 14 = 54, so 53.9 holds and 54.1 crashes; without
// scraping even 70 holds. The bicycle's limit lies between 29 and 31, although its StartingAngle
// is 40 too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BikeWheelieCrashTest,
    testing::Values(WheelieCrashCase{"scrapeWithinFourteen", false, true, 53.9f, false},
                    WheelieCrashCase{"scrapePastFourteen", false, true, 54.1f, true},
                    WheelieCrashCase{"highWithoutScrape", false, false, 70.0f, false},
                    WheelieCrashCase{"bicycleBelowItsAngle", true, false, 29.0f, false},
                    WheelieCrashCase{"bicyclePastItsAngle", true, false, 31.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BikeController, ABicycleNeverScrapesItsTail) {
    const struct {
        bool bicycle;
        bool scrapes;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        BikeTestRig rig;
        BikeOptions options;
        options.bicycle = c.bicycle;
        game::BikeController* bike = rig.AddBike(options);
        rig.Seconds(0.5f);
        // Together these values bring a motorcycle into the scrape within one step. The bicycle
        // gets the same ones, so only its kind keeps it out.
        bike->Wheelie.Fall = false;
        bike->Wheelie.Wheeli = 60.0f;
        bike->Wheelie.DebugWheeli = 45.0f;
        bike->Wheelie.Stabilization = true;
        rig.Steps(1);
        EXPECT_EQ(bike->Wheelie.Raspagem, c.scrapes) << c.bicycle;
    }
}

}  // namespace

namespace {

TEST(BikeController, WithTheEngineOffTheBodyColliderStaysOnAndTheWheelieKeyIsIgnored) {
    BikeTestRig rig;
    BikeOptions options;
    options.player = true;
    options.engineOn = false;
    game::BikeController* bike = rig.AddBike(options);
    rig.Steps(2);
    bike->Wheelie.Wheeli = 69.0f;
    // Switched off by hand, so that finding it enabled shows that the step turned it on again.
    bike->BoxCollider->SetEnabled(false);
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::X, true});
    rig.Steps(1);
    ASSERT_GT(bike->Wheelie.Map, 0.2f);
    EXPECT_TRUE(bike->BoxCollider->enabled());
    EXPECT_FALSE(bike->Wheelie.BoolTimeWheeli);
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::X, false});
    rig.Steps(1);
}

}  // namespace
