/*
 * Rides the test track's motorcycle headless and checks the sound it makes, both in the state of
 * the audio sources and in the samples of the loopback mix. SoundTrack loads the scene, collects
 * the mix and lets the bike settle for a second; a test then drives the bike through its control,
 * its velocity or its wheelie fields. Tests clear `mixed` just before the stretch they want to
 * measure, since it otherwise grows with every step. The small signal helpers reduce such a
 * stretch to an energy, a power at one frequency or a largest jump, and tests mostly compare two
 * stretches rather than rely on absolute levels.
 */
#include "content/art/SoundBank.h"
#include "content/scenes/SceneList.h"
#include "content/scenes/TestTrackTunnel.h"
#include "game/camera/CameraController.h"
#include "game/control/GameController.h"
#include "game/feedback/PauseMenu.h"
#include "game/sound/CarSFX.h"
#include "game/sound/EngineSoundBridge.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/ICarControl.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/audio/ReverbZone.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace content_tests {
namespace {

constexpr double kStep = 0.02;
constexpr int kRate = engine::AudioDevice::kLoopbackFrequency;

// Control a test sets directly: throttle and brake keep their last value until changed, and the
// remaining inputs stay neutral so nothing else steers or slows the bike.
class ThrottleControl : public engine::Behaviour, public game::ICarControl {
public:
    float acceleration = 0.0f;
    float brake = 0.0f;
    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return 0.0f; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

// Mean square of a stretch of sound.
double Energy(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    // Dividing by the length lets stretches of different duration be compared, such as half a
    // second of idling against a fifth of a second of revving. An empty stretch counts as silence.
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

// Power at one frequency (Goertzel).
double PowerAt(std::span<const float> samples, double frequency) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / kRate);
    double previous = 0.0;
    double older = 0.0;
    for (float sample : samples) {
        // Two-term recurrence tuned to the one frequency. The result is not divided by the number
        // of samples, so powers are only comparable between stretches of about the same length.
        const double current = sample + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    return previous * previous + older * older - coefficient * previous * older;
}

// Sweeps the band in half-hertz steps. The best power starts below zero, so the first candidate
// always replaces it, and on a tie the lower frequency stays.
double StrongestFrequency(std::span<const float> samples, double low, double high) {
    double best = low;
    double bestPower = -1.0;
    for (double frequency = low; frequency <= high; frequency += 0.5) {
        const double power = PowerAt(samples, frequency);
        if (power > bestPower) {
            bestPower = power;
            best = frequency;
        }
    }
    return best;
}

// The test track with its loopback mix kept (mono), the motorcycle ridden by
// a held throttle and every other vehicle left without a driver.
class SoundTrack {
public:
    SoundTrack() {
        // The loopback device is opened and listened to before the scene loads, so the mix is kept
        // from the first frame on.
        engine::AudioDevice& device = engine::AudioDevice::Get();
        device.Open(engine::AudioOutput::Loopback);
        subscription_ = device.rendered.Add([this](std::span<const float> block) {
            // Blocks hold left and right samples in turn; each pair is averaged into one, so an
            // index into `mixed` divided by kRate is a time in seconds.
            for (size_t i = 0; i + 1 < block.size(); i += 2) {
                mixed.push_back(0.5f * (block[i] + block[i + 1]));
            }
        });
        content::RegisterScenes();
        world_.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        // One frame runs before the controls are replaced, so that whatever the scene binds in its
        // first frame does not overwrite the test's choice.
        world_.Step(1, kStep);
        for (auto* vehicle : engine::Object::FindObjectsOfType<game::CarController>()) {
            vehicle->SetCarControl(nullptr);
            auto* two = dynamic_cast<game::BikeController*>(vehicle);
            // Both two-wheelers are BikeControllers; the one whose Wheelie.Bike is false is the
            // one ridden here.
            if (two != nullptr && !two->Wheelie.Bike) {
                bike = two;
            }
        }
        // A constructor cannot use ASSERT macros, so a missing bike leaves the pointers null and
        // each test asserts on `bike` first.
        if (bike != nullptr) {
            control = bike->gameObject()->AddComponent<ThrottleControl>();
            bike->SetCarControl(control);
            Settle();
        }
    }

    // The device outlives this object and its callback writes to `mixed`, so the subscription has
    // to go before the members are destroyed.
    ~SoundTrack() { engine::AudioDevice::Get().rendered.Remove(subscription_); }

    void Seconds(double seconds) { world_.StepSeconds(seconds, kStep); }

    // A second on the stand, watching the front as the bike settles.
    void Settle() {
        for (int step = 0; step < 50; ++step) {
            Seconds(kStep);
            // Sampled on each of the 50 steps and latched, because a spring sound that starts and
            // ends within the second would be missed by one look at the end.
            springWhileSettling = springWhileSettling || bike->Wheelie.Mola->isPlaying();
            highestPitchWhileSettling =
                std::max(highestPitchWhileSettling, bike->Wheelie.DebugWheeli);
        }
    }

    // Front up (or down) at once, as the wheelie would have it after a while.
    void Tilt(float degrees) {
        // All three angles are set together, so that neither the wheelie logic nor the shown pitch
        // starts from an older value and eases toward the new one.
        bike->Wheelie.Wheeli = degrees;
        bike->Wheelie.DebugWheeli = degrees;
        bike->Wheelie.RealWheelie = degrees;
    }

    testing_support::HeadlessWorld world_;
    std::vector<float> mixed;
    game::BikeController* bike = nullptr;
    ThrottleControl* control = nullptr;
    bool springWhileSettling = false;
    float highestPitchWhileSettling = 0.0f;

private:
    engine::EventHandle subscription_;
};

// The checks read what Settle recorded during construction; no further stepping is needed.
TEST(TestTrackSound, ANewBikeStandsStillAndQuiet) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    EXPECT_LT(track.highestPitchWhileSettling, 0.5f) << "the nose does not bob up at spawn";
    EXPECT_FALSE(track.springWhileSettling) << "nor does the fork clang down";
}

TEST(TestTrackSound, TailScrapeStartsTheScrapeSound) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    ASSERT_NE(track.bike->Wheelie.AidioFriction, nullptr);
    ASSERT_TRUE(track.bike->VehicleIsGrounded());
    EXPECT_FALSE(track.bike->Wheelie.AidioFriction->isPlaying());
    // Five degrees past the scrape angle gives a margin, so the state still holds if the angle
    // eases back a little within the two steps.
    track.Tilt(track.bike->Wheelie.AngleRaspagem + 5.0f);
    track.Seconds(2 * kStep);
    EXPECT_TRUE(track.bike->Wheelie.Raspagem);
    EXPECT_TRUE(track.bike->Wheelie.AidioFriction->isPlaying());
    track.Tilt(0.0f);
    track.Seconds(2 * kStep);
    EXPECT_FALSE(track.bike->Wheelie.AidioFriction->isPlaying()) << "the tail is off the road";
}

TEST(TestTrackSound, FrontWheelLandingPlaysTheSpring) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    ASSERT_NE(track.bike->Wheelie.Mola, nullptr);
    // The landing sound needs a change from up to down, so the front is first held up for two
    // steps and the spring checked as silent before it is dropped.
    track.Tilt(20.0f);
    track.Seconds(2 * kStep);
    EXPECT_FALSE(track.bike->Wheelie.Mola->isPlaying()) << "the front is still up";
    track.Tilt(0.0f);
    track.Seconds(2 * kStep);
    EXPECT_TRUE(track.bike->Wheelie.Mola->isPlaying());
}

// One frame of the ride: the sound it made and the rpm it ran at.
struct Frame {
    // Index into SoundTrack::mixed where this frame's samples begin; it is only valid until
    // `mixed` is cleared.
    size_t soundStart;
    float rpm;
};

TEST(TestTrackSound, EngineIsHeardLouderAndHigherWithTheThrottle) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    const auto* synth =
        track.bike->gameObject()->GetComponentInChildren<engine::EngineSoundSynth>();
    ASSERT_NE(synth, nullptr);
    const float idleRpm = track.bike->EngineRPM();
    track.mixed.clear();
    track.Seconds(0.5);
    const std::vector<float> idle = track.mixed;

    // Full throttle in first gear; the last fifth of a second before the first shift.
    track.control->acceleration = 1.0f;
    std::vector<Frame> frames;
    track.mixed.clear();
    // Stops at the first upshift, at 80% of the maximum rpm or after 200 frames (4 s), whichever
    // comes first, so the measured window ends while first gear is still pulling.
    for (int frame = 0; frame < 200 && track.bike->CurrentGear() <= 1 &&
                        track.bike->EngineRPM() < 0.8f * track.bike->MaxRPM();
         ++frame) {
        // Recorded before the step, so soundStart marks the first sample this frame is about to
        // add.
        frames.push_back({track.mixed.size(), track.bike->EngineRPM()});
        track.Seconds(kStep);
    }
    constexpr size_t kWindowFrames = 10;
    // Ten frames are measured, and more than fifteen must exist, which keeps the window clear of
    // the first moments after the throttle opens.
    ASSERT_GT(frames.size(), kWindowFrames + 5) << "first gear pulls for a while";
    const size_t first = frames.size() - kWindowFrames;
    const std::span<const float> revving(track.mixed.data() + frames[first].soundStart,
                                         track.mixed.size() - frames[first].soundStart);
    const float revvingRpm =
        std::accumulate(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end(), 0.0f,
                        [](float sum, const Frame& f) { return sum + f.rpm; }) /
        static_cast<float>(kWindowFrames);

    EXPECT_GT(Energy(idle), 1e-6) << "the idling engine is heard";
    EXPECT_GT(Energy(revving), 2.0 * Energy(idle)) << "the engine under throttle is louder";
    // Each cylinder fires every second turn: rpm x cylinders / 120 pulses a second.
    const double idleFiring = idleRpm * synth->cylinders / 120.0;
    // As an example, four cylinders at 3000 rpm give 3000 x 4 / 120 = 100 pulses a second.
    const double revvingFiring = revvingRpm * synth->cylinders / 120.0;
    // The band of 0.6 to 1.4 times the expected pitch leaves out its half and its double, so a
    // strong harmonic cannot be taken for the firing frequency.
    EXPECT_NEAR(StrongestFrequency(idle, 0.6 * idleFiring, 1.4 * idleFiring), idleFiring,
                0.08 * idleFiring);
    EXPECT_NEAR(StrongestFrequency(revving, 0.6 * revvingFiring, 1.4 * revvingFiring),
                revvingFiring, 0.1 * revvingFiring);
    // With at least this ratio the two search bands cannot overlap: the upper one starts above 0.6
    // x 3 = 1.8 times the idle pitch, the lower one ends at 1.4.
    EXPECT_GT(revvingFiring, 3.0 * idleFiring);
}


// Largest difference between neighbouring samples.
float LargestStep(std::span<const float> samples) {
    float largest = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// A view clamped to the sound that exists: from 90, count 20 on 100 samples gives the last 10, and
// a start past the end gives an empty span. It points into the vector, so it must not be kept
// while more sound is added.
std::span<const float> Stretch(const std::vector<float>& sound, size_t from, size_t count) {
    from = std::min(from, sound.size());
    return {sound.data() + from, std::min(count, sound.size() - from)};
}

// The vehicle must carry a bridge on itself or a child, as the result is dereferenced without a
// check. The same holds for SoundOf.
game::EngineSoundBridge& BridgeOf(game::CarController& vehicle) {
    return *vehicle.gameObject()->GetComponentInChildren<game::EngineSoundBridge>();
}

game::CarSFX& SoundOf(game::CarController& vehicle) {
    return *vehicle.gameObject()->GetComponentInChildren<game::CarSFX>();
}

// Only the tyres, wind and one-shots are heard: the engine's synthesizers are turned right down.
void MuteEngine(game::CarController& vehicle) {
    for (auto* synth : vehicle.gameObject()->GetComponentsInChildren<engine::EngineSoundSynth>(true)) {
        synth->volume = 0.0f;
    }
}

// Holds the bike at `speed` along its heading for `seconds`.
void Cruise(SoundTrack& track, float speed, double seconds) {
    for (double t = 0.0; t < seconds; t += kStep) {
        // The whole velocity is overwritten before each step, so drag, engine and sideways drift
        // cannot build up and the speed stays near the one asked for.
        track.bike->RB()->SetVelocity(track.bike->transform().forward() * speed);
        track.Seconds(kStep);
    }
}

TEST(TestTrackSound, StartingTheEngineIsHeardBeforeItIdles) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    game::EngineSoundBridge& bridge = BridgeOf(*track.bike);
    track.bike->StopEngine();
    EXPECT_EQ(bridge.Enable->clip->name(), "EngineStop");
    // Two seconds let the stopping sound die away, so the next 0.3 s measure the background alone.
    track.Seconds(2.0);
    track.mixed.clear();
    track.Seconds(0.3);
    const double stopped = Energy(track.mixed);
    track.mixed.clear();
    track.bike->StartEngine();
    track.Seconds(0.3);
    EXPECT_EQ(bridge.Enable->clip->name(), "EngineStart");
    EXPECT_TRUE(bridge.Enable->isPlaying());
    // The small constant added to the bound still demands an audible starter when the stopped
    // stretch is perfectly silent and 100 times its energy is zero.
    EXPECT_GT(Energy(track.mixed), 100.0 * stopped + 1e-7) << "the starter turns the engine over";
    track.Seconds(1.5);
    EXPECT_TRUE(bridge.isStarted);
    EXPECT_TRUE(bridge.CurrentSynthesizer()->isPlaying()) << "then it idles";
}

TEST(TestTrackSound, RollingRisesWithSpeed) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    MuteEngine(*track.bike);
    // The first second at each speed is thrown away, so that the level measured afterwards is not
    // still moving from the previous speed.
    Cruise(track, 4.0f, 1.0);
    track.mixed.clear();
    Cruise(track, 4.0f, 0.5);
    const double slow = Energy(track.mixed);
    Cruise(track, 16.0f, 1.0);
    track.mixed.clear();
    Cruise(track, 16.0f, 0.5);
    const double fast = Energy(track.mixed);
    EXPECT_GT(slow, 1e-7) << "rolling is heard";
    EXPECT_GT(fast, 4.0 * slow) << "four times the speed, much louder";
    EXPECT_EQ(SoundOf(*track.bike).WheelsEffectSourceRef->clip->name(), "RollAsphalt");
}

// Power where the tyre squeal sings at any of its pitches (0.7 to 1.2 of 1.25 kHz).
double SquealBand(std::span<const float> sound) {
    double power = 0.0;
    // Sums 29 frequencies 25 Hz apart. The squeal's pitches run from 0.7 x 1250 = 875 to 1.2 x
    // 1250 = 1500 Hz, so the range leaves a little room on both sides.
    for (double frequency = 850.0; frequency <= 1550.0; frequency += 25.0) {
        power += PowerAt(sound, frequency);
    }
    return power;
}

TEST(TestTrackSound, AWheelSlidingOnTheSkidPadSkids) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    MuteEngine(*track.bike);
    // The skid pad's centre; the bike slides sideways across it.
    track.bike->transform().SetPosition({-120.0f, 0.45f, 150.0f});
    track.Seconds(1.0);
    Cruise(track, 10.0f, 0.5);
    track.mixed.clear();
    Cruise(track, 10.0f, 0.3);
    const double rolling = SquealBand(track.mixed);
    track.mixed.clear();
    game::VehicleSFX::GroundSound* asphalt = nullptr;
    bool skidded = false;
    // Fifteen steps of 0.02 s last about as long as the 0.3 s of rolling above, which the
    // comparison needs because PowerAt grows with length.
    for (int step = 0; step < 15; ++step) {
        // Velocity along the bike's right with its heading unchanged is pure side slip at the same
        // 10 m/s as the rolling reference, so speed alone cannot explain the difference.
        track.bike->RB()->SetVelocity(track.bike->transform().right() * 10.0f);
        track.Seconds(kStep);
        auto& sounds = SoundOf(*track.bike).WheelSounds;
        // The asphalt entry is looked up anew in each step and may not exist yet; `skidded`
        // latches, so one step with the squeal playing is enough.
        if (sounds.contains(game::GroundType::Asphalt)) {
            asphalt = &sounds.at(game::GroundType::Asphalt);
            skidded = skidded || (asphalt->Source->clip->name() == "TyreSqueal" &&
                                  asphalt->Source->isPlaying());
        }
    }
    EXPECT_TRUE(skidded) << "the skid clip took over from rolling";
    // The squeal sings round 1.3 kHz, where rolling at the same speed is quiet.
    EXPECT_GT(SquealBand(track.mixed), 5.0 * rolling);
    // Rolling straight again, the squeal is gone.
    track.bike->transform().SetRotation(engine::Quaternions::identity);
    Cruise(track, 10.0f, 1.0);
    track.mixed.clear();
    Cruise(track, 10.0f, 0.3);
    EXPECT_LT(SquealBand(track.mixed), 2.0 * rolling);
}

TEST(TestTrackSound, WindOnlyAboveTwentyMetresASecond) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.bike->SetIsPlayerVehicle(true);
    engine::AudioSource& wind = *SoundOf(*track.bike).SpeedWindSource;
    // 18 m/s lies just under the threshold of 20 and 36 m/s well over it, so a small deviation
    // from the set speed does not change either result.
    Cruise(track, 18.0f, 0.5);
    EXPECT_FALSE(wind.isPlaying());
    Cruise(track, 36.0f, 0.5);
    EXPECT_TRUE(wind.isPlaying());
    EXPECT_NEAR(wind.volume, game::CarSFX::WindLevel(track.bike->CurrentSpeed(), 20.0f, 100.0f),
                0.02f);
    std::vector<float> heard(4096);
    // Read from the wind source itself rather than the mix, where the tyres and the engine would
    // also count as sound.
    wind.GetOutputData(heard, 0);
    EXPECT_GT(Energy(heard), 0.0);
}

TEST(TestTrackSound, FirstPersonHearsTheInteriorInTheSameFrame) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.bike->SetIsPlayerVehicle(true);
    auto* rig = engine::Object::FindObjectOfType<game::CameraController>();
    ASSERT_NE(rig, nullptr);
    const auto firstPerson = std::find_if(rig->CameraPresets.begin(), rig->CameraPresets.end(),
                                          [](const auto& preset) { return preset.IsFirstPerson; });
    ASSERT_NE(firstPerson, rig->CameraPresets.end());
    game::EngineSoundBridge& bridge = BridgeOf(*track.bike);
    // The bike must start on the first synthesizer, otherwise the switch to the second would prove
    // nothing.
    ASSERT_EQ(bridge.currentActiveSynthesizer, 0);
    rig->ActivePresetIndex = static_cast<int>(firstPerson - rig->CameraPresets.begin());
    // A single step is allowed between the change of camera preset and the checks, so a switch
    // that arrives a frame late fails.
    track.Seconds(kStep);
    EXPECT_EQ(bridge.currentActiveSynthesizer, 1);
    EXPECT_TRUE(bridge.engineSounds[1]->isPlaying());
    EXPECT_FALSE(bridge.engineSounds[0]->isActiveAndEnabled());
}

TEST(TestTrackSound, TheTunnelRingsWithReverb) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.bike->SetIsPlayerVehicle(true);
    MuteEngine(*track.bike);
    auto* reverb = engine::Object::FindObjectOfType<engine::ReverbZone>(true);
    ASSERT_NE(reverb, nullptr);
    // A click, then what rings on after it has ended.
    const auto tail = [&track] {
        // The second of waiting lets earlier sounds fade, so that only this click and its echo are
        // in the stretch.
        track.Seconds(1.0);
        track.mixed.clear();
        BridgeOf(*track.bike).OtherEffectsSource->PlayOneShot(
            content::SoundBank::Get(content::Sound::Click));
        track.Seconds(0.5);
        // Takes the sound from 0.1 s to 0.3 s after the click.
        return Energy(Stretch(track.mixed, kRate / 10, kRate / 5));
    };
    const double openAir = tail();
    EXPECT_FALSE(reverb->enabled());
    track.bike->transform().SetPosition(
        {content::TestTrackTunnel::kX, 0.45f, content::TestTrackTunnel::kSouthZ - 10.0f});
    track.Seconds(kStep);
    // From 10 m before the tunnel's south edge, two seconds at 10 m/s cover 20 m and end about 10
    // m past it. The half second at zero speed then holds the bike there while the reverb is
    // checked.
    Cruise(track, 10.0f, 2.0);
    Cruise(track, 0.0f, 0.5);
    ASSERT_TRUE(reverb->enabled()) << "the player rode in";
    const double inTunnel = tail();
    EXPECT_GT(inTunnel, 10.0 * openAir + 1e-9);
}

TEST(TestTrackSound, BrakesSquealHalfASecondIntoSlowBraking) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    game::EngineSoundBridge& bridge = BridgeOf(*track.bike);
    Cruise(track, 8.0f, 1.0);
    track.control->brake = 1.0f;
    double braking = 0.0;
    // The limit of two seconds ends the loop if the squeal never starts; the upper bound below
    // then fails the test instead of letting it hang.
    while (!bridge.SorceBrake->isPlaying() && braking < 2.0) {
        track.Seconds(kStep);
        braking += kStep;
    }
    EXPECT_GT(braking, 0.5);
    // Three steps of slack allow up to 0.56 s, since the time is counted in whole steps and the
    // sound may start a step or two after the half second is reached.
    EXPECT_LT(braking, 0.5 + 3 * kStep);
    track.mixed.clear();
    track.Seconds(0.2);
    // Both powers come from the same samples, so their ratio depends neither on the length of the
    // stretch nor on the overall volume.
    EXPECT_GT(PowerAt(track.mixed, 3200.0), 10.0 * PowerAt(track.mixed, 2500.0))
        << "the squeal is heard";
}

// A step at an event is a click when it is larger than any step the sound
// makes on its own, in the steady half second before the event or in the
// one after it has settled; half as much again is allowed for the change
// itself (a fade of a few milliseconds is no click).
void ExpectNoClick(SoundTrack& track, const std::function<void()>& event, const char* what) {
    track.mixed.clear();
    track.Seconds(0.5);
    // Index of the first sample after the event; the half second already recorded leaves room to
    // look back from it.
    const size_t at = track.mixed.size();
    event();
    track.Seconds(1.0);
    const float before = LargestStep(Stretch(track.mixed, 0, at));
    const float settled = LargestStep(Stretch(track.mixed, at + kRate / 2, kRate / 2));
    // Starts one frame (0.02 s) before the event and ends 0.48 s after it, just short of the
    // settled stretch.
    const float around = LargestStep(Stretch(track.mixed, at - kRate / 50, kRate / 2));
    // Without some sound on at least one side the comparison would mean nothing, as silence has no
    // steps at all.
    EXPECT_GT(std::max(before, settled), 1e-4f) << what << ": something is heard";
    // If the largest step of the sound on its own is 0.02, one of up to 0.03 around the event
    // passes.
    EXPECT_LE(around, 1.5f * std::max(before, settled)) << what;
}

TEST(TestTrackSound, NoClickAtPauseNorAtAVehicleSwitch) {
    SoundTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.control->acceleration = 0.5f;
    track.Seconds(1.0);
    auto* pause = engine::Object::FindObjectOfType<game::PauseMenu>(true);
    ASSERT_NE(pause, nullptr);
    // The order matters: resuming needs the pause before it, and the vehicle switches need a
    // running game. Each call also measures its own half second of lead-in, so one event does not
    // disturb the next.
    ExpectNoClick(track, [pause] { pause->Pause(); }, "pausing");
    ExpectNoClick(track, [pause] { pause->Resume(); }, "resuming");
    auto* scene = engine::Object::FindObjectOfType<game::GameController>();
    ASSERT_NE(scene, nullptr);
    // Motorcycle to bicycle (its engine falls quiet), bicycle to car (the car's comes in).
    ExpectNoClick(track, [scene] { scene->SetNextCar(); }, "leaving the motorcycle");
    ExpectNoClick(track, [scene] { scene->SetNextCar(); }, "getting into the car");
    ASSERT_NE(scene->PlayerCar1(), nullptr);
    EXPECT_TRUE(BridgeOf(*scene->PlayerCar1()).CurrentSynthesizer()->isPlaying());
}

}  // namespace
}  // namespace content_tests
