/*
 * Checks the engine clocks and how frame time is divided into fixed steps. StepCounter records how
 * often each callback ran and the delta it saw, and the parameterised test compares those records
 * for several time scales and frame lengths. The remaining tests read the static Time values
 * directly, including what happens when a bad setting is refused.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using engine::Time;
using testing_support::HeadlessWorld;

namespace {

class StepCounter : public engine::Behaviour {
public:
    int fixedSteps = 0;
    int updates = 0;
    // Starts at a value no expected delta uses, so a callback that never ran cannot pass for one
    // that saw a delta of 0.
    float fixedDelta = -1.0f;
    float updateDelta = -1.0f;
    void FixedUpdate() override {
        ++fixedSteps;
        // The same accessor returns the fixed step here and the scaled frame time inside Update.
        fixedDelta = Time::deltaTime();
    }
    void Update() override {
        ++updates;
        updateDelta = Time::deltaTime();
    }
};

struct ClockCase {
    float timeScale;
    double frameTime;
    int frames;
    int expectedFixedSteps;
    float expectedUpdateDelta;
};

class FixedStepAccounting : public testing::TestWithParam<ClockCase> {};

TEST_P(FixedStepAccounting, CountsFixedStepsOverTheFrames) {
    const ClockCase& c = GetParam();
    HeadlessWorld world;
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
    Time::SetTimeScale(c.timeScale);
    // Fixed steps follow scaled time: 60 frames of 1/60 s at scale 0.5 cover 0.5 s, and 0.5 / 0.02
    // gives 25 steps.
    world.Step(c.frames, c.frameTime);

    EXPECT_EQ(counter->fixedSteps, c.expectedFixedSteps);
    EXPECT_EQ(counter->updates, c.frames) << "Update runs every frame, whatever the scale";
    EXPECT_FLOAT_EQ(counter->updateDelta, c.expectedUpdateDelta);
    // At scale 0 no fixed step runs, and fixedDelta would still hold its starting -1.
    if (c.expectedFixedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, FixedStepAccounting,
    testing::Values(ClockCase{1.0f, 1.0 / 60.0, 60, 50, 1.0f / 60.0f},
                    ClockCase{0.5f, 1.0 / 60.0, 60, 25, 0.5f / 60.0f},
                    ClockCase{0.0f, 1.0 / 60.0, 60, 0, 0.0f}, ClockCase{1.0f, 0.02, 50, 50, 0.02f},
                    // A long hitch is clamped to maximumDeltaTime (1/3 s): 16 steps, not 50.
                    ClockCase{1.0f, 1.0, 1, 16, 1.0f / 3.0f}));

TEST(Time, ClocksAdvanceScaledAndUnscaled) {
    HeadlessWorld world;
    Time::SetTimeScale(0.5f);
    world.Step(60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(Time, RejectsNegativeScalesAndKeepsTheOldOne) {
    HeadlessWorld world;
    Time::SetTimeScale(2.0f);
    Time::SetTimeScale(-1.0f);
    // Zero is refused as well as negative values. This call and the negative scale above account
    // for the two logged errors.
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2);
}

}  // namespace
