/*
 * Puts a car with its sound fittings through driving states on a test rig and checks what
 * EngineSoundBridge tells the engine synthesizer and which clips it plays. A test changes the
 * controls or calls the car, advances the rig, then reads the synthesizer or the audio sources.
 * The bridge picks up engine, gear and braking changes as the rig steps, so those checks need a
 * step in between, while a backfire is heard inside the call itself. Two tables cover the driving
 * states and the reasons for silence; the last tests fit a bridge to a bare car, or to none.
 */
#include "SoundingCar.h"

#include "game/sound/EngineSoundBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using game::EngineSoundBridge;
using sound_tests::Pop;
using sound_tests::SoundingCar;

struct StateCase {
    const char* label;
    std::function<void(SoundingCar&)> drive;
    // What the synthesizer should report, not where the pedal is: false in "Shifting" with
    // acceleration at 1, true in "Reversing" with only the brake pressed.
    bool gasPedal;
    // This flag and reversing are used twice: first asserted on the car, to prove the case reached
    // its state, then expected from the synthesizer.
    bool shifting;
    bool reversing;
};

class BridgeState : public testing::TestWithParam<StateCase> {};

TEST_P(BridgeState, SynthesizerHearsTheEngineAsItIs) {
    const StateCase& c = GetParam();
    SoundingCar made;
    // Dropped onto its wheels at spawn, the sound follows slowly for 2 s, as after any landing.
    made.rig.Seconds(2.6f);
    c.drive(made);
    const game::CarController& car = *made.car;
    ASSERT_EQ(car.InChangeGear(), c.shifting) << "the case drives the car into its state";
    ASSERT_EQ(car.CurrentGear() < 0, c.reversing);
    const engine::EngineSoundSynth* synth = made.exterior();
    EXPECT_TRUE(synth->enabled());
    EXPECT_FALSE(made.interior()->gameObject()->activeSelf()) << "heard from outside";
    // The synthesizer's rpm trails the engine's, so 10% is allowed: at 3000 rpm anything from 2700
    // to 3300 passes. Speed and rpm limit are passed on unsmoothed and must match.
    EXPECT_NEAR(synth->rpm, car.EngineRPM(), 0.1f * car.EngineRPM());
    EXPECT_EQ(synth->gasPedal, c.gasPedal);
    EXPECT_EQ(synth->shifting, c.shifting);
    EXPECT_EQ(synth->reversing, c.reversing);
    EXPECT_FLOAT_EQ(synth->speedKmh, car.CurrentSpeed() * 3.6f);
    EXPECT_FLOAT_EQ(synth->rpmLimit, car.MaxRPM());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeState,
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
                                  // A single step lets the bridge see the gear change while it is
                                  // still under way; InChangeGear() is asserted right after this.
                                  m.rig.Steps(1);
                              },
                              false, true, false},
                    StateCase{"Reversing",
                              [](SoundingCar& m) {
                                  // Braking on from a standstill takes the car into reverse, where
                                  // the brake pedal acts as the throttle. Hence gasPedal is
                                  // expected true although acceleration stays at 0.
                                  m.control().brake = 1.0f;
                                  m.rig.Steps(30);
                              },
                              true, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EngineSoundBridge, MaximumSpeedIsTheTopGearAtTheRpmLimit) {
    SoundingCar made;
    made.rig.Steps(5);
    // 7000 rpm through 0.85 x 3.9 turns a 0.34 m wheel at 2111.6 rpm: 75.18 m/s.
    EXPECT_NEAR(EngineSoundBridge::TopSpeedKmh(*made.car), 270.66f, 0.1f);
    EXPECT_NEAR(made.exterior()->maxSpeed, 270.66f, 0.1f);
    // The bridge's own maxSpeed holds the engine's rpm limit, 7000 here, whereas the synthesizer's
    // maxSpeed above is in km/h.
    EXPECT_FLOAT_EQ(made.bridge->maxSpeed, made.car->MaxRPM());
}

struct SilenceCase {
    const char* label;
    bool engineOn;
    bool withControl;
    bool sounding;
};

class BridgeSilence : public testing::TestWithParam<SilenceCase> {};

// Sound needs both a running engine and a control on the car: taking away either one leaves the
// exterior synthesizer disabled. The interior one stays silent in each case because the car is
// heard from outside.
TEST_P(BridgeSilence, SoundsOnlyWhileTheEngineRunsUnderADriver) {
    const SilenceCase& c = GetParam();
    SoundingCar made({.withControl = c.withControl, .engineOn = c.engineOn});
    made.rig.Steps(10);
    EXPECT_EQ(made.exterior()->enabled(), c.sounding);
    EXPECT_FALSE(made.interior()->isActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, BridgeSilence,
                         testing::Values(SilenceCase{"Driven", true, true, true},
                                         SilenceCase{"Parked", true, false, false},
                                         SilenceCase{"EngineOff", false, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Follows one source, Enable, through a start and a stop. No player is in this car, yet the clip
// plays, because the engine starts while the bridge is already watching it.
TEST(EngineSoundBridge, StartAndStopPlayTheirClipsAndSwitchTheSound) {
    SoundingCar made({.engineOn = false});
    made.rig.Steps(5);
    ASSERT_FALSE(made.exterior()->enabled());
    made.car->StartEngine();
    made.rig.Steps(1);
    EXPECT_TRUE(made.bridge->isStarted);
    EXPECT_TRUE(made.exterior()->enabled());
    EXPECT_EQ(made.bridge->Enable->clip->name(), "start");
    EXPECT_FLOAT_EQ(made.bridge->Enable->volume, 0.7f);
    // Two seconds is well past the fade, so the volume has reached exactly 0 and BoolPlay has
    // dropped. The stop must then bring its own clip and raise the volume again, to 0.5.
    made.rig.Seconds(2.0f);
    EXPECT_FLOAT_EQ(made.bridge->Enable->volume, 0.0f) << "faded after 0.4 s";
    EXPECT_FALSE(made.bridge->BoolPlay);
    made.car->StopEngine();
    made.rig.Steps(1);
    EXPECT_FALSE(made.exterior()->enabled());
    EXPECT_EQ(made.bridge->Enable->clip->name(), "stop");
    EXPECT_FLOAT_EQ(made.bridge->Enable->volume, 0.5f);
}

TEST(EngineSoundBridge, ThePlayerHearsAnEngineFoundRunningStart) {
    SoundingCar made;
    // Set before the first step, because the bridge decides on the start clip when it first finds
    // the engine running. The next test leaves this out and gets no clip.
    made.car->SetIsPlayerVehicle(true);
    made.rig.Steps(3);
    ASSERT_NE(made.bridge->Enable->clip, nullptr);
    EXPECT_EQ(made.bridge->Enable->clip->name(), "start");
}

TEST(EngineSoundBridge, AnEngineFoundRunningInTrafficStartsUnheard) {
    SoundingCar made;
    made.rig.Steps(3);
    EXPECT_EQ(made.bridge->Enable->clip, nullptr) << "no player in it to hear the key turn";
}

TEST(EngineSoundBridge, BackfirePicksEveryClipAlike) {
    SoundingCar made;
    made.bridge->BackFireClips = {Pop("a"), Pop("b"), Pop("c")};
    // A fixed seed makes the draws the same on each run, so the count check below cannot fail by
    // chance.
    engine::Random::InitState(7);
    std::map<std::string, int> picks;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        ++picks[made.bridge->PickBackFireClip()->name()];
    }
    // A pick whose upper bound stopped one short would yield only "a" and "b", giving a size of 2.
    ASSERT_EQ(picks.size(), 3u) << "the last clip is picked too";
    for (const auto& [name, count] : picks) {
        // An even pick gives about 1000 per clip. The spread for 3000 draws is about 26, so a
        // tolerance of 100 is wide for chance but still catches a skewed pick.
        EXPECT_NEAR(count, kDraws / 3, 100) << name;
    }
}

TEST(EngineSoundBridge, BackfirePopsAndFlipsTheFlames) {
    SoundingCar made;
    engine::GameObject* flame = engine::GameObject::Create("Flame");
    made.bridge->BackFireParticles = {flame};
    made.rig.Steps(2);
    made.car->PlayBackfireWithProbability(1.0f);
    EXPECT_TRUE(made.pops->isPlaying());
    // Each backfire inverts the flame object's active state instead of switching it on. The flame
    // is created active, so the first pop hides it and the second shows it.
    EXPECT_FALSE(flame->activeSelf());
    made.car->PlayBackfireWithProbability(1.0f);
    EXPECT_TRUE(flame->activeSelf());
}

TEST(EngineSoundBridge, ExhaustShotPlaysOncePerLift) {
    SoundingCar made;
    made.bridge->ExhaustShotClip = Pop("volley");
    made.rig.Steps(5);
    made.car->TiroCorte = true;
    made.rig.Steps(1);
    EXPECT_TRUE(made.pops->isPlaying()) << "the front starts to lift";
    // The volley clip lasts 0.3 s, so after 0.5 s it has run out. If the bridge replayed it while
    // TiroCorte stayed true, the source would still be playing here.
    made.rig.Seconds(0.5f);
    EXPECT_FALSE(made.pops->isPlaying()) << "held through the lift, the volley is not repeated";
    made.car->TiroCorte = false;
    // The bridge has to see TiroCorte false for a step before it can notice the next rise; setting
    // false and true without a step between them would look like one long lift.
    made.rig.Steps(1);
    made.car->TiroCorte = true;
    made.rig.Steps(1);
    EXPECT_TRUE(made.pops->isPlaying()) << "the next lift";
}

TEST(EngineSoundBridge, BrakeSquealsAfterHalfASecondOfSlowBraking) {
    SoundingCar made;
    made.rig.Steps(10);
    made.control().acceleration = 1.0f;
    made.rig.Seconds(1.5f);
    // The squeal is tested at low speed only, so the car must be moving, yet below 20 m/s, when
    // braking begins.
    ASSERT_GT(made.car->CurrentSpeed(), 0.1f);
    ASSERT_LT(made.car->CurrentSpeed(), 20.0f);
    made.control().acceleration = 0.0f;
    made.control().brake = 1.0f;
    made.rig.Steps(1);
    ASSERT_GT(made.car->CurrentBrake(), 0.0f);
    float squealAt = -1.0f;
    // Starts at one step of 0.02 s, since the step above was already run with the brake on.
    float braking = 0.02f;
    // Gives up after 60 steps, 1.2 s. If no squeal came, squealAt keeps its -1 and the check below
    // fails. A squeal first seen after 25 more steps gives 0.02 + 25 x 0.02 = 0.52.
    for (int step = 0; step < 60 && squealAt < 0.0f; ++step) {
        made.rig.Steps(1);
        braking += 0.02f;
        if (made.bridge->SorceBrake->isPlaying()) {
            squealAt = braking;
        }
    }
    EXPECT_NEAR(squealAt, 0.52f, 0.03f) << "just past half a second of braking";
    // Stopped: the squeal ends with the braking.
    made.rig.Seconds(3.0f);
    EXPECT_FALSE(made.bridge->SorceBrake->isPlaying());
}

TEST(EngineSoundBridge, NoSquealWithTheFrontUp) {
    SoundingCar made;
    made.rig.Steps(10);
    made.control().acceleration = 1.0f;
    made.rig.Seconds(1.5f);
    made.control().acceleration = 0.0f;
    made.control().brake = 1.0f;
    made.car->Wheelie.Map = 0.5f;
    for (int step = 0; step < 40; ++step) {
        // Written again before each step, so that the front counts as raised even if the car's own
        // update changes the value. The 40 steps last 0.8 s, longer than the half second after
        // which the squeal would otherwise come.
        made.car->Wheelie.Map = 0.5f;
        made.rig.Steps(1);
        ASSERT_FALSE(made.bridge->SorceBrake->isPlaying()) << "step " << step;
    }
}

TEST(EngineSoundBridge, AfterLandingTheSoundFollowsSlowlyThenFast) {
    SoundingCar made;
    made.rig.Steps(20);
    made.car->transform().SetPosition(made.car->transform().position() + engine::Vector3(0, 1, 0));
    made.rig.Steps(2);
    EXPECT_FLOAT_EQ(made.bridge->RPMLerp, 10.0f) << "in the air";
    // Waits for the wheels to touch down, for 100 steps at most, so a car that never lands fails
    // the assertion below instead of hanging the test.
    for (int step = 0; step < 100 && !made.car->VehicleIsGrounded(); ++step) {
        made.rig.Steps(1);
    }
    ASSERT_TRUE(made.car->VehicleIsGrounded());
    made.rig.Seconds(0.8f);
    // The car may bounce and be off the ground again at this moment, which would put RPMLerp back
    // to its airborne value, so the slow rate is checked only with the wheels down.
    if (made.car->VehicleIsGrounded()) {
        EXPECT_FLOAT_EQ(made.bridge->RPMLerp, 1.3f) << "0.8 s after landing";
    }
    made.rig.Seconds(2.0f);
    EXPECT_GT(made.bridge->RPMLerp, 45.0f) << "long after landing";
    EXPECT_FALSE(made.bridge->LerpBool);
}

TEST(EngineSoundBridge, WithoutSynthesizersNothingIsChosenAndNothingBreaks) {
    vehicle_tests::VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->transform().SetParent(&car->transform(), false);
    auto* bridge = bare->AddComponent<EngineSoundBridge>();
    rig.Steps(5);
    // Stopping and starting must get by without a synthesizer, a clip or an audio source assigned.
    // isStarted still follows the engine.
    car->StopEngine();
    car->StartEngine();
    rig.Seconds(1.0f);
    EXPECT_EQ(bridge->currentActiveSynthesizer, EngineSoundBridge::kNotChosen);
    EXPECT_EQ(bridge->CurrentSynthesizer(), nullptr);
    EXPECT_TRUE(bridge->isStarted);
}

TEST(EngineSoundBridge, WithOneSynthesizerTheExteriorServes) {
    vehicle_tests::VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    engine::GameObject* lone = engine::GameObject::Create("Lone");
    lone->transform().SetParent(&car->transform(), false);
    auto* synth = lone->AddComponent<engine::EngineSoundSynth>();
    auto* bridge = lone->AddComponent<EngineSoundBridge>();
    rig.Steps(5);
    // Index 0 is the exterior place, and a lone synthesizer is taken for it even when it sits on
    // the same object as the bridge.
    EXPECT_EQ(bridge->currentActiveSynthesizer, 0);
    EXPECT_TRUE(synth->enabled());
}

TEST(EngineSoundBridge, OnlyTheCarsThePlayerChangesBetweenFollowTheChange) {
    SoundingCar made;
    auto* other = made.rig.AddCar({.position = {8, 0.6f, 0}});
    (void)other;
    made.car->SetIsPlayerVehicle(true);
    made.rig.Steps(10);
    ASSERT_TRUE(made.exterior()->enabled());
    // The player leaves: this car's driver goes with them.
    made.car->SetIsPlayerVehicle(false);
    // Taking the control away is what silences the car: its engine is not stopped, as in the
    // "Parked" case. Giving the same control back below is enough to bring the sound back.
    made.car->SetCarControl(nullptr);
    made.rig.Steps(3);
    EXPECT_FALSE(made.exterior()->enabled()) << "parked, it falls quiet";
    // And gets back in.
    made.car->SetIsPlayerVehicle(true);
    made.car->SetCarControl(&made.control());
    made.rig.Steps(3);
    EXPECT_TRUE(made.exterior()->enabled());
}

TEST(EngineSoundBridge, WithoutACarItLogsAndStandsDown) {
    vehicle_tests::VehicleTestRig rig;
    // The object has no parent, so there is no car above it to find. The bridge disables itself
    // and logs an error.
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<EngineSoundBridge>();
    rig.Steps(2);
    EXPECT_FALSE(loose->enabled());
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Error,
                                           "EngineSoundBridge without CarController"));
}

}  // namespace
