/*
 * Rides wheelies and checks that the visible bike and the physical one part ways: the view pitches
 * up while the body keeps both wheels on the ground. The first test goes up and comes down through
 * the controls, and the second sets the wheelie state by hand to look at the braking alone.
 */
#include "BikeTestRig.h"

#include "game/vehicle/Wheel.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vehicle_tests::BikeTestRig;

// Signed local pitch, where a raised nose is negative: an Euler angle of 340 reads as -20.
float Pitch(const engine::Transform& transform) {
    return engine::Mathf::DeltaAngle(0.0f, transform.localEulerAngles().x);
}

TEST(BikeWheelieRide, TheViewRisesOnTheRearWheelWhileTheBodyStaysOnBoth) {
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    rig.Seconds(0.5f);
    BikeTestRig::Launch(*bike, 10.0f);
    BikeTestRig::ControlOf(*bike)->acceleration = 0.4f;
    rig.Seconds(0.5f);
    bike->Wheelie.BoolTimeWheeli = true;
    // Stops at the first step that reaches 0.4. The bound of 150 steps turns a wheelie that never
    // rises into a failed check and not an endless loop.
    for (int step = 0; step < 150 && bike->Wheelie.Map < 0.4f; ++step) {
        rig.Steps(1);
    }
    EXPECT_GE(bike->Wheelie.Map, 0.4f);
    EXPECT_LT(Pitch(*bike->Wheelie.View), -10.0f) << "nose up";
    EXPECT_LT(std::abs(Pitch(bike->transform())), 3.0f);
    EXPECT_TRUE(bike->FrontWheel()->IsGrounded());
    EXPECT_TRUE(bike->RearWheel()->IsGrounded());
    // The body's box is off during the wheelie and must be back on once the view is down again.
    EXPECT_FALSE(bike->BoxCollider->enabled());
    EXPECT_FALSE(bike->Wheelie.InCrash);

    bike->Wheelie.BoolTimeWheeli = false;
    rig.Seconds(3.0f);
    EXPECT_LT(bike->Wheelie.Map, 0.05f);
    EXPECT_GT(Pitch(*bike->Wheelie.View), -2.0f);
    EXPECT_TRUE(bike->BoxCollider->enabled());
}

TEST(BikeWheelieRide, FullBrakesAtTheScrapeAngleLeaveSevenAndAHalfPercent) {
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    rig.Seconds(0.5f);
    BikeTestRig::Launch(*bike, 10.0f);
    bike->Wheelie.Fall = false;
    bike->Wheelie.Wheeli = 60.0f;
    // Five degrees past the scrape angle, with MapAngle at its full 1, so no ride up is needed.
    bike->Wheelie.DebugWheeli = bike->Wheelie.AngleRaspagem + 5.0f;
    bike->Wheelie.RealWheelie = bike->Wheelie.AngleRaspagem + 5.0f;
    bike->Wheelie.MapAngle = 1.0f;
    BikeTestRig::ControlOf(*bike)->brake = 1.0f;
    // One step hands the scaling to the wheels, the next brakes with it.
    rig.Steps(2);
    for (game::Wheel* wheel : {bike->FrontWheel(), bike->RearWheel()}) {
        EXPECT_NEAR(wheel->WheelieMap, 0.075f, 0.01f);
        // With the rig's 600 of brake torque, 0.075 leaves about 45 on each wheel.
        EXPECT_NEAR(wheel->CurrentBrakeTorque, wheel->MaxBrakeTorque * wheel->WheelieMap, 1.0f);
    }
}

}  // namespace
