/*
 * Runs the bike headless and checks what would be heard, either by asking audio sources whether
 * they play or by measuring the mixed samples. SoundTrack opens the loopback device, gathers its
 * rendered blocks in one mono buffer, replaces the scene's vehicle control with a settable
 * throttle and lets the bike settle for a second. Tests then set the throttle or the wheelie
 * angle, step time, and read the sources or cut windows out of the buffer. Energy gives the
 * loudness of such a window, and StrongestFrequency finds its pitch by trying PowerAt over a
 * range.
 */
#include "content/scenes/SceneList.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/ICarControl.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace content_tests {
namespace {

constexpr double kStep = 0.02;
constexpr int kRate = engine::AudioDevice::kLoopbackFrequency;

// A driver with nothing but a throttle: tests write the field, and the bike reads it through the
// interface until it is changed.
class ThrottleControl : public engine::Behaviour, public game::ICarControl {
public:
    float acceleration = 0.0f;
    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return 0.0f; }
    float Horizontal() const override { return 0.0f; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

// Mean square of a stretch of sound.
double Energy(std::span<const float> samples) {
    // Summed in double, so the small squares of a quiet stretch are not lost in a large total.
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

// Power at one frequency (Goertzel).
double PowerAt(std::span<const float> samples, double frequency) {
    // The recurrence below resonates at this one frequency: a matching tone builds up in the two
    // stored values while other tones largely cancel.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / kRate);
    double previous = 0.0;
    double older = 0.0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    // The power is not divided by the length, so results compare only between frequencies of the
    // same samples.
    return previous * previous + older * older - coefficient * previous * older;
}

double StrongestFrequency(std::span<const float> samples, double low, double high) {
    double best = low;
    double bestPower = -1.0;
    // Tries both ends and the half hertz steps between, passing over the samples anew for each: 30
    // to 70 Hz takes 81 passes. The strict comparison keeps the lower frequency on a tie, so
    // silence returns the low end.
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
        engine::AudioDevice& device = engine::AudioDevice::Get();
        device.Open(engine::AudioOutput::Loopback);
        // Subscribed before the scene loads, so the buffer also holds the sound of the first
        // frames; tests clear it before they measure.
        subscription_ = device.rendered.Add([this](std::span<const float> block) {
            // Left and right samples alternate, and each pair becomes its average: 0.4 and 0.2
            // give 0.3. The i + 1 bound leaves out a last sample without a partner.
            for (size_t i = 0; i + 1 < block.size(); i += 2) {
                mixed.push_back(0.5f * (block[i] + block[i + 1]));
            }
        });
        content::RegisterScenes();
        world_.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        world_.Step(1, kStep);
        for (auto* vehicle : engine::Object::FindObjectsOfType<game::CarController>()) {
            // The driver is taken from the vehicles one by one, the bike included, which gets the
            // test's throttle only after the loop.
            vehicle->SetCarControl(nullptr);
            auto* two = dynamic_cast<game::BikeController*>(vehicle);
            // Takes a two-wheeler whose Wheelie.Bike is not set; if several match, the last one
            // found is used.
            if (two != nullptr && !two->Wheelie.Bike) {
                bike = two;
            }
        }
        if (bike != nullptr) {
            control = bike->gameObject()->AddComponent<ThrottleControl>();
            bike->SetCarControl(control);
            Settle();
        }
    }

    // The callback holds this object's address and the device outlives it, so it must be removed
    // before the buffer is destroyed.
    ~SoundTrack() { engine::AudioDevice::Get().rendered.Remove(subscription_); }

    void Seconds(double seconds) { world_.StepSeconds(seconds, kStep); }

    // A second on the stand, watching the front as the bike settles.
    void Settle() {
        // Looks after each of the 50 steps, because a short clang or bob could be over by the end
        // of the second.
        for (int step = 0; step < 50; ++step) {
            Seconds(kStep);
            springWhileSettling = springWhileSettling || bike->Wheelie.Mola->isPlaying();
            highestPitchWhileSettling =
                std::max(highestPitchWhileSettling, bike->Wheelie.DebugWheeli);
        }
    }

    // Front up (or down) at once, as the wheelie would have it after a while.
    void Tilt(float degrees) {
        // The three angles are set together so that none starts out at odds with the others.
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
    // Five degrees beyond the scrape angle keeps the check clear of the threshold, even if the
    // angle moves a little during the two steps.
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
    // The front is first held up and found silent, which ties the sound to the landing and not to
    // the lift.
    track.Tilt(20.0f);
    track.Seconds(2 * kStep);
    EXPECT_FALSE(track.bike->Wheelie.Mola->isPlaying()) << "the front is still up";
    track.Tilt(0.0f);
    track.Seconds(2 * kStep);
    EXPECT_TRUE(track.bike->Wheelie.Mola->isPlaying());
}

// One frame of the ride: the sound it made and the rpm it ran at.
struct Frame {
    // Index into the mixed buffer where this frame's samples begin.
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
    // A copy, since the buffer is cleared again before the throttle opens.
    const std::vector<float> idle = track.mixed;

    // Full throttle in first gear; the last fifth of a second before the first shift.
    track.control->acceleration = 1.0f;
    std::vector<Frame> frames;
    track.mixed.clear();
    // Stops after 4 s, on leaving first gear or at 80 percent of the highest rpm, so the window
    // measured below does not reach past the first upshift.
    for (int frame = 0; frame < 200 && track.bike->CurrentGear() <= 1 &&
                        track.bike->EngineRPM() < 0.8f * track.bike->MaxRPM();
         ++frame) {
        // Stored before the step: the buffer's present size is where the sound of the coming step
        // will start.
        frames.push_back({track.mixed.size(), track.bike->EngineRPM()});
        track.Seconds(kStep);
    }
    constexpr size_t kWindowFrames = 10;
    // Also guards the unsigned subtraction below, which would wrap around with fewer than ten
    // frames.
    ASSERT_GT(frames.size(), kWindowFrames + 5) << "first gear pulls for a while";
    // With 60 frames this is 50, and the window runs from the start of frame 50 to the end of the
    // buffer, 0.2 s in all.
    const size_t first = frames.size() - kWindowFrames;
    const std::span<const float> revving(track.mixed.data() + frames[first].soundStart,
                                         track.mixed.size() - frames[first].soundStart);
    // The rpm climbs during the window, so its mean is what the single strongest frequency is
    // compared with.
    const float revvingRpm =
        std::accumulate(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end(), 0.0f,
                        [](float sum, const Frame& f) { return sum + f.rpm; }) /
        static_cast<float>(kWindowFrames);

    EXPECT_GT(Energy(idle), 1e-6) << "the idling engine is heard";
    EXPECT_GT(Energy(revving), 2.0 * Energy(idle)) << "the engine under throttle is louder";
    // Each cylinder fires every second turn: rpm x cylinders / 120 pulses a second.
    const double idleFiring = idleRpm * synth->cylinders / 120.0;
    const double revvingFiring = revvingRpm * synth->cylinders / 120.0;
    // The range from 0.6 to 1.4 leaves out half and double the firing rate, so a strong overtone
    // there cannot be taken for the pitch. For 40 Hz it searches 24 to 56 Hz and accepts 36.8 to
    // 43.2. The check under throttle allows 10 percent instead of 8, as that pitch is still
    // sliding.
    EXPECT_NEAR(StrongestFrequency(idle, 0.6 * idleFiring, 1.4 * idleFiring), idleFiring,
                0.08 * idleFiring);
    EXPECT_NEAR(StrongestFrequency(revving, 0.6 * revvingFiring, 1.4 * revvingFiring),
                revvingFiring, 0.1 * revvingFiring);
    EXPECT_GT(revvingFiring, 3.0 * idleFiring);
}

}  // namespace
}  // namespace content_tests
