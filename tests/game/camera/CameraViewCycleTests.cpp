/*
 * Checks how the rig chooses a view when it takes a vehicle, how each change moves to the next
 * one, and what it stores and applies along the way. The tests pass a temporary preference store
 * into the rig where the stored index matters, and write to it or read it back directly. Views
 * that need a head point are passed over when the vehicle has none, and a surveillance camera, if
 * the rig has one, comes after the last view. The closing tests cover the key that triggers the
 * change and the field of view that the new view brings.
 */
#include "CameraRigFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using camera_test::MakeCameraRig;
using camera_test::RigOptions;
using camera_test::TempPrefs;
using testing_support::HeadlessWorld;

// Has to match the key the rig uses: with another name, the seeded values would act as absent and
// the read-back would return its default.
constexpr const char* kKey = "CameraIndex0";

// An empty `stored` leaves the key unwritten, which is a different case from storing 0.
struct StoredCase {
    const char* name;
    std::optional<int> stored;
    const char* vehicleName;
    bool vehicleHasHead;
    int expectedView;
    bool expectWarning;
};

class StoredView : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredView, TakingTheVehicleRestoresTheStoredViewWithinTheList) {
    const StoredCase& c = GetParam();
    HeadlessWorld world;
    TempPrefs prefs;
    // Seeded before the rig is built, because the rig reads the stored view while taking its
    // vehicle.
    if (c.stored) {
        prefs.store->SetInt(kKey, *c.stored);
    }
    RigOptions options;
    options.vehicleName = c.vehicleName;
    options.vehicleHasHead = c.vehicleHasHead;
    options.prefs = prefs.store;
    auto made = MakeCameraRig(world, options);
    ASSERT_TRUE(made.rig->IsInitialized());
    EXPECT_EQ(made.rig->ActivePresetIndex, c.expectedView);
    ASSERT_NE(made.rig->ActivePreset(), nullptr);
    // The message fragment includes the view count, so it depends on the fixture's default of
    // three views.
    EXPECT_EQ(world.log().Contains(engine::LogLevel::Warning, "is not one of the 3 views"),
              c.expectWarning);
}

// Two kinds of fallback end at view 0. An index outside the list, 7 or -3, is replaced with a
// warning. Index 2 in a car without a head point is valid but unusable, so the rig moves on past
// the end to 0 and stays silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredView,
    testing::Values(StoredCase{"Absent", std::nullopt, "Bike", true, 0, false},
                    StoredCase{"One", 1, "Bike", true, 1, false},
                    StoredCase{"FirstPersonOnABike", 2, "Bike", true, 2, false},
                    StoredCase{"FirstPersonWithoutHeadPointSkipsOn", 2, "Car", false, 0, false},
                    StoredCase{"PastTheEnd", 7, "Bike", true, 0, true},
                    StoredCase{"Negative", -3, "Bike", true, 0, true}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

struct Step {
    int view;
    bool surveillance;
};

// `afterEachPress` sets both the number of presses and the state expected after each.
// `firstPersonViews` has one entry per view, and true marks a view that needs a head point.
struct CycleCase {
    const char* name;
    const char* vehicleName;
    bool vehicleHasHead;
    std::vector<bool> firstPersonViews;
    bool surveillance;
    std::vector<Step> afterEachPress;
};

class ViewCycle : public testing::TestWithParam<CycleCase> {};

TEST_P(ViewCycle, ChangeViewStepsThroughTheViewsAndStoresEachChoice) {
    const CycleCase& c = GetParam();
    HeadlessWorld world;
    TempPrefs prefs;
    RigOptions options;
    options.vehicleName = c.vehicleName;
    options.vehicleHasHead = c.vehicleHasHead;
    options.firstPersonViews = c.firstPersonViews;
    options.surveillance = c.surveillance;
    options.prefs = prefs.store;
    auto made = MakeCameraRig(world, options);
    for (size_t press = 0; press < c.afterEachPress.size(); ++press) {
        made.rig->SetNextCamera();
        world.Step();
        const Step& expected = c.afterEachPress[press];
        EXPECT_EQ(made.rig->ActivePresetIndex, expected.view) << "press " << press + 1;
        // No view has index -1, so a key that was never written fails here instead of passing for
        // view 0.
        EXPECT_EQ(prefs.store->GetInt(kKey, -1), expected.view) << "press " << press + 1;
        // Rigs without a surveillance object skip this check, so the flag in their rows has no
        // effect.
        if (made.surveillance != nullptr) {
            EXPECT_EQ(made.surveillance->on, expected.surveillance) << "press " << press + 1;
        }
    }
}

// Surveillance takes a press of its own without changing the index: from view 2 one press gives 2
// with surveillance on, and the next gives 0 with it off. In the car, view 2 is skipped, so the
// presses run 1, 0, 1 and surveillance stays off although the rig has it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewCycle,
    testing::Values(CycleCase{"ThreeViews",
                              "Bike",
                              true,
                              {false, false, true},
                              false,
                              {{1, false}, {2, false}, {0, false}, {1, false}}},
                    CycleCase{"SurveillanceAfterTheLastView",
                              "Bike",
                              true,
                              {false, false, true},
                              true,
                              {{1, false}, {2, false}, {2, true}, {0, false}, {1, false}}},
                    CycleCase{"FirstPersonSkippedWithoutHeadPoint",
                              "Car",
                              false,
                              {false, false, true},
                              true,
                              {{1, false}, {0, false}, {1, false}}},
                    CycleCase{"OneView", "Bike", true, {false}, false, {{0, false}, {0, false}}}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

// Every view needs a head point the vehicle lacks: the view stays put and the
// rig says so, instead of searching for a usable view without end.
TEST(ViewCycle, NoUsableViewLeavesTheViewAndWarns) {
    HeadlessWorld world;
    RigOptions options;
    options.vehicleHasHead = false;
    // Both views need a head point and the vehicle has none, so a full round of the list finds
    // nothing to switch to.
    options.firstPersonViews = {true, true};
    auto made = MakeCameraRig(world, options);
    made.rig->SetNextCamera();
    world.Step();
    EXPECT_EQ(made.rig->ActivePresetIndex, 0);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "no camera view this vehicle"));
}

TEST(ViewCycle, ChangeViewKeyRaisesTheRigsNextView) {
    HeadlessWorld world;
    RigOptions options;
    options.changeViewButton = true;
    auto made = MakeCameraRig(world, options);
    ASSERT_EQ(made.rig->ActivePresetIndex, 0);
    // No release is injected, so the key counts as held for the rest of the test.
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::C, true});
    world.Step();
    EXPECT_EQ(made.rig->ActivePresetIndex, 1);
    // Five more steps with the key still down must not move the view again: one press is one
    // change.
    world.Step(5);
    EXPECT_EQ(made.rig->ActivePresetIndex, 1);
}

// `expectedFovView` is the preset whose field of view the lens should carry, which need not be the
// active view.
struct LensCase {
    const char* vehicleName;
    int expectedFovView;
};

class ViewLens : public testing::TestWithParam<LensCase> {};

// On a motorcycle each view brings its own field of view; in a car the first
// view's serves all.
TEST_P(ViewLens, StandardFieldOfViewOfTheNewView) {
    const LensCase& c = GetParam();
    HeadlessWorld world;
    RigOptions options;
    options.vehicleName = c.vehicleName;
    auto made = MakeCameraRig(world, options);
    // One change leads from view 0 to view 1. The lens is read without stepping the world, so the
    // change itself has to set it.
    made.rig->SetNextCamera();
    EXPECT_FLOAT_EQ(made.lens->lens.fieldOfView,
                    made.rig->CameraPresets[static_cast<size_t>(c.expectedFovView)].StandardFOV);
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewLens, testing::Values(LensCase{"Bike", 1}, LensCase{"Car", 0}));

}  // namespace
