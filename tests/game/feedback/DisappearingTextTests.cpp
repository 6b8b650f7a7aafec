/*
 * Tests a sign that fades its text and then removes itself once something enters or leaves its
 * trigger volume. Sign builds the scene: a box trigger at the origin, a text label and a ball
 * dropped from above, so that the events come from the physics. RunUntilTheFadeStarts steps the
 * world until the fade exists, and the tests then measure time from that moment. The remaining
 * tests cover a second visitor, fade times that are not positive and a sign without a text.
 */
#include "game/feedback/DisappearingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace feedback_tests {
namespace {

using game::DisappearAction;
using game::DisappearingText;

// A sign with a trigger volume around it and a ball that falls through the
// volume: it enters after about 0.4 s and leaves after about 0.7 s.
struct Sign {
    explicit Sign(DisappearAction action, float seconds = 3.0f) {
        engine::GameObject* zone = engine::GameObject::Create("Sign");
        auto* volume = zone->AddComponent<engine::BoxCollider>();
        // The box reaches from -1 to 1 on each axis. With its radius of 0.25, the ball touches the
        // top when its centre is at 1.25, after falling 0.75 m from its start at 2.
        volume->SetSize({2.0f, 2.0f, 2.0f});
        volume->SetIsTrigger(true);
        sign = zone->AddComponent<DisappearingText>();
        engine::GameObject* label =
            engine::GameObject::Create("Label", std::make_unique<engine::RectTransform>());
        label->transform().SetParent(&zone->transform(), false);
        text = label->AddComponent<engine::Text>();
        sign->Text = text;
        sign->Action = action;
        sign->DisappearTime = seconds;
        ball = engine::GameObject::Create("Ball");
        ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        ball->AddComponent<engine::Rigidbody>();
    }

    // Runs until the fade starts; false when it does not within `seconds`.
    bool RunUntilTheFadeStarts(testing_support::HeadlessWorld& world, double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            // The check comes before the step, so the world stands exactly at the frame in which
            // the fade began when this returns true. A sign that is already gone is not
            // dereferenced.
            if (sign && sign->DisappearSequence.has_value()) {
                return true;
            }
            world.Step(1, kFrame);
        }
        return false;
    }

    // A limit of 2 seconds in the loop above means about 120 steps of this length.
    static constexpr double kFrame = 1.0 / 60.0;
    // These are Refs rather than raw pointers because the sign is destroyed during the tests: a
    // Ref to a destroyed object tests false, which is how they see that it has gone.
    engine::Ref<DisappearingText> sign;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> ball;
};

struct FadeCase {
    const char* name;
    DisappearAction action;
    // Whether the ball is inside the volume when the fade starts.
    bool ballInside;
};

// GoogleTest finds this function by the argument's namespace and prints the case by name;
// otherwise it would dump the bytes of the struct.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class DisappearingTextFade : public testing::TestWithParam<FadeCase> {};

TEST_P(DisappearingTextFade, StartsOnItsEventFadesOverItsTimeAndRemovesTheSign) {
    const FadeCase& c = GetParam();
    testing_support::HeadlessWorld world;
    Sign sign(c.action);
    ASSERT_TRUE(sign.RunUntilTheFadeStarts(world, 2.0));
    // Read before another step, while the ball is still where it set off the fade.
    const float ballHeight = sign.ball->transform().position().y;
    // The volume reaches 1 m up and down; the ball's radius is 0.25 m.
    EXPECT_EQ(std::fabs(ballHeight) < 1.25f, c.ballInside) << ballHeight;
    // 1.5 of the 3 seconds leave an alpha of 0.5. The tolerance of 0.02 equals 0.06 seconds of
    // fading, or between three and four frames.
    world.StepSeconds(1.5, Sign::kFrame);
    ASSERT_TRUE(sign.sign);
    EXPECT_NEAR(sign.text->color.a, 0.5f, 0.02f) << "half way";
    // Now 2.9 seconds in, with an alpha of about 0.03: faint, but not yet zero.
    world.StepSeconds(1.4, Sign::kFrame);
    EXPECT_TRUE(sign.sign) << "still there just before the end";
    EXPECT_GT(sign.text->color.a, 0.0f);
    // The total of 3.1 seconds passes the end by a few frames, so rounding in the frame times does
    // not matter.
    world.StepSeconds(0.2, Sign::kFrame);
    EXPECT_FALSE(sign.sign) << "gone at the end";
}

INSTANTIATE_TEST_SUITE_P(Table, DisappearingTextFade,
                         testing::Values(FadeCase{"OnEnter", DisappearAction::OnEnter, true},
                                         FadeCase{"OnExit", DisappearAction::OnExit, false}),
                         [](const testing::TestParamInfo<FadeCase>& info) {
                             // The name becomes part of the test's name, so it must hold only
                             // letters, digits and underscores and differ between cases.
                             return info.param.name;
                         });

TEST(DisappearingText, AnotherEntryDuringTheFadeDoesNotRestartIt) {
    testing_support::HeadlessWorld world;
    Sign sign(DisappearAction::OnEnter);
    ASSERT_TRUE(sign.RunUntilTheFadeStarts(world, 2.0));
    world.StepSeconds(1.5, Sign::kFrame);
    const float halfWay = sign.text->color.a;
    ASSERT_LT(halfWay, 0.6f);
    engine::GameObject* visitor = engine::GameObject::Create("Visitor");
    auto* collider = visitor->AddComponent<engine::SphereCollider>();
    // The handlers are called directly, so the second visit comes at a known moment without
    // waiting for a collision.
    sign.sign->OnTriggerEnter(*collider);
    sign.sign->OnTriggerExit(*collider);
    world.Step(1, Sign::kFrame);
    // A restarted fade would have put the alpha back near 1.
    EXPECT_LT(sign.text->color.a, halfWay) << "the fade goes on";
    // About 3.1 seconds after the first entry the sign must be gone. Had the visit restarted the
    // fade at 1.5, the sign would have lasted until about 4.5.
    world.StepSeconds(1.6, Sign::kFrame);
    EXPECT_FALSE(sign.sign);
}

// A fade time that is no time at all would divide by zero: the sign goes at
// once, with a warning.
TEST(DisappearingText, AFadeTimeNotAboveZeroRemovesTheSignAtOnce) {
    // NaN needs its own case because a comparison such as seconds <= 0 is false for it.
    for (const float seconds : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // A new world for each value starts with an empty log, so the count of exactly one warning
        // holds for that value alone.
        testing_support::HeadlessWorld world;
        Sign sign(DisappearAction::OnEnter, seconds);
        // The loop stops in the frame the sign goes, so the height read below shows where the ball
        // was at that moment.
        for (double t = 0.0; t < 2.0 && sign.sign; t += Sign::kFrame) {
            world.Step(1, Sign::kFrame);
        }
        ASSERT_FALSE(sign.sign) << seconds;
        const float ballHeight = sign.ball->transform().position().y;
        EXPECT_LT(std::fabs(ballHeight), 1.25f) << seconds << ": in the frame the ball came in";
        EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1) << seconds;
    }
}

TEST(DisappearingText, WithoutATextTheSignStillGoes) {
    testing_support::HeadlessWorld world;
    Sign sign(DisappearAction::OnEnter);
    sign.sign->Text = nullptr;
    ASSERT_TRUE(sign.RunUntilTheFadeStarts(world, 2.0));
    world.StepSeconds(3.1, Sign::kFrame);
    EXPECT_FALSE(sign.sign);
    // A missing text is accepted silently, unlike a bad fade time.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace feedback_tests
