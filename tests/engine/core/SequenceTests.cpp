/*
 * Checks coroutine sequences run by a behaviour: when they resume, what ends them and how errors
 * surface. Sequencer offers coroutines that each exercise one kind of wait and append to a
 * journal, so the order and frame of every resumption can be compared with an expected list. A
 * test starts one through StartSequence, advances time with Step, and watches the returned handle
 * and the journal. Code before the first wait runs inside StartSequence; whatever follows needs a
 * later frame or fixed step, unless an Until condition already holds.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Sequence;
using engine::Time;
using testing::ElementsAre;
using testing_support::HeadlessWorld;

namespace {

class Sequencer : public engine::Behaviour {
public:
    std::vector<std::string> journal;

    Sequence WaitScaled(float seconds) {
        journal.push_back("begin");
        co_await engine::Seconds(seconds);
        journal.push_back("end@" + std::to_string(Time::frameCount()));
    }

    Sequence WaitRealtime(float seconds) {
        co_await engine::SecondsRealtime(seconds);
        journal.push_back("end@" + std::to_string(Time::frameCount()));
    }

    Sequence CountFixedSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            co_await engine::FixedStep();
            // The text form of 0.02 is "0.020000", and its first four characters, "0.02", hide
            // tiny float differences.
            journal.push_back("fixed " + std::to_string(Time::deltaTime()).substr(0, 4));
        }
    }

    Sequence Forever() {
        for (;;) {
            // The loop has no exit, so such a sequence ends only when something outside stops it.
            co_await engine::NextFrame();
            journal.push_back("tick");
        }
    }

    Sequence Inner() {
        journal.push_back("inner");
        co_await engine::NextFrame();
        journal.push_back("inner done");
    }

    Sequence Outer() {
        co_await Inner();
        journal.push_back("outer done");
    }

    Sequence Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
};

struct Fixture {
    HeadlessWorld world;
    // The initialiser needs a live world, so this member must stay below it.
    Sequencer* sequencer = GameObject::Create("Sequencer")->AddComponent<Sequencer>();
};

TEST(Sequence, RunsSynchronouslyUpToItsFirstWaitThenWaitsScaledSeconds) {
    Fixture f;
    engine::SequenceHandle handle = f.sequencer->StartSequence(f.sequencer->WaitScaled(0.5f));
    EXPECT_THAT(f.sequencer->journal, ElementsAre("begin"));
    EXPECT_TRUE(handle.IsRunning());
    // Frames last 1/60 s by default, so 0.5 s takes 30 of them: still waiting after 29, finished
    // on the next.
    f.world.Step(29);
    EXPECT_TRUE(handle.IsRunning());
    f.world.Step(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(f.sequencer->journal, ElementsAre("begin", "end@30"));
}

TEST(Sequence, ScaledWaitsStopAtTimeScaleZeroButRealtimeWaitsGoOn) {
    Fixture f;
    Time::SetTimeScale(0.0f);
    engine::SequenceHandle scaled = f.sequencer->StartSequence(f.sequencer->WaitScaled(0.1f));
    engine::SequenceHandle realtime = f.sequencer->StartSequence(f.sequencer->WaitRealtime(0.1f));
    // 0.1 s of real time is 6 frames of 1/60 s, hence "end@6". The scaled wait makes no progress
    // in all 60 frames because scaled time stands still.
    f.world.Step(60);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(realtime.IsRunning());
    EXPECT_THAT(f.sequencer->journal, ElementsAre("begin", "end@6"));
}

TEST(Sequence, FixedStepWaitsResumeInsideEachFixedStep) {
    Fixture f;
    f.sequencer->StartSequence(f.sequencer->CountFixedSteps(3));
    // 0.07 / 0.02 is 3.5, so three whole steps run and 0.01 s is left over. Each step resumes the
    // sequence once.
    f.world.Step(1, 0.07);  // three fixed steps owed in one frame
    EXPECT_THAT(f.sequencer->journal, ElementsAre("fixed 0.02", "fixed 0.02", "fixed 0.02"));
}

TEST(Sequence, StopsWhenItsObjectIsDeactivatedOrDestroyedButNotWhenDisabled) {
    Fixture f;
    engine::SequenceHandle handle = f.sequencer->StartSequence(f.sequencer->Forever());
    f.sequencer->SetEnabled(false);
    f.world.Step(2);
    EXPECT_TRUE(handle.IsRunning()) << "disabling the behaviour leaves its sequences";
    EXPECT_EQ(f.sequencer->journal.size(), 2u);

    // Deactivation ends the sequence at once, without a Step. Activating the object again does not
    // revive it, so the journal stays at 2 entries.
    f.sequencer->gameObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    f.sequencer->gameObject()->SetActive(true);
    f.world.Step(2);
    EXPECT_EQ(f.sequencer->journal.size(), 2u);

    engine::SequenceHandle again = f.sequencer->StartSequence(f.sequencer->Forever());
    engine::Object::Destroy(f.sequencer->gameObject());
    f.world.Step();
    EXPECT_FALSE(again.IsRunning());
}

TEST(Sequence, ManyRunAtOnceAndEachCanBeStopped) {
    Fixture f;
    engine::SequenceHandle first = f.sequencer->StartSequence(f.sequencer->Forever());
    engine::SequenceHandle second = f.sequencer->StartSequence(f.sequencer->Forever());
    f.world.Step();
    EXPECT_THAT(f.sequencer->journal, ElementsAre("tick", "tick"));
    // Two ticks came from the first frame. After this stop only the second sequence adds one,
    // making three.
    first.Stop();
    f.world.Step();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_THAT(f.sequencer->journal, ElementsAre("tick", "tick", "tick"));
}

TEST(Sequence, AwaitingASequenceRunsItToItsEndFirst) {
    Fixture f;
    engine::SequenceHandle handle = f.sequencer->StartSequence(f.sequencer->Outer());
    EXPECT_THAT(f.sequencer->journal, ElementsAre("inner"));
    f.world.Step();
    // A single frame finishes the inner sequence and also carries the outer one to its end:
    // returning from an awaited sequence costs no extra frame.
    EXPECT_THAT(f.sequencer->journal, ElementsAre("inner", "inner done", "outer done"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Sequence, UntilGoesOnAtOnceWhenTrueElseChecksEachFrame) {
    Fixture f;
    int counter = 0;
    bool flag = true;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named local that outlives every sequence started from it. A temporary would leave a waiting
    // sequence with dangling captures.
    auto waitForFlag = [&]() -> Sequence {
        co_await engine::Until([&] { return flag; });
        ++counter;
    };
    f.sequencer->StartSequence(waitForFlag());
    // The condition already holds, so the sequence runs to its end inside StartSequence and counts
    // without any Step.
    EXPECT_EQ(counter, 1);

    flag = false;
    f.sequencer->StartSequence(waitForFlag());
    f.world.Step(3);
    EXPECT_EQ(counter, 1);
    flag = true;
    f.world.Step();
    EXPECT_EQ(counter, 2);
}

TEST(Sequence, AnErrorInsideEndsTheSequenceAndIsLogged) {
    Fixture f;
    engine::SequenceHandle handle = f.sequencer->StartSequence(f.sequencer->Throws());
    // The exception is thrown on resumption during this frame. It does not escape Step; its
    // message goes to the log instead.
    f.world.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(f.world.log().Contains(engine::LogLevel::Error, "boom"));
}

TEST(Sequence, CannotStartOnAnInactiveObject) {
    Fixture f;
    f.sequencer->gameObject()->SetActive(false);
    // Starting still returns a handle that can be queried, but it is not running and an error is
    // logged.
    engine::SequenceHandle handle = f.sequencer->StartSequence(f.sequencer->Forever());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(f.world.log().Contains(engine::LogLevel::Error, "inactive"));
}

}  // namespace
