#include "MotorcycleTrack.h"

#include "game/vehicle/BikeController.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace content_tests {
namespace {

using engine::KeyCode;

constexpr double kStep = MotorcycleTrack::kStep;
constexpr float kKmh = 3.6f;
constexpr float kWheelieEntrySpeed = 10.0f;

TEST(MotorcycleTrack, FullThrottleClimbsSixGearsSpreadLikeARoadBike) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.5);
    track.Press(KeyCode::W);
    std::vector<float> upshiftKmh;
    float topKmh = 0.0f;
    int gear = track.bike->CurrentGear();
    for (int step = 0; step < 2000; ++step) {
        // Read before the step, so the speed stored for an upshift is the last one seen in the
        // lower gear.
        const float kmh = track.bike->SpeedInHour();
        track.Seconds(kStep);
        // Leaving neutral is not counted, so a clean climb from first to sixth stores five speeds.
        // A drop back and a second upshift would add a sixth and fail the size check.
        if (track.bike->CurrentGear() > gear && gear >= 1) {
            upshiftKmh.push_back(kmh);
        }
        gear = track.bike->CurrentGear();
        topKmh = std::max(topKmh, track.bike->SpeedInHour());
    }
    ASSERT_EQ(upshiftKmh.size(), 5u) << "first to sixth, no hunting between gears";
    EXPECT_GE(upshiftKmh[0], 70.0f) << "first gear of a street bike ends near 80 km/h";
    EXPECT_LE(upshiftKmh[0], 95.0f);
    for (size_t i = 1; i < upshiftKmh.size(); ++i) {
        // With the first upshift at 70 km/h, the fifth must come above 130 (70 + 4 x 15).
        EXPECT_GT(upshiftKmh[i], upshiftKmh[i - 1] + 15.0f) << "upshift " << i + 1;
    }
    EXPECT_EQ(track.bike->CurrentGear(), 6);
    EXPECT_GE(topKmh, 185.0f);
    EXPECT_LE(topKmh, 230.0f);
    EXPECT_FALSE(track.bike->Wheelie.InCrash);
    // Untouched steering keeps the heading it had: a few metres of drift over 1.5 km at most.
    const float heading = engine::Mathf::DeltaAngle(0.0f, track.bike->transform().eulerAngles().y);
    // DeltaAngle folds the yaw around zero, so a heading of 359.8 degrees counts as -0.2 and
    // passes.
    EXPECT_LT(std::abs(heading), 0.5f);
    EXPECT_LT(std::abs(track.bike->transform().position().x - 3.0f), 5.0f);
}

// Seconds from pressing the wheelie key at 10 m/s in `gear` until the front is half way up.
float SecondsToHalfWheelie(int gear) {
    MotorcycleTrack track(true);
    // An ASSERT needs a function returning void, so this helper records the failure and then
    // leaves by hand before the null bike is used.
    EXPECT_NE(track.bike, nullptr);
    if (track.bike == nullptr) {
        return -1.0f;
    }
    track.Seconds(0.3);
    track.ShiftUpTo(1);
    EXPECT_TRUE(track.RideUpTo(kWheelieEntrySpeed));
    // The gear under test is selected only after 10 m/s is reached in first, so both gears start
    // the wheelie from about the same speed. Going from first to fifth takes four taps, a little
    // over a second of coasting, which the 1.5 m/s tolerance below allows for.
    track.ShiftUpTo(gear);
    EXPECT_EQ(track.bike->CurrentGear(), gear);
    EXPECT_NEAR(track.bike->CurrentSpeed(), kWheelieEntrySpeed, 1.5f);
    track.Press(KeyCode::X);
    // Counting from 1 makes step x 0.02 the time already elapsed: step 20 returns 0.4 s. If 3 s
    // pass without a half wheelie the result is -1, which the caller's checks against 0.3 reject.
    for (int step = 1; step <= 150; ++step) {
        track.Seconds(kStep);
        if (track.bike->Wheelie.Map >= 0.5f) {
            EXPECT_EQ(track.bike->CurrentGear(), gear) << "the manual gearbox keeps its gear";
            return static_cast<float>(step * kStep);
        }
    }
    return -1.0f;
}

TEST(MotorcycleTrack, FirstGearLiftsTheFrontFasterThanFifth) {
    const float first = SecondsToHalfWheelie(1);
    const float fifth = SecondsToHalfWheelie(5);
    ASSERT_GT(first, 0.3f) << "nothing lifts before the press is accepted";
    ASSERT_GT(fifth, 0.3f);
    // The lead must be more than two fixed steps, so a difference of one sampling step does not
    // pass.
    EXPECT_LT(first, fifth - 0.04f);
}

// Spare torque lifts harder: once the press is accepted, each lower gear
// raises the front at least as fast as the one above, and first gear in
// well under three quarters of fifth's time.
TEST(MotorcycleTrack, EachLowerGearRaisesTheFrontFaster) {
    constexpr float kAcceptSeconds = 0.3f;
    float rise[6] = {};
    for (int gear = 1; gear <= 5; ++gear) {
        rise[gear] = SecondsToHalfWheelie(gear) - kAcceptSeconds;
        ASSERT_GT(rise[gear], 0.0f) << "gear " << gear;
        if (gear > 1) {
            EXPECT_GE(rise[gear], rise[gear - 1]) << "gear " << gear;
        }
    }
    EXPECT_LT(rise[1], 0.75f * rise[5]);
}

// The ray under the front rides with the pitched bike: it measures how high
// the raised front is, and the front starts down as soon as the key is let go.
TEST(MotorcycleTrack, TheRayUnderTheFrontSeesItsHeightAndTheFrontComesStraightDown) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.5);
    ASSERT_TRUE(track.RideUpTo(kWheelieEntrySpeed));
    const game::WheelieSetup& wheelie = track.bike->Wheelie;
    const float restHeight = wheelie.ToGround;
    ASSERT_GT(restHeight, 0.3f);
    track.Press(KeyCode::X);
    for (int step = 0; step < 150 && wheelie.DebugWheeli < 25.0f; ++step) {
        track.Seconds(kStep);
    }
    ASSERT_GE(wheelie.DebugWheeli, 25.0f);
    // The front's ray sits about 1.5 m ahead of the rear tyre: at 25 degrees
    // it is well over half a metre higher.
    EXPECT_GT(wheelie.ToGround, restHeight + 0.5f);
    // The key is read on the next step, and the step after it still counts as
    // lifting; from then on every step brings the front lower.
    track.Release(KeyCode::X);
    track.Seconds(2 * kStep);
    float before = wheelie.Wheeli;
    for (int step = 0; step < 10; ++step) {
        track.Seconds(kStep);
        EXPECT_LT(wheelie.Wheeli, before) << "step " << step + 2 << " after the release";
        before = wheelie.Wheeli;
    }
}

// One press of the wheelie key: how long it is held and whether the front should come up.
struct PressCase {
    const char* name;
    double seconds;
    bool lifts;
};

class WheelieKeyPress : public testing::TestWithParam<PressCase> {};

TEST_P(WheelieKeyPress, LiftsOnlyOnceHeldPastTheAcceptance) {
    const PressCase& c = GetParam();
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.5);
    ASSERT_TRUE(track.RideUpTo(kWheelieEntrySpeed));
    // A reference, so the reads below see the state after the latest step.
    const game::WheelieSetup& wheelie = track.bike->Wheelie;
    bool accepted = false;
    float highestShown = 0.0f;
    track.Press(KeyCode::X);
    for (double t = 0.0; t < 1.5; t += kStep) {
        // Release runs again on the later steps too, which only repeats the key-up and erases a
        // key no longer in the set. A 0.2 s press is thus down for about ten steps and up for the
        // rest of the 1.5 s.
        if (t >= c.seconds) {
            track.Release(KeyCode::X);
        }
        track.Seconds(kStep);
        // Both results are kept over the whole run, because the button state and the angle can
        // fall back before the loop ends.
        accepted = accepted || wheelie.ButtonWheeli;
        highestShown = std::max(highestShown, wheelie.DebugWheeli);
    }
    EXPECT_EQ(accepted, c.lifts);
    if (c.lifts) {
        EXPECT_GT(highestShown, 5.0f);
    } else {
        EXPECT_LT(highestShown, 0.5f);
        EXPECT_LT(wheelie.Map, 0.01f);
    }
}

// The last argument names the instances Tap and Hold in the test output; gtest requires such names
// to be unique.
INSTANTIATE_TEST_SUITE_P(Presses, WheelieKeyPress,
                         testing::Values(PressCase{"Tap", 0.2, false},
                                         PressCase{"Hold", 0.8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MotorcycleTrack, AHeldWheelieScrapesTheTailAndThrowsTheRiderFourteenDegreesPast) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.5);
    ASSERT_TRUE(track.RideUpTo(kWheelieEntrySpeed));
    const game::WheelieSetup& wheelie = track.bike->Wheelie;
    track.Press(KeyCode::X);
    bool scraped = false;
    float lastBeforeCrash = 0.0f;
    for (int step = 0; step < 250 && !wheelie.InCrash; ++step) {
        // Saved before the step, so when the loop ends on a crash this is the last angle at which
        // the rider was still on. The limit has to lie between it and the angle after that step:
        // with a StartingAngle of 30, at most 44 before and more than 44 after.
        lastBeforeCrash = wheelie.RealWheelie;
        track.Seconds(kStep);
        scraped = scraped || wheelie.Raspagem;
    }
    ASSERT_TRUE(scraped) << "the tail scrapes before the rider is thrown";
    ASSERT_TRUE(wheelie.InCrash);
    EXPECT_TRUE(track.bike->BlockControl());
    const float limit = wheelie.StartingAngle + 14.0f;
    EXPECT_LE(lastBeforeCrash, limit);
    EXPECT_GT(wheelie.RealWheelie, limit) << "the crash comes once 14 degrees past the scrape";
}

// The shown angle at which a rider sees the front up in the catch zone and lets the wheelie key go.
constexpr float kFrontVisiblyUp = 22.0f;

TEST(MotorcycleTrack, TheAcceleratorHoldsAWheelieSteadyWhileSteeringThenTheBrakeEndsIt) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.5);
    ASSERT_TRUE(track.RideUpTo(12.0f));
    const game::WheelieSetup& wheelie = track.bike->Wheelie;
    track.Press(KeyCode::X);
    // The loop gives the front 2 s to come up and stops on the first step that shows 12 degrees,
    // well before the crash angle matters.
    for (int step = 0; step < 100 && wheelie.DebugWheeli < kFrontVisiblyUp; ++step) {
        track.Seconds(kStep);
    }
    ASSERT_GE(wheelie.DebugWheeli, kFrontVisiblyUp);
    EXPECT_LE(track.bike->CurrentGear(), 2);
    track.Release(KeyCode::X);
    // No time is stepped between the release and this press, so no frame passes with both keys up.
    track.Press(KeyCode::W);
    // The hold takes a moment to meet the return that balances it.
    track.Seconds(2.0);
    ASSERT_TRUE(wheelie.Stabilization) << "the accelerator pressed with the front up holds it";

    const auto headingNow = [&] { return track.bike->transform().eulerAngles().y; };
    const float headingBefore = headingNow();
    std::vector<float> shown;
    bool scraped = false;
    // Three seconds of riding: 0.5 s straight, 1 s with D, 1 s with A, then 0.5 s straight. The
    // net heading must still change by more than 2 degrees, although the two keys are held equally
    // long.
    for (int step = 0; step < 150; ++step) {
        if (step == 25) {
            track.Press(KeyCode::D);
        } else if (step == 75) {
            track.Release(KeyCode::D);
            track.Press(KeyCode::A);
        } else if (step == 125) {
            track.Release(KeyCode::A);
        }
        track.Seconds(kStep);
        shown.push_back(wheelie.DebugWheeli);
        scraped = scraped || wheelie.Raspagem;
    }
    EXPECT_FALSE(scraped);
    EXPECT_FALSE(wheelie.InCrash);
    EXPECT_TRUE(wheelie.Stabilization);
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(headingBefore, headingNow())), 2.0f)
        << "the bike turns while the front is held up";
    float sum = 0.0f;
    for (float angle : shown) {
        sum += angle;
    }
    const float mean = sum / static_cast<float>(shown.size());
    const auto [lowest, highest] = std::minmax_element(shown.begin(), shown.end());
    // The fixed limits keep the front clearly up, while the limits around the mean catch a slow
    // swing inside them. With a mean of 25 degrees the angle may range only from 19 to 31.
    EXPECT_GE(*lowest, 15.0f);
    EXPECT_LE(*highest, 38.0f);
    EXPECT_LE(*highest - mean, 6.0f);
    EXPECT_LE(mean - *lowest, 6.0f);

    track.Release(KeyCode::W);
    track.Press(KeyCode::S);
    track.Seconds(1.5);
    EXPECT_FALSE(wheelie.Stabilization);
    EXPECT_LT(wheelie.DebugWheeli, 2.0f) << "the brake brings the front down";
    EXPECT_FALSE(wheelie.InCrash);
}

}  // namespace
}  // namespace content_tests
