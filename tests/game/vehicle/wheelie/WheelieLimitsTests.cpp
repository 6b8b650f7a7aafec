/*
 * Pins the arithmetic behind the wheelie with plain numbers; there is no world and no stepping. A
 * WheelieSetup is filled by hand and handed to WheelieLimits, whose Normalise turns the raw angles
 * into shares that the other rules read: MapAngle, for instance, drives both the brake scale and
 * the steering lock. WheelieComFactors supplies the two mass factors that widen the limit, and
 * WheelieGrip rates the contact of the rear wheel. The limit of a default setup without mass
 * factors, 69.04 degrees, returns in several tests.
 */
#include "game/vehicle/wheelie/WheelieComFactors.h"
#include "game/vehicle/wheelie/WheelieGrip.h"
#include "game/vehicle/wheelie/WheelieLimits.h"
#include "game/vehicle/wheelie/WheelieSetup.h"
#include "game/vehicle/wheelie/WheelieWork.h"

#include <gtest/gtest.h>

namespace {

using game::WheelieComFactors;
using game::WheelieLimits;
using game::WheelieSetup;

struct LimitCase {
    float maxWheeli;
    float minMaxWheelie;
    // Place of the mass as two shares from 0 to 1: hC grows with height, lC towards the rear.
    float hC;
    float lC;
    float expected;
};

class WheelieLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(WheelieLimitTest, LimitGrowsWithTheMassHigherAndFurtherBack) {
    const LimitCase c = GetParam();
    WheelieSetup wheelie;
    wheelie.maxWheeli = c.maxWheeli;
    wheelie.MinMaxWheelie = c.minMaxWheelie;
    EXPECT_NEAR(WheelieLimits::Limit(wheelie, {c.hC, c.lC}), c.expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelieLimitTest,
                         testing::Values(LimitCase{95.0f, 0.85f, 0.0f, 0.0f, 69.04f},
                                         LimitCase{95.0f, 0.85f, 1.0f, 0.0f, 78.49f},
                                         LimitCase{95.0f, 0.85f, 0.0f, 1.0f, 88.22f},
                                         LimitCase{60.0f, 1.0f, 0.0f, 0.0f, 51.3f}));

struct MapCase {
    float wheeli;
    float map;
};

class WheelieMapTest : public testing::TestWithParam<MapCase> {};

TEST_P(WheelieMapTest, MapIsWheeliOverTheLimitAndFullAtOrAboveIt) {
    WheelieSetup wheelie;
    wheelie.Wheeli = GetParam().wheeli;
    WheelieLimits::Normalise(wheelie, {});
    EXPECT_NEAR(wheelie.Map, GetParam().map, 0.001f);
    // FixedMapWheelie is measured against a fixed 80 degrees instead of the limit, but the angle
    // is still capped at the limit: 120 gives 69.04 / 80 = 0.863.
    EXPECT_NEAR(wheelie.FixedMapWheelie, std::min(wheelie.Wheeli, 69.04f) / 80.0f, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelieMapTest,
                         testing::Values(MapCase{0.0f, 0.0f}, MapCase{34.52f, 0.5f},
                                         MapCase{69.04f, 1.0f}, MapCase{120.0f, 1.0f}));

struct BrakeCase {
    float mapAngle;
    float scale;
};

class WheelieBrakeTest : public testing::TestWithParam<BrakeCase> {};

TEST_P(WheelieBrakeTest, BrakesWeakenAsTheWheelieNearsTheScrapeAngle) {
    WheelieSetup wheelie;
    wheelie.MapAngle = GetParam().mapAngle;
    EXPECT_NEAR(WheelieLimits::BrakeScale(wheelie), GetParam().scale, 1e-5f);
}

// The scale falls in a straight line from 1 to 0.075, so halfway it is 1 - 0.5 * 0.925 = 0.5375.
// Shares below 0 or above 1 are clamped, so the brakes neither gain force nor vanish.
INSTANTIATE_TEST_SUITE_P(Cases, WheelieBrakeTest,
                         testing::Values(BrakeCase{1.0f, 0.075f}, BrakeCase{0.0f, 1.0f},
                                         BrakeCase{0.5f, 0.5375f}, BrakeCase{-0.2f, 1.0f},
                                         BrakeCase{3.0f, 0.075f}));

TEST(WheelieLimits, MapAngleIsTheShareOfTheScrapeAngleAndZeroWithoutOne) {
    WheelieSetup wheelie;
    wheelie.RealWheelie = 30.0f;
    wheelie.AngleRaspagem = 40.0f;
    WheelieLimits::Normalise(wheelie, {});
    EXPECT_FLOAT_EQ(wheelie.MapAngle, 0.75f);
    // A scrape angle of zero would divide by zero, so the share is defined as 0.
    wheelie.AngleRaspagem = 0.0f;
    WheelieLimits::Normalise(wheelie, {});
    EXPECT_FLOAT_EQ(wheelie.MapAngle, 0.0f);
}

TEST(WheelieLimits, MappSpansThePoseRangeAndIsZeroOutsideTheTable) {
    WheelieSetup wheelie;
    // Each row is the start and end of a pose on the Map scale. With Map at 0.4, the second row
    // gives (0.4 - 0.2) / (0.6 - 0.2) = 0.5. The third row has no width and must give 0 instead of
    // dividing by zero.
    wheelie.Array = {{0.0f, 1.0f}, {0.2f, 0.6f}, {0.5f, 0.5f}};
    wheelie.Wheeli = 0.4f * 69.04f;
    const struct {
        int index;
        // Indices 7 and -1 lie outside the table and must give 0 without reading it.
        float mapp;
    } cases[] = {{0, 0.4f}, {1, 0.5f}, {2, 0.0f}, {7, 0.0f}, {-1, 0.0f}};
    for (const auto& c : cases) {
        wheelie.Index = c.index;
        WheelieLimits::Normalise(wheelie, {});
        EXPECT_NEAR(wheelie.Mapp, c.mapp, 1e-4f) << "pose " << c.index;
    }
}

TEST(WheelieLimits, LowerGearsStartHarder) {
    game::WheelieWork work;
    work.xMax = 1.5f;
    // Larger than any real value, so gear 0 passes the first comparison.
    float previous = 1e9f;
    for (int gear = 0; gear <= 6; ++gear) {
        const float start = WheelieLimits::GearStartMultiplication(work, gear);
        // Equal values are allowed, as neighbouring gears may share one. The checks after the loop
        // fix two points: gear 0 gets xMax and gear 5 gets xMinn.
        EXPECT_LE(start, previous) << "gear " << gear;
        previous = start;
    }
    EXPECT_FLOAT_EQ(WheelieLimits::GearStartMultiplication(work, 0), work.xMax);
    EXPECT_FLOAT_EQ(WheelieLimits::GearStartMultiplication(work, 5), work.xMinn);
}

// Up to a share of 0.7 the full 30 degrees remain. At 0.9 and at 1.0 the target is the same, 30 *
// 1.35 * 0.7 = 28.35.
TEST(WheelieLimits, SteeringLockClosesOnlyNearTheScrapeAngle) {
    WheelieSetup wheelie;
    wheelie.Angulo = 30.0f;
    const struct {
        float mapAngle;
        float lock;
    } cases[] = {{0.0f, 30.0f}, {0.7f, 30.0f}, {0.9f, 30.0f * 1.35f * 0.7f}, {1.0f, 28.35f}};
    for (const auto& c : cases) {
        wheelie.MapAngle = c.mapAngle;
        EXPECT_NEAR(WheelieLimits::SteerLockTarget(wheelie), c.lock, 1e-3f) << c.mapAngle;
    }
}

// hC runs from the lower marker to the higher one, whichever wheel that is: (0.7 - 0.4) / (0.8 -
// 0.4) = 0.75 in the second row. lC runs from front to rear: (0.5 - 0.25) / 1 = 0.25. Equal
// markers leave no span to divide by, and a mass beyond the markers is clamped to 1.
TEST(WheelieComFactors, MarkersGiveTheMassPlaceAndEqualMarkersGiveZero) {
    const struct {
        engine::Vector3 front, rear, com;
        float hC, lC;
    } cases[] = {
        {{0, 0.4f, 0.5f}, {0, 0.8f, -0.5f}, {0, 0.6f, 0.0f}, 0.5f, 0.5f},
        {{0, 0.8f, 0.5f}, {0, 0.4f, -0.5f}, {0, 0.7f, 0.25f}, 0.75f, 0.25f},
        {{0, 0.5f, 0.2f}, {0, 0.5f, 0.2f}, {0, 0.9f, 0.9f}, 0.0f, 0.0f},
        {{0, 0.4f, 0.5f}, {0, 0.8f, -0.5f}, {0, 2.0f, -3.0f}, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const WheelieComFactors f = WheelieComFactors::Measure(c.front, c.rear, c.com);
        EXPECT_NEAR(f.hC, c.hC, 1e-5f);
        EXPECT_NEAR(f.lC, c.lC, 1e-5f);
    }
}

TEST(WheelieGrip, SlipSpinAndAirLowerTheGrip) {
    // Grip of an untouched contact, the reference for the three worse ones.
    const float still = game::WheelieGrip::Factor({}, 10.0f, 0.0f);
    game::RearWheelContact slipping;
    slipping.forwardSlip = -0.5f;
    game::RearWheelContact sliding;
    sliding.sidewaysSlip = 0.6f;
    game::RearWheelContact spinning;
    spinning.rpm = 2000.0f;
    game::RearWheelContact airborne;
    airborne.grounded = false;
    game::RearWheelContact missing;
    missing.hasCollider = false;
    for (const auto* worse : {&slipping, &sliding, &spinning}) {
        EXPECT_LT(game::WheelieGrip::Factor(*worse, 10.0f, 0.0f), still);
    }
    // Two fixed answers: a wheel in the air keeps 0.35 of the grip, and a wheel without a collider
    // counts as full grip, so its absence does not weaken the wheelie.
    EXPECT_FLOAT_EQ(game::WheelieGrip::Factor(airborne, 10.0f, 0.0f), 0.35f);
    EXPECT_FLOAT_EQ(game::WheelieGrip::Factor(missing, 10.0f, 0.0f), 1.0f);
}

TEST(WheelieGrip, ACompressedSuspensionCarriesMore) {
    game::RearWheelContact extended;
    extended.contactLocalY = extended.radius - extended.suspensionDistance;
    // The two contacts differ only in contactLocalY, so a difference in grip comes from that
    // height alone.
    game::RearWheelContact compressed;
    compressed.contactLocalY = extended.radius - 0.5f * extended.suspensionDistance - 0.2f;
    EXPECT_GT(game::WheelieGrip::Factor(compressed, 10.0f, 0.0f),
              game::WheelieGrip::Factor(extended, 10.0f, 0.0f));
}

}  // namespace
