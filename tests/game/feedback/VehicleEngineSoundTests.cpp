/*
 * Checks how VehicleEngineSound turns the state of a car into sound. It feeds rpm, pedal, gear
 * state and speeds to the synthesizer, switches that on or off, and plays backfire and exhaust
 * clips through a separate AudioSource. SoundingCar wires these parts together; a test then
 * changes the controls or the car, runs steps where the component has to notice the change, and
 * reads the synthesizer's fields or isPlaying.
 */
#include "../vehicle/VehicleTestRig.h"

#include "game/feedback/VehicleEngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using vehicle_tests::CarOptions;
using vehicle_tests::TestControl;
using vehicle_tests::VehicleTestRig;

// Makes a mono clip that is silent after its first sample. Its length matters, since isPlaying
// turns false once it has run out, and so does its name, which tells clips apart. `seconds` must
// cover at least one sample, or samples[0] would be out of range.
std::shared_ptr<engine::AudioClip> Pop(const std::string& name, float seconds = 0.3f) {
    constexpr int kRate = 48000;
    std::vector<float> samples(static_cast<size_t>(seconds * kRate), 0.0f);
    samples[0] = 0.5f;
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, kRate);
}

// A rig car with the engine sound on a child, as the vehicle templates fit it.
struct SoundingCar {
    VehicleTestRig rig;
    game::CarController* car = nullptr;
    game::VehicleEngineSound* sound = nullptr;
    engine::EngineSoundSynth* synth = nullptr;
    engine::AudioSource* pops = nullptr;

    explicit SoundingCar(const CarOptions& options = {}) {
        car = rig.AddCar(options);
        GameObject* child = GameObject::Create("EngineSound");
        // Parented before the first step: with no CarController to find, the component logs an
        // error and disables itself.
        child->transform().SetParent(&car->transform(), false);
        synth = child->AddComponent<engine::EngineSoundSynth>();
        // Starts off, so a synthesizer found enabled later was switched on by the component.
        synth->SetEnabled(false);
        pops = child->AddComponent<engine::AudioSource>();
        pops->playOnAwake = false;
        sound = child->AddComponent<game::VehicleEngineSound>();
        sound->Synth = synth;
        sound->OtherEffectsSource = pops;
        sound->BackFireClips = {Pop("bang")};
        sound->ExhaustShotClip = Pop("volley");
    }

    TestControl& control() { return *VehicleTestRig::ControlOf(*car); }
};

// One driving situation: `drive` brings the settled car into it, and the flags are what the
// synthesizer must be told. `shifting` and `reversing` are first asserted on the car, so a case
// that misses its state fails as a setup error.
struct StateCase {
    const char* label;
    std::function<void(SoundingCar&)> drive;
    bool gasPedal;
    bool shifting;
    bool reversing;
};

class EngineSoundState : public testing::TestWithParam<StateCase> {};

TEST_P(EngineSoundState, SynthesizerHearsTheEngineAsItIs) {
    const StateCase& c = GetParam();
    SoundingCar made;
    made.rig.Steps(25);
    c.drive(made);
    const game::CarController& car = *made.car;
    ASSERT_EQ(car.InChangeGear(), c.shifting) << "the case drives the car into its state";
    ASSERT_EQ(car.CurrentGear() < 0, c.reversing);
    EXPECT_TRUE(made.synth->enabled());
    EXPECT_FLOAT_EQ(made.synth->rpm, car.EngineRPM());
    EXPECT_EQ(made.synth->gasPedal, c.gasPedal);
    EXPECT_EQ(made.synth->shifting, c.shifting);
    EXPECT_EQ(made.synth->reversing, c.reversing);
    EXPECT_FLOAT_EQ(made.synth->speedKmh, car.CurrentSpeed() * 3.6f);
    EXPECT_FLOAT_EQ(made.synth->rpmLimit, car.MaxRPM());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineSoundState,
    testing::Values(StateCase{"Idle", [](SoundingCar& m) { m.rig.Steps(10); }, false, false, false},
                    StateCase{"ThrottleInFirst",
                              [](SoundingCar& m) {
                                  m.control().acceleration = 1.0f;
                                  m.rig.Steps(12);
                              },
                              true, false, false},
                    // The throttle stays open, but the clutch is out: no load is heard.
                    StateCase{"Shifting",
                              [](SoundingCar& m) {
                                  m.control().acceleration = 1.0f;
                                  m.rig.Steps(12);
                                  m.car->NextGear();
                                  // A single step, so that the gear change is still under way when
                                  // the fields are read.
                                  m.rig.Steps(1);
                              },
                              false, true, false},
                    StateCase{"Reversing",
                              [](SoundingCar& m) {
                                  // A held brake takes the standing car into reverse and drives it
                                  // backwards, so the synthesizer is expected to see a pressed gas
                                  // pedal.
                                  m.control().brake = 1.0f;
                                  m.rig.Steps(30);
                              },
                              true, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EngineSound, SynthesizerFollowsTheRpmEveryFrame) {
    SoundingCar made;
    made.rig.Steps(25);
    const float idle = made.synth->rpm;
    made.control().acceleration = 1.0f;
    float highest = idle;
    for (int frame = 0; frame < 150; ++frame) {
        made.rig.Steps(1);
        ASSERT_FLOAT_EQ(made.synth->rpm, made.car->EngineRPM()) << "frame " << frame;
        highest = std::max(highest, made.synth->rpm);
    }
    // Rules out a pass with an engine that never revved: it must start near MinRPM and climb by
    // more than 2000 rpm.
    EXPECT_NEAR(idle, made.car->MinRPM(), 50.0f);
    EXPECT_GT(highest, idle + 2000.0f);
}

TEST(EngineSound, MaximumSpeedIsTheTopGearAtTheRpmLimit) {
    SoundingCar made;
    made.rig.Steps(2);
    // 7000 rpm through 0.85 x 3.9 turns a 0.34 m wheel at 2111.6 rpm: 75.18 m/s.
    EXPECT_NEAR(made.synth->maxSpeed, 270.66f, 0.1f);
    // 75.18 m/s times 3.6 is 270.66 km/h; the static helper must agree with the value handed to
    // the synthesizer.
    EXPECT_NEAR(game::VehicleEngineSound::TopSpeedKmh(*made.car), 270.66f, 0.1f);
}

TEST(EngineSound, SpeedLimitCapsTheMaximumSpeed) {
    SoundingCar made({.speedLimit = 40.0f});
    made.rig.Steps(2);
    // The limit is in m/s: 40 * 3.6 = 144 km/h, below the 270.66 that the gearing allows.
    EXPECT_FLOAT_EQ(made.synth->maxSpeed, 144.0f);
}

struct SilenceCase {
    const char* label;
    bool engineOn;
    bool withControl;
    bool sounding;
};

class EngineSoundSilence : public testing::TestWithParam<SilenceCase> {};

// A running engine is not enough: `Parked` has the engine on but no control, and stays silent.
TEST_P(EngineSoundSilence, SoundsOnlyWhileTheEngineRunsUnderADriver) {
    const SilenceCase& c = GetParam();
    SoundingCar made({.withControl = c.withControl, .engineOn = c.engineOn});
    made.rig.Steps(10);
    EXPECT_EQ(made.synth->enabled(), c.sounding);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineSoundSilence,
                         testing::Values(SilenceCase{"Driven", true, true, true},
                                         SilenceCase{"Parked", true, false, false},
                                         SilenceCase{"EngineOff", false, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(EngineSound, StoppingTheEngineSilencesIt) {
    SoundingCar made;
    made.rig.Steps(10);
    ASSERT_TRUE(made.synth->enabled());
    made.car->StopEngine();
    made.rig.Steps(1);
    EXPECT_FALSE(made.synth->enabled());
}

TEST(EngineSound, BackfirePlaysAPop) {
    SoundingCar made;
    made.rig.Steps(2);
    ASSERT_FALSE(made.pops->isPlaying());
    made.car->PlayBackfireWithProbability(1.0f);
    // No step runs in between, so the clip must start within the call itself.
    EXPECT_TRUE(made.pops->isPlaying());
}

TEST(EngineSound, BackfirePicksEveryClipAlike) {
    SoundingCar made;
    made.sound->BackFireClips = {Pop("a"), Pop("b"), Pop("c")};
    // The fixed seed makes the draws repeatable. Each clip should come up about 1000 times in
    // 3000; the allowed 100 is nearly four standard deviations of about 26.
    engine::Random::InitState(7);
    std::map<std::string, int> picks;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        ++picks[made.sound->PickBackFireClip()->name()];
    }
    ASSERT_EQ(picks.size(), 3u) << "the last clip is picked too";
    for (const auto& [name, count] : picks) {
        EXPECT_NEAR(count, kDraws / 3, 100) << name;
    }
}

TEST(EngineSound, BackfireWithoutClipsPlaysNothing) {
    SoundingCar made;
    // ExhaustShotClip stays set, so this also shows that it does not stand in for a missing
    // backfire clip.
    made.sound->BackFireClips.clear();
    made.rig.Steps(2);
    EXPECT_EQ(made.sound->PickBackFireClip(), nullptr);
    made.car->PlayBackfireWithProbability(1.0f);
    EXPECT_FALSE(made.pops->isPlaying());
}

TEST(EngineSound, ExhaustShotPlaysOncePerLift) {
    SoundingCar made;
    made.rig.Steps(2);
    made.car->TiroCorte = true;
    made.rig.Steps(1);
    EXPECT_TRUE(made.pops->isPlaying()) << "the front starts to lift";
    // Longer than the 0.3 s clip: the first volley has ended, while one restarted at its end would
    // still be playing.
    made.rig.Seconds(0.5f);
    EXPECT_FALSE(made.pops->isPlaying()) << "held through the lift, the volley is not repeated";
    made.car->TiroCorte = false;
    // A step with the flag down lets the next rise count as a new lift.
    made.rig.Steps(1);
    made.car->TiroCorte = true;
    made.rig.Steps(1);
    EXPECT_TRUE(made.pops->isPlaying()) << "the next lift";
}

TEST(EngineSound, WithoutACarItLogsAndStandsDown) {
    VehicleTestRig rig;
    GameObject* loose = GameObject::Create("Loose");
    auto* sound = loose->AddComponent<game::VehicleEngineSound>();
    rig.Steps(2);
    EXPECT_FALSE(sound->enabled());
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Error,
                                           "VehicleEngineSound without CarController"));
}

}  // namespace
