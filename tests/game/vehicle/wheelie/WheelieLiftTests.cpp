/*
 * Checks how a press lifts the front, how a hold or a release ends the lift, and how a scraping
 * tail can force the front down. Most cases run on WheelieNumericRig: it settles for two seconds,
 * the button is pressed, steps pass, and the angles and flags in the setup are read. A press has
 * to last about 0.3 s before it is accepted and the lift can begin. The forced-return timer and
 * the scrape tests at the end skip the rig and call their functions on a bare setup.
 */
#include "WheelieNumericRig.h"

#include "game/vehicle/wheelie/WheelieLift.h"
#include "game/vehicle/wheelie/WheelieScrape.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vehicle_tests::WheelieNumericRig;

// The record settles to the front resting down before each case.
WheelieNumericRig SettledRig(float speed, int gear = 1) {
    // Speed and gear are set before the two seconds run, so the settled state belongs to them. The
    // rig is returned by value and cases share nothing.
    WheelieNumericRig rig;
    rig.in.speed = speed;
    rig.in.currentGear = gear;
    rig.Seconds(2.0f);
    return rig;
}

TEST(WheelieLift, TheFrontRestsDownWithoutThePress) {
    WheelieNumericRig rig = SettledRig(10.0f);
    EXPECT_LT(rig.wheelie.Map, 0.01f);
    EXPECT_LT(rig.wheelie.DebugWheeli, 0.5f);
    EXPECT_FALSE(rig.exhaustFired);
}

TEST(WheelieLift, APressIsAcceptedAfterThreeTenthsOfASecond) {
    WheelieNumericRig rig = SettledRig(10.0f);
    rig.Press();
    // 14 steps of 0.02 s, just short of the 0.3 s; the three steps further down bring it to 0.34
    // s, just past it.
    rig.Seconds(0.28f);
    EXPECT_FALSE(rig.wheelie.ButtonWheeli);
    EXPECT_FALSE(rig.wheelie.isPressingX);
    EXPECT_LT(rig.wheelie.Map, 0.01f);
    rig.Seconds(0.06f);
    EXPECT_TRUE(rig.wheelie.ButtonWheeli);
    EXPECT_TRUE(rig.wheelie.isPressingX);
    EXPECT_TRUE(rig.exhaustFired);
    rig.Seconds(0.5f);
    EXPECT_GT(rig.wheelie.Map, 0.2f);
}

struct NoLiftCase {
    const char* name;
    float speed;
    // How long the button is held before the release.
    float pressSeconds;
    bool engineOn;
    // Only a press that was never accepted leaves the exhaust quiet.
    bool accepted;
};

class WheelieNoLiftTest : public testing::TestWithParam<NoLiftCase> {};

// Being accepted and lifting are separate: a long press at 1 m/s or with the engine off still
// fires the exhaust, but the front stays down.
TEST_P(WheelieNoLiftTest, NothingRises) {
    const NoLiftCase c = GetParam();
    WheelieNumericRig rig = SettledRig(c.speed);
    // Switched only after settling, so the engine runs while the rig comes to rest.
    rig.in.engineOn = c.engineOn;
    rig.Press();
    rig.Seconds(c.pressSeconds);
    rig.Release();
    rig.Seconds(1.0f);
    EXPECT_LT(rig.wheelie.Map, 0.01f) << c.name;
    EXPECT_LT(rig.wheelie.DebugWheeli, 0.5f) << c.name;
    EXPECT_EQ(rig.exhaustFired, c.accepted) << c.name;
}

// The tap lasts 13 steps, 0.26 s, and ends before the press is accepted. The other two hold for 2
// s, so only speed or engine can keep the front down.
INSTANTIATE_TEST_SUITE_P(Cases, WheelieNoLiftTest,
                         testing::Values(NoLiftCase{"Tap", 10.0f, 0.26f, true, false},
                                         NoLiftCase{"Slow", 1.0f, 2.0f, true, true},
                                         NoLiftCase{"EngineOff", 10.0f, 2.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelieLift, FirstGearRisesFasterThanFifth) {
    WheelieNumericRig first = SettledRig(10.0f, 1);
    WheelieNumericRig fifth = SettledRig(10.0f, 5);
    first.Press();
    fifth.Press();
    const float firstSeconds = first.SecondsUntilMap(0.5f, 3.0f);
    const float fifthSeconds = fifth.SecondsUntilMap(0.5f, 3.0f);
    // SecondsUntilMap gives -1 when the map is not reached. Without this check a first gear that
    // never lifts would pass as the faster one.
    ASSERT_GT(firstSeconds, 0.0f);
    ASSERT_GT(fifthSeconds, 0.0f);
    EXPECT_LT(firstSeconds, fifthSeconds);
}

TEST(WheelieLift, ReleasingBringsTheFrontDownAndBrakingFaster) {
    // Both rigs go through the same steps up to the release, so the brake key set afterwards is
    // the only difference between them.
    auto raised = [] {
        WheelieNumericRig rig = SettledRig(10.0f);
        rig.Press();
        // An ASSERT cannot stand here, since it returns without a value and the lambda returns a
        // rig.
        EXPECT_GT(rig.SecondsUntilMap(0.7f, 3.0f), 0.0f);
        rig.Release();
        return rig;
    };
    WheelieNumericRig released = raised();
    WheelieNumericRig braked = raised();
    braked.in.brakeKey = true;
    released.Seconds(0.3f);
    braked.Seconds(0.3f);
    EXPECT_LT(braked.wheelie.Wheeli, released.wheelie.Wheeli);
    released.Seconds(3.0f);
    EXPECT_LT(released.wheelie.Map, 0.05f);
}

// The street bike's numbers: its tail sets the top of the wheelie ten degrees
// past the scrape, and its ray under the front starts 0.68 m above the road.
WheelieNumericRig StreetBikeRig(float speed) {
    WheelieNumericRig rig;
    // 40 + 10 = 50 degrees, using the scrape angle set by the rig's constructor.
    rig.wheelie.maxWheeli = rig.wheelie.AngleRaspagem + 10.0f;
    rig.wheelie.StartMultiplication = 0.7f;
    // The constructor worked these out from the default multiplier, so they must be set again
    // after it changes: 1.5 * 0.7 = 1.05.
    rig.work.xMax = 1.5f * rig.wheelie.StartMultiplication;
    rig.work.StartMultiplication = rig.work.xMax;
    rig.restHeight = 0.68f;
    rig.in.speed = speed;
    rig.Seconds(2.0f);
    return rig;
}

struct HoldCase {
    const char* name;
    // Map at which the wheelie button is let go.
    float releaseMap;
    // Whether the hold is switched on as the button is let go.
    bool hold;
    bool keepsTheFrontUp;
};

class WheelieHoldTest : public testing::TestWithParam<HoldCase> {};

TEST_P(WheelieHoldTest, TheHoldSettlesAtOneAngleBelowTheScrape) {
    const HoldCase c = GetParam();
    WheelieNumericRig rig = StreetBikeRig(14.0f);
    rig.Press();
    ASSERT_GT(rig.SecondsUntilMap(c.releaseMap, 3.0f), 0.0f);
    // Set before the release and with no step between, so the next step already sees the hold
    // together with the released button.
    rig.wheelie.Stabilization = c.hold;
    rig.Release();
    float highest = 0.0f;
    // 75 steps, 1.5 s, for the swing after the release to die down. Only the peak is recorded
    // here, as the tail must stay clear of the road during the swing too.
    for (int i = 0; i < 75; ++i) {
        rig.Step();
        highest = std::max(highest, rig.wheelie.DebugWheeli);
    }
    // The range starts from the settled angle. Over the next 150 steps, 3 s, lowest and settled
    // become the smallest and largest angle, and their difference is the drift.
    float lowest = rig.wheelie.RealWheelie;
    float settled = lowest;
    for (int i = 0; i < 150; ++i) {
        rig.Step();
        highest = std::max(highest, rig.wheelie.DebugWheeli);
        lowest = std::min(lowest, rig.wheelie.RealWheelie);
        settled = std::max(settled, rig.wheelie.RealWheelie);
    }
    // Without a hold, or with one begun too low, the front has to be down after the 4.5 s.
    if (!c.keepsTheFrontUp) {
        EXPECT_LT(rig.wheelie.RealWheelie, 1.0f) << c.name;
        return;
    }
    EXPECT_LT(highest, rig.wheelie.AngleRaspagem) << c.name << ": the tail never scrapes";
    EXPECT_GE(lowest, 18.0f) << c.name;
    EXPECT_LT(settled - lowest, 4.0f) << c.name << ": three seconds at one angle";
}

// Holding from a map of 0.6 or 0.7 keeps the front up, while 0.3 is too low for the hold to catch.
INSTANTIATE_TEST_SUITE_P(Cases, WheelieHoldTest,
                         testing::Values(HoldCase{"HeldHalfWayUp", 0.6f, true, true},
                                         HoldCase{"HeldHigher", 0.7f, true, true},
                                         HoldCase{"HeldTooLow", 0.3f, true, false},
                                         HoldCase{"Released", 0.7f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelieLift, AForcedReturnStopsTheLiftUntilItExpires) {
    WheelieNumericRig rig = SettledRig(10.0f);
    rig.Press();
    ASSERT_GT(rig.SecondsUntilMap(0.4f, 3.0f), 0.0f);
    // A chance of 1 makes the forced return certain.
    game::WheelieScrape::Start(rig.wheelie, 1.0f);
    // The scrape flag is cleared so that the steps below show the forced return alone.
    rig.wheelie.Raspagem = false;
    ASSERT_TRUE(rig.wheelie.Retornar);
    EXPECT_FALSE(rig.wheelie.isPressingX);
    rig.Seconds(0.2f);
    EXPECT_TRUE(rig.wheelie.Retornar);
    EXPECT_FALSE(rig.wheelie.isPressingX);
    // 0.2 + 0.14 = 0.34 s, past the 0.3 s of the return. The button was not released, so the lift
    // resumes without a new press.
    rig.Seconds(0.14f);
    EXPECT_FALSE(rig.wheelie.Retornar);
    EXPECT_TRUE(rig.wheelie.isPressingX);
}

TEST(WheelieLift, AForcedReturnLastsLongerOnTheBrake) {
    const struct {
        bool onBrake;
        float seconds;
    } cases[] = {{false, 0.3f}, {true, 0.6f}};
    for (const auto& c : cases) {
        game::WheelieSetup wheelie;
        wheelie.Retornar = true;
        wheelie.OnBrake = c.onBrake;
        float elapsed = 0.0f;
        // The cap of 2 s ends the loop if the flag is never cleared.
        while (wheelie.Retornar && elapsed < 2.0f) {
            game::WheelieLift::UpdateForcedReturn(wheelie, 0.02f);
            elapsed += 0.02f;
        }
        // The step that ends the return is counted as well. The tolerance allows one step either
        // way for rounding: 0.30 to 0.34 s off the brake, 0.60 to 0.64 s on it.
        EXPECT_NEAR(elapsed, c.seconds + 0.02f, 0.021f) << c.onBrake;
    }
}

TEST(WheelieScrape, StartsOnceAtTheAngleAndEndsBelowIt) {
    // Starting a scrape draws a random number for the forced return; the seed makes the run
    // repeatable.
    engine::Random::InitState(7);
    game::WheelieSetup wheelie;
    wheelie.AngleRaspagem = 40.0f;
    wheelie.Stabilization = true;
    // Two angles play a part: DebugWheeli at 41 passes the limit of 40 and starts the scrape,
    // while RealWheelie at 39 is stored as its starting angle.
    wheelie.DebugWheeli = 41.0f;
    wheelie.RealWheelie = 39.0f;
    game::WheelieScrape::Update(wheelie, true);
    EXPECT_TRUE(wheelie.Raspagem);
    EXPECT_FALSE(wheelie.Stabilization);
    EXPECT_FLOAT_EQ(wheelie.StartingAngle, 39.0f);
    wheelie.RealWheelie = 45.0f;
    game::WheelieScrape::Update(wheelie, true);
    EXPECT_FLOAT_EQ(wheelie.StartingAngle, 39.0f) << "a running scrape keeps its start";
    wheelie.DebugWheeli = 39.0f;
    game::WheelieScrape::Update(wheelie, true);
    EXPECT_FALSE(wheelie.Raspagem);
    wheelie.DebugWheeli = 41.0f;
    game::WheelieScrape::Update(wheelie, true);
    EXPECT_TRUE(wheelie.Raspagem);
    // The angle is still 41, so only the lost ground contact can end the scrape.
    game::WheelieScrape::Update(wheelie, false);
    EXPECT_FALSE(wheelie.Raspagem) << "leaving the ground ends it";
}

TEST(WheelieScrape, OneStartInTwentyForcesAReturn) {
    engine::Random::InitState(12345);
    const struct {
        float chance;
    } cases[] = {{game::WheelieScrape::kReturnChance},
                 {game::WheelieScrape::kTailAccessoryReturnChance}};
    for (const auto& c : cases) {
        int returns = 0;
        constexpr int kStarts = 4000;
        for (int i = 0; i < kStarts; ++i) {
            // A fresh setup for each start, so a return forced earlier is not counted again.
            game::WheelieSetup wheelie;
            wheelie.isPressingX = true;
            game::WheelieScrape::Start(wheelie, c.chance);
            returns += wheelie.Retornar ? 1 : 0;
            EXPECT_EQ(wheelie.isPressingX, !wheelie.Retornar);
        }
        // The share may be off by 35 percent of the chance. At a chance of 0.05, 4000 starts
        // should give about 200 returns, and 130 to 270 pass.
        EXPECT_NEAR(static_cast<float>(returns) / kStarts, c.chance, 0.35f * c.chance);
    }
}

}  // namespace
