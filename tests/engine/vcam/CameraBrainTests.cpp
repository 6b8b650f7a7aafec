/*
 * Checks which virtual camera the brain makes live and how it carries pose and lens over to the
 * main camera. Selection tests vary priority and the order of enabling under an instant cut, so
 * one frame shows the winner. Blend tests let one camera go live, add a stronger one, and sample
 * the main camera after a set number of frames. The lens-only tests use cameras without a body,
 * whose pose the brain must leave alone.
 */
#include "VcamTestScene.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/vcam/ThirdPersonFollow.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using testing_support::HeadlessWorld;
using vcam_test::MakeMainCamera;
using vcam_test::MakeVirtualCamera;

// With a cut, the main camera takes over the live camera's lens in the very frame of the switch.
constexpr engine::CameraBlend kCut{engine::BlendStyle::Cut, 0.0f};

struct SelectionCase {
    const char* name;
    std::vector<int> priorities;  // created and enabled in this order
    std::vector<int> disabled;    // indices switched off afterwards
    std::vector<int> reenabled;   // indices switched off and on again, in order
    int expectedLive;             // index, or -1 for none
};

// Each case is a sequence of enabling and disabling followed by one frame, so only the state at
// that frame decides.
class BrainSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(BrainSelection, PicksHighestPriorityThenMostRecentlyEnabled) {
    const SelectionCase& c = GetParam();
    HeadlessWorld world;
    auto main = MakeMainCamera(kCut);
    std::vector<engine::VirtualCamera*> cameras;
    for (size_t i = 0; i < c.priorities.size(); ++i) {
        // Fields of view are 30, 40, 50 and so on by index, so the lens check below tells which
        // camera was applied, not just which one is reported as active.
        cameras.push_back(MakeVirtualCamera("Cam" + std::to_string(i), c.priorities[i],
                                            30.0f + 10.0f * static_cast<float>(i)));
    }
    for (int index : c.disabled) {
        cameras[index]->SetEnabled(false);
    }
    // Switching off and on renews a camera's place in the enabling order without touching its
    // priority.
    for (int index : c.reenabled) {
        cameras[index]->SetEnabled(false);
        cameras[index]->SetEnabled(true);
    }
    world.Step();
    // When nothing is live the brain reports null, and there is no lens to compare.
    engine::VirtualCamera* expected = c.expectedLive >= 0 ? cameras[c.expectedLive] : nullptr;
    EXPECT_EQ(main.brain->activeVirtualCamera(), expected);
    if (expected != nullptr) {
        EXPECT_FLOAT_EQ(main.camera->fieldOfView, expected->lens.fieldOfView);
    }
}

// Among three equal priorities the last enabled, index 2, wins; re-enabling index 0 makes it the
// newest, so it wins instead. With priorities 5, 20 and 10 and the 20 disabled, index 2 wins on
// priority. The lambda uses each name as the test's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrainSelection,
    testing::Values(SelectionCase{"None", {}, {}, {}, -1},
                    SelectionCase{"HighestWins", {5, 20, 10}, {}, {}, 1},
                    SelectionCase{"TieGoesToLastEnabled", {10, 10, 10}, {}, {}, 2},
                    SelectionCase{"ReenabledBecomesMostRecent", {10, 10, 10}, {}, {0}, 0},
                    SelectionCase{"DisabledIsSkipped", {5, 20, 10}, {1}, {}, 2},
                    SelectionCase{"AllDisabled", {5, 20}, {0, 1}, {}, -1},
                    SelectionCase{"NegativePriorityStillLive", {-3}, {}, {}, 0}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

TEST(BrainSelection, InactiveObjectIsSkippedAndComesBackAsMostRecent) {
    HeadlessWorld world;
    auto main = MakeMainCamera(kCut);
    auto* first = MakeVirtualCamera("First", 10);
    auto* second = MakeVirtualCamera("Second", 10);
    world.Step();
    ASSERT_EQ(main.brain->activeVirtualCamera(), second);
    // Deactivating the object counts like disabling the component: the camera drops out although
    // its own enabled flag is untouched.
    second->gameObject()->SetActive(false);
    world.Step();
    EXPECT_EQ(main.brain->activeVirtualCamera(), first);
    // Both cameras come back with equal priority, so the order of these calls decides. Second is
    // activated last and wins; the other way round, First would.
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(main.brain->activeVirtualCamera(), second);
}

// A body that puts the camera at a fixed place.
class FixedBody : public engine::CameraBody {
public:
    Vector3 place{0.0f};
    // Overwrites the whole pose each time it is asked, with no smoothing, so any in-between
    // position on the main camera comes from the brain's blend.
    void PositionCamera(const engine::VirtualCamera&, engine::CameraState& state, float) override {
        state.position = place;
        state.rotation = engine::Quaternions::identity;
    }
};

engine::VirtualCamera* MakePlacedCamera(const char* name, int priority, float fieldOfView,
                                        Vector3 place) {
    auto* camera = MakeVirtualCamera(name, priority, fieldOfView);
    // The place is set before any frame runs, so the camera never shows the default position.
    camera->gameObject()->AddComponent<FixedBody>()->place = place;
    return camera;
}

// One sample of a blend: its style and length in seconds, the frame at which to look, and the
// weight expected there.
struct BlendCase {
    engine::BlendStyle style;
    float time;
    int framesAfterSwitch;
    float expectedWeight;  // of the incoming camera
};

class BrainBlend : public testing::TestWithParam<BlendCase> {};

TEST_P(BrainBlend, PoseAndLensFollowTheBlendWeight) {
    const BlendCase& c = GetParam();
    HeadlessWorld world;
    auto main = MakeMainCamera(engine::CameraBlend{c.style, c.time});
    MakePlacedCamera("From", 10, 40.0f, Vector3(0.0f, 0.0f, 0.0f));
    // From has to be live before To appears; otherwise To would be the first camera and there
    // would be nothing to blend from.
    world.Step();
    MakePlacedCamera("To", 20, 80.0f, Vector3(10.0f, 0.0f, 0.0f));
    world.Step(c.framesAfterSwitch);
    const float weight = c.expectedWeight;
    // The endpoints are x 0 and 10 and fields of view 40 and 80, so both readings give the weight.
    // At 0.25 the camera stands at x = 2.5 with a field of view of 50.
    EXPECT_NEAR(main.object->transform().position().x, 10.0f * weight, 1e-3f);
    EXPECT_NEAR(main.camera->fieldOfView, 40.0f + 40.0f * weight, 1e-3f);
    // The blend counts as finished in the same frame in which the weight reaches 1.
    EXPECT_EQ(main.brain->isBlending(), weight < 1.0f);
}

// 60 frames a second: 30 frames are half of a 1 s blend.
INSTANTIATE_TEST_SUITE_P(Cases, BrainBlend,
                         testing::Values(BlendCase{engine::BlendStyle::Cut, 1.0f, 1, 1.0f},
                                         BlendCase{engine::BlendStyle::Linear, 0.0f, 1, 1.0f},
                                         BlendCase{engine::BlendStyle::Linear, 1.0f, 30, 0.5f},
                                         BlendCase{engine::BlendStyle::Linear, 1.0f, 15, 0.25f},
                                         BlendCase{engine::BlendStyle::EaseInOut, 1.0f, 15,
                                                   0.25f * 0.25f * (3.0f - 0.5f)},
                                         BlendCase{engine::BlendStyle::EaseInOut, 1.0f, 60, 1.0f}));

TEST(BrainBlend, InterruptedBlendStartsFromWhatWasOnScreen) {
    HeadlessWorld world;
    auto main = MakeMainCamera(engine::CameraBlend{engine::BlendStyle::Linear, 1.0f});
    MakePlacedCamera("A", 10, 60.0f, Vector3(0.0f));
    world.Step();
    auto* b = MakePlacedCamera("B", 20, 60.0f, Vector3(10.0f, 0.0f, 0.0f));
    // Half of the one-second blend from A at 0 to B at 10 puts the camera at 5.
    world.Step(30);
    const float onScreen = main.object->transform().position().x;
    ASSERT_NEAR(onScreen, 5.0f, 1e-3f);
    b->SetEnabled(false);  // back to A, from the half-way shot
    // The new blend starts at 5 and again takes a full second, so half of it leaves 2.5. Starting
    // from B's own place would give 5.
    world.Step(30);
    EXPECT_NEAR(main.object->transform().position().x, onScreen * 0.5f, 1e-3f);
}

// The rig that carries a lens-only camera's real camera keeps moving it; the
// brain sets only the lens and gives the pose back after blending away.
TEST(LensOnly, LeavesThePoseToTheCameraParentsAfterTheBlend) {
    HeadlessWorld world;
    auto main = MakeMainCamera(engine::CameraBlend{engine::BlendStyle::Linear, 0.5f});
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    main.object->transform().SetParent(&rig->transform(), false);
    // This local offset is what the brain must restore once a camera with a body no longer drives
    // the pose.
    main.object->transform().SetLocalPosition(Vector3(0.0f, 1.0f, -3.0f));
    MakePlacedCamera("Walking", 10, 40.0f, Vector3(100.0f, 0.0f, 0.0f));
    world.Step();
    // Proves that the brain really overrode the rig's placement first, so the later return to it
    // means something.
    ASSERT_NEAR(main.object->transform().position().x, 100.0f, 1e-3f);

    // Without a body this camera supplies only a lens, and its higher priority starts the blend.
    MakeVirtualCamera("Riding", 20, 70.0f);
    // Sixty frames are one second, twice the blend time. The rig moves before each step, so the
    // main camera has to follow a moving parent during and after the blend.
    for (int frame = 0; frame < 60; ++frame) {
        rig->transform().SetPosition(Vector3(0.0f, 0.0f, static_cast<float>(frame)));
        world.Step();
    }
    EXPECT_FALSE(main.brain->isBlending());
    EXPECT_FLOAT_EQ(main.camera->fieldOfView, 70.0f);
    const Vector3 local = main.object->transform().localPosition();
    EXPECT_NEAR(local.y, 1.0f, 1e-4f);
    EXPECT_NEAR(local.z, -3.0f, 1e-4f);
    // The rig ends at z = 59, so with the restored offset of -3 the camera is at 56.
    EXPECT_NEAR(main.object->transform().position().z, 59.0f - 3.0f, 1e-4f);
}

// No body was ever live here, so the position is compared exactly: even rounding from a rewritten
// pose would show. Lens values still go through, including the far clip plane.
TEST(LensOnly, NeverMovesTheCamera) {
    HeadlessWorld world;
    auto main = MakeMainCamera(kCut);
    main.object->transform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    auto* lensOnly = MakeVirtualCamera("Lens", 10, 55.0f);
    lensOnly->lens.farClipPlane = 120.0f;
    world.Step(3);
    EXPECT_EQ(main.object->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(main.camera->fieldOfView, 55.0f);
    EXPECT_FLOAT_EQ(main.camera->farClipPlane, 120.0f);
}

}  // namespace
