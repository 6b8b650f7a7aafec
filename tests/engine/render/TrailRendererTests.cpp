/*
 * Checks when a moving trail adds points, when old points expire, and where the trail breaks into
 * separate ribbons. The fixture creates one object with a trail, and Ride moves it and steps the
 * world once per frame, so the distance per frame and the number of frames determine the expected
 * counts. The parameterised suite adds three ways of pausing the trail.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using engine::TrailRenderer;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

class TrailTest : public testing::Test {
protected:
    void SetUp() override {
        trail_ = engine::GameObject::Create("Rider")->AddComponent<TrailRenderer>();
        trail_->time = 1.0f;
        trail_->minVertexDistance = 0.1f;
    }

    // Moves the object `step` metres along x each frame.
    void Ride(int frames, float step = 0.5f) {
        for (int i = 0; i < frames; ++i) {
            Vector3 position = trail_->transform().position();
            trail_->transform().SetPosition(position + Vector3(step, 0.0f, 0.0f));
            world_.Step();
        }
    }

    // The world is a member, so it exists before SetUp creates the object in it.
    HeadlessWorld world_;
    TrailRenderer* trail_ = nullptr;
};

TEST_F(TrailTest, LaysAPointEachTimeTheObjectHasMovedFarEnough) {
    Ride(10);
    EXPECT_EQ(trail_->positionCount(), 10);
    // Ten steps of 0.01 add up to about 0.1, the minimum distance, so at most one more point may
    // appear: 10 + 1 = 11.
    Ride(10, 0.01f);
    EXPECT_LT(trail_->positionCount(), 12);
    EXPECT_EQ(trail_->ribbonCount(), 1);
}

TEST_F(TrailTest, PointsOlderThanTheTrailTimeFadeAway) {
    // The shorter time replaces the fixture's one second, so points expire during the 60 frames.
    trail_->time = 0.25f;
    Ride(60);
    // A quarter second at sixty frames is fifteen frames' worth of points.
    EXPECT_NEAR(trail_->positionCount(), 15, 1);
}

TEST_F(TrailTest, ClearDropsEveryPoint) {
    Ride(5);
    trail_->Clear();
    EXPECT_EQ(trail_->positionCount(), 0);
}

struct PauseCase {
    const char* name;
    void (*pause)(TrailRenderer&);
    void (*resume)(TrailRenderer&);
};

// WithParamInterface adds only the parameter, because TrailTest already derives from testing::Test
// and TestWithParam would bring in a second copy of that base.
class TrailPause : public TrailTest, public testing::WithParamInterface<PauseCase> {};

// Turning the trail off and on again while the object moves must not draw a
// band across the gap.
TEST_P(TrailPause, StartsANewRibbonWhereItResumes) {
    // The three rides take 15 frames, a quarter second at sixty frames, so no point reaches the
    // one-second limit and both ribbons are still there to count.
    Ride(5);
    GetParam().pause(*trail_);
    Ride(5);
    GetParam().resume(*trail_);
    Ride(5);
    EXPECT_EQ(trail_->ribbonCount(), 2);
    const auto& points = trail_->points();
    for (size_t i = 1; i < points.size(); ++i) {
        // The first point of a ribbon is skipped because the jump to it is the gap itself. Other
        // neighbours may be at most one 0.5 step apart, with a little room for rounding.
        if (!points[i].startsRibbon) {
            EXPECT_LE(engine::Distance(points[i].position, points[i - 1].position), 0.5f + 1e-4f);
        }
    }
}

// Stopping emission, disabling the component and deactivating the object must all end in the same
// two ribbons.
INSTANTIATE_TEST_SUITE_P(
    Ways, TrailPause,
    testing::Values(PauseCase{"Emitting", [](TrailRenderer& t) { t.emitting = false; },
                              [](TrailRenderer& t) { t.emitting = true; }},
                    PauseCase{"Enabled", [](TrailRenderer& t) { t.SetEnabled(false); },
                              [](TrailRenderer& t) { t.SetEnabled(true); }},
                    PauseCase{"Active", [](TrailRenderer& t) { t.gameObject()->SetActive(false); },
                              [](TrailRenderer& t) { t.gameObject()->SetActive(true); }}),
    [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

}  // namespace
