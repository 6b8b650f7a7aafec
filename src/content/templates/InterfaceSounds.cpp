/*
 * Makes the sound player for the interface and synthesizes most of its clips in code instead of
 * loading them. Notes and Swish produce raw samples, Clip wraps them as audio clips, and the
 * template's builder puts them next to the shared click in the player's numbered list. Clips and
 * volumes are matched by position.
 */
#include "content/templates/InterfaceSounds.h"

#include "content/art/SoundBank.h"
#include "content/art/SoundSynthesis.h"

#include "game/shell/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace content {

namespace {

using Synth = SoundSynthesis;

// Struck sine notes (Hz) one after another, `spacing` seconds apart.
std::vector<float> Notes(std::initializer_list<double> frequencies, double spacing) {
    std::vector<float> sound;
    double at = 0.0;
    for (double frequency : frequencies) {
        // Each note lasts 0.35 seconds, longer than the spacings used below, so notes ring into
        // one another: with 0.09 the second starts while the first still sounds.
        std::vector<float> note = Synth::Tone(
            0.35, [frequency](double) { return frequency; }, Synth::Sine);
        Synth::Shape(note, Synth::Strike(0.004, 0.09));
        Synth::Mix(sound, note, at, 0.6);
        at += spacing;
    }
    // Levels are set after mixing, because overlapping notes add up.
    Synth::Normalize(sound, 0.7);
    return sound;
}

// Filtered noise that swells and fades: the menu camera moving.
std::vector<float> Swish(uint32_t seed) {
    std::vector<float> sound = Synth::Noise(0.4, seed);
    Synth::BandPass(sound, 900.0, 0.8);
    // Rises from 0 to 1 over the first 0.15 seconds, then falls to 0 at 0.4, passing 0.5 at 0.275.
    // The end matches the noise's length; longer noise would get a negative gain.
    Synth::Shape(sound, [](double t) { return t < 0.15 ? t / 0.15 : (0.4 - t) / 0.25; });
    Synth::Normalize(sound, 0.5);
    return sound;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, std::vector<float> samples) {
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, Synth::kRate);
}

}  // namespace

engine::Template InterfaceSoundsTemplate() {
    return engine::Template("SoundManager", []() {
        engine::GameObject* root = engine::GameObject::Create("SoundManager");
        auto* sounds = root->AddComponent<game::SoundManager>();
        const std::shared_ptr<engine::AudioClip> click = SoundBank::Get(Sound::Click);
        // The index is the sound's number, so entries must not be reordered. The click repeats to
        // fill numbers 0 to 3 and 6.
        sounds->Clips = {click,
                         click,
                         click,
                         click,
                         Clip("CameraSwishIn", Swish(61)),
                         Clip("CameraSwishOut", Swish(62)),
                         click,
                         Clip("Notice", Notes({880.0, 1320.0}, 0.09)),
                         Clip("StationEnter", Notes({523.0, 659.0, 784.0}, 0.08)),
                         Clip("Payment", Notes({1568.0, 2093.0, 2637.0, 3136.0}, 0.05)),
                         Clip("DeliveryCounted", Notes({1046.0}, 0.0))};
        // One volume for each of the eleven clips, in the same order.
        sounds->Volume = {0.8f, 0.8f, 0.8f, 0.8f, 0.6f, 0.6f, 0.8f, 0.9f, 0.9f, 0.9f, 0.8f};
        return root;
    });
}

}  // namespace content
