// CPU cost of mixing one second of sound on the loopback device: 32 looping
// positioned sources around a moving listener plus two engine synthesizers
// (an exterior one at the engine and a flat interior one), as in a busy street.
// Budget: under 20 ms per second of audio. "Traffic" is a street of engines:
// two by the listener (the player's and one alongside) and thirty distant
// ones, under 10 ms per second of audio.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <vector>

#include <cmath>
#include <numbers>

namespace {

// Measures the time it takes to run sixty frames, one second of game time, with different sets of
// sounds playing. Both benchmarks open the loopback device, build a listener and their emitters,
// run one frame untimed and then time the rest. MixOneSecond varies the number of clips and
// synthesizers and moves the listener, while MixTraffic keeps it still among engines at fixed
// places. Engine speed is driven from a running frame count, so successive iterations cover
// different parts of the sweep.
constexpr int kFramesPerSecond = 60;

std::shared_ptr<engine::AudioClip> LoopClip(double frequency) {
    const int rate = engine::AudioDevice::kLoopbackFrequency;
    // As many samples as the rate makes one second of mono sound. The callers' frequencies are
    // whole numbers of hertz (110, 130 and so on), so a whole number of cycles fits and the loop
    // joins without a click.
    std::vector<float> samples(static_cast<size_t>(rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(
            0.2 * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
    }
    return engine::AudioClip::FromSamples("loop", std::move(samples), 1, rate);
}

engine::EngineSoundSynth* AddSynth(bool interior) {
    auto* synth = engine::GameObject::Create("Engine")->AddComponent<engine::EngineSoundSynth>();
    synth->interior = interior;
    // An interior engine is heard flat, whatever its position; an exterior one is fully
    // positioned.
    synth->spatialBlend = interior ? 0.0f : 1.0f;
    synth->gasPedal = true;
    return synth;
}

void MixOneSecond(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int sources = static_cast<int>(state.range(0));
    const int synths = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::AudioDevice::Get().Open(engine::AudioOutput::Loopback);
    auto* listener = engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    for (int i = 0; i < sources; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Source");
        const float angle = static_cast<float>(i) * 0.7f;
        // Distance and angle grow together, so the sources form a spiral from 5 m out to 51.5 m
        // for the 32nd, inside the maxDistance set below.
        const float distance = 5.0f + 1.5f * static_cast<float>(i);
        object->transform().SetPosition(
            engine::Vector3(distance * std::cos(angle), 0.0f, distance * std::sin(angle)));
        auto* source = object->AddComponent<engine::AudioSource>();
        source->clip = LoopClip(110.0 + 20.0 * i);
        source->loop = true;
        source->spatialBlend = 1.0f;
        source->maxDistance = 100.0f;
        source->Play();
    }
    std::vector<engine::EngineSoundSynth*> engines;
    for (int i = 0; i < synths; ++i) {
        // Alternates the two kinds, starting with an exterior one, so two synths give one of each.
        engines.push_back(AddSynth(i % 2 == 1));
    }
    // Keeps the work of the first frame out of the measurement.
    runtime.RunFrame(1.0 / kFramesPerSecond);
    // Counted across iterations, so the listener and the engine speed move on smoothly instead of
    // jumping back each second. The listener weaves 5 m to either side while advancing 1 m per
    // second.
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerSecond; ++i, ++frame) {
            const float t = static_cast<float>(frame) / kFramesPerSecond;
            listener->transform().SetPosition(engine::Vector3(5.0f * std::sin(t), 0.0f, t));
            for (auto* synth : engines) {
                // Sweeps between 500 and 5500 rpm, one full cycle taking about 12.6 simulated
                // seconds.
                synth->rpm = 3000.0f + 2500.0f * std::sin(0.5f * t);
            }
            runtime.RunFrame(1.0 / kFramesPerSecond);
        }
    }
    state.counters["sources"] = sources;
    state.counters["synths"] = synths;
    state.SetLabel("time per second of audio");
}

// Two engines by the listener, thirty more spread from 250 m out.
void MixTraffic(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Runtime runtime;
    engine::AudioDevice::Get().Open(engine::AudioOutput::Loopback);
    engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    std::vector<engine::EngineSoundSynth*> engines;
    for (int i = 0; i < 32; ++i) {
        engine::EngineSoundSynth* synth = AddSynth(false);
        // The first two engines stand at 4 m and 7 m; the others run from 270 m (i = 2) to 560 m
        // (i = 31).
        const float distance = i < 2 ? 4.0f + 3.0f * static_cast<float>(i)
                                     : 250.0f + 10.0f * static_cast<float>(i);
        const float angle = static_cast<float>(i) * 0.9f;
        synth->transform().SetPosition(
            engine::Vector3(distance * std::cos(angle), 0.0f, distance * std::sin(angle)));
        engines.push_back(synth);
    }
    runtime.RunFrame(1.0 / kFramesPerSecond);
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerSecond; ++i, ++frame) {
            const float t = static_cast<float>(frame) / kFramesPerSecond;
            for (auto* synth : engines) {
                synth->rpm = 3000.0f + 2500.0f * std::sin(0.5f * t);
            }
            runtime.RunFrame(1.0 / kFramesPerSecond);
        }
    }
    // Written out by hand to match the i < 2 test and the 32 engines above; change them together.
    state.counters["near"] = 2;
    state.counters["distant"] = 30;
    state.SetLabel("time per second of audio");
}

BENCHMARK(MixTraffic)->Unit(benchmark::kMillisecond);

// The arguments are sources, then synths. The run with neither is the baseline of bare frames:
// subtracting it from the 32, 0 and 0, 2 runs leaves the cost of each kind of sound.
BENCHMARK(MixOneSecond)
    ->Args({32, 2})
    ->Args({32, 0})
    ->Args({0, 2})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
