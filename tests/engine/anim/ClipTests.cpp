/*
 * Builds animation clips from JSON and checks how they are sampled, how their root motion adds up
 * and which data is refused. The valid cases share the document from SwingClip: it goes through
 * Clip::FromJson, and the test reads back the spine's pitch, the keyed flags or the root travel.
 * The refused cases feed one faulty document each to the same function while a LogCapture listens,
 * and expect no clip and a single error that points to the fault.
 */
#include "support/HeadlessWorld.h"

#include "engine/anim/Clip.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using engine::Clip;
using engine::HumanBone;
using engine::Pose;
using engine::Vector3;

namespace {

// The spine pitches 0 -> 60 -> 20 degrees over a one-second clip.
nlohmann::json SwingClip(bool loop) {
    // The last pose key sits at 0.75 although the clip is 1.0 long, so one-shot and looping clips
    // differ in the last quarter. Root motion has keys at both ends and covers the whole second.
    return {{"length", 1.0},
            {"loop", loop},
            {"poses",
             {{{"time", 0.0}, {"hipsOffset", {0, 0, 0}}, {"bones", {{"Spine", {0, 0, 0}}}}},
              {{"time", 0.5}, {"hipsOffset", {0, -0.1, 0}}, {"bones", {{"Spine", {60, 0, 0}}}}},
              {{"time", 0.75}, {"bones", {{"Spine", {20, 0, 0}}}}}}},
            {"rootMotion",
             {{{"time", 0.0}, {"position", {0, 0, 0}}, {"yaw", 0}},
              {{"time", 1.0}, {"position", {0, 0, 1.5}}, {"yaw", 90}}}}};
}

float SpinePitchAt(const Clip& clip, float time) {
    Pose pose;
    clip.Sample(time, pose);
    float degrees = 0.0f;
    Vector3 axis;
    engine::ToAngleAxis(pose.rotation(HumanBone::Spine), degrees, axis);
    // The same turn can be given as a positive angle about -x, so the sign of the axis is folded
    // into the angle. This works because the test clip turns the spine about x alone.
    return axis.x < 0.0f ? -degrees : degrees;
}

struct SampleCase {
    std::string name;
    bool loop;
    float time;
    float spinePitch;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipSampling : public testing::TestWithParam<SampleCase> {};

TEST_P(ClipSampling, InterpolatesBetweenKeys) {
    const SampleCase& c = GetParam();
    std::optional<Clip> clip = Clip::FromJson(SwingClip(c.loop), "swing");
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(clip);
    EXPECT_NEAR(SpinePitchAt(*clip, c.time), c.spinePitch, 0.05f);
}

// Expected pitches follow from linear steps between keys: 0.625 is halfway from 60 at 0.5 to 20 at
// 0.75, so 40. Looping, 0.875 is halfway through the last quarter from 20 back to 0, so 10, and
// 2.25 wraps to 0.25, halfway from 0 to 60, so 30.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipSampling,
    testing::Values(SampleCase{"FirstKey", false, 0.0f, 0.0f},
                    SampleCase{"BetweenFirstKeys", false, 0.25f, 30.0f},
                    SampleCase{"OnAKey", false, 0.5f, 60.0f},
                    SampleCase{"BetweenLaterKeys", false, 0.625f, 40.0f},
                    SampleCase{"OneShotHoldsItsLastKey", false, 0.9f, 20.0f},
                    SampleCase{"OneShotAfterItsEnd", false, 3.0f, 20.0f},
                    // A loop runs from its last key back to its first over the last quarter.
                    SampleCase{"LoopRunsBackToItsFirstKey", true, 0.875f, 10.0f},
                    SampleCase{"LoopRepeats", true, 2.25f, 30.0f}),
    [](const testing::TestParamInfo<SampleCase>& info) { return info.param.name; });

TEST(Clip, MarksWhatItKeys) {
    std::optional<Clip> clip = Clip::FromJson(SwingClip(true), "swing");
    ASSERT_TRUE(clip);
    Pose pose;
    clip->Sample(0.25f, pose);
    EXPECT_TRUE(pose.keyed[engine::BoneIndex(HumanBone::Spine)]);
    EXPECT_FALSE(pose.keyed[engine::BoneIndex(HumanBone::Head)]);
    EXPECT_TRUE(pose.hipsOffsetKeyed);
    // Halfway between the hips keys at 0.0 and 0.5, the offset is half of -0.1.
    EXPECT_NEAR(pose.hipsOffset.y, -0.05f, 1e-5f);
}

TEST(Clip, LoopingRootMotionKeepsTravellingEveryCycle) {
    std::optional<Clip> loop = Clip::FromJson(SwingClip(true), "swing");
    std::optional<Clip> once = Clip::FromJson(SwingClip(false), "swing");
    ASSERT_TRUE(loop && once);
    // Two full cycles of 1.5 units each, even though the span starts and ends in mid-cycle. The
    // yaw below turns 90 degrees a cycle, so one and a half cycles give 135.
    EXPECT_NEAR(loop->RootDisplacement(0.5f, 2.5f).z, 3.0f, 1e-4f);
    EXPECT_NEAR(loop->RootYawChange(0.0f, 1.5f), 135.0f, 1e-3f);
    // A one-shot stops travelling at its end: from 0.5 to 1.0 it covers half of 1.5, and the time
    // after that adds nothing.
    EXPECT_NEAR(once->RootDisplacement(0.5f, 2.5f).z, 0.75f, 1e-4f);
}

struct BadClipCase {
    std::string name;
    nlohmann::json data;
    // A fragment of the expected message, not the whole text.
    std::string logged;
};

void PrintTo(const BadClipCase& c, std::ostream* os) {
    *os << c.name;
}

class InvalidClip : public testing::TestWithParam<BadClipCase> {};

TEST_P(InvalidClip, IsRefusedWithAnError) {
    engine::LogCapture log;
    EXPECT_FALSE(Clip::FromJson(GetParam().data, "bad"));
    // Exactly one error: a refusal must neither pass in silence nor be reported twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Lines().front().message;
}

// The JSON library reads a brace list as an object when its elements are all pairs that start with
// a string, and as an array otherwise. The outer braces here therefore make an array of one key
// object.
nlohmann::json OneKey(nlohmann::json bones) {
    return {{{"time", 0.0}, {"bones", bones}}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvalidClip,
    testing::Values(
        BadClipCase{"NoLength", {{"poses", OneKey({{"Head", {0, 0, 0}}})}}, "not valid"},
        BadClipCase{
            "ZeroLength", {{"length", 0}, {"poses", OneKey({{"Head", {0, 0, 0}}})}}, "positive"},
        BadClipCase{
            "UnknownBone", {{"length", 1}, {"poses", OneKey({{"Tail", {0, 0, 0}}})}}, "Tail"},
        BadClipCase{
            "ShortRotation", {{"length", 1}, {"poses", OneKey({{"Head", {0, 0}}})}}, "not valid"},
        BadClipCase{"TimesGoBack",
                    {{"length", 1},
                     {"poses",
                      {{{"time", 0.5}, {"bones", {{"Head", {0, 0, 0}}}}},
                       {{"time", 0.2}, {"bones", {{"Head", {9, 0, 0}}}}}}}},
                    "increase"},
        BadClipCase{"EventAfterTheEnd",
                    {{"length", 1},
                     {"poses", OneKey({{"Head", {0, 0, 0}}})},
                     {"events", {{{"time", 1.5}, {"function", "Step"}}}}},
                    "outside"},
        // Numbers past a float's range would sample the clip at infinity, then at NaN.
        BadClipCase{"HugeLength",
                    {{"length", 1e300}, {"poses", OneKey({{"Head", {0, 0, 0}}})}},
                    "'length' is 1e+300"},
        BadClipCase{"LengthAsText",
                    {{"length", "long"}, {"poses", OneKey({{"Head", {0, 0, 0}}})}},
                    "'length' is \"long\""},
        BadClipCase{
            "HugeKeyTime",
            {{"length", 1}, {"poses", {{{"time", 1e39}, {"bones", {{"Head", {0, 0, 0}}}}}}}},
            "'time' is 1e+39"},
        BadClipCase{"HugeRotation",
                    {{"length", 1}, {"poses", OneKey({{"Head", {1e300, 0, 0}}})}},
                    "'Head' is 1e+300"},
        BadClipCase{"HugeRootYaw",
                    {{"length", 1},
                     {"poses", OneKey({{"Head", {0, 0, 0}}})},
                     {"rootMotion", {{{"time", 0}, {"yaw", -1e300}}}}},
                    "'yaw' is -1e+300"}),
    [](const testing::TestParamInfo<BadClipCase>& info) { return info.param.name; });

}  // namespace
