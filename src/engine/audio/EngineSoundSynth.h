#pragma once

#include "engine/audio/AudioFrame.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/EngineSoundInputs.h"
#include "engine/audio/EngineVoice.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class EngineSoundGenerator;
class StreamEmitter;

// The procedural engine sound of a vehicle: fed every frame with the engine's
// state, it plays while enabled. A vehicle carries two, an exterior one
// positioned at the engine and an interior one heard flat from the seat; the
// game switches between them with the camera view. It is made only while the
// voice budget gives it a voice (it is among the nearest engines the listener
// hears) and fades in and out instead of starting or stopping with a step.
class EngineSoundSynth : public Behaviour, public AudioClient {
public:
    // Sound is made in blocks of this many samples.
    static constexpr int kBlockSamples = 512;

    EngineSoundSynth();
    ~EngineSoundSynth() override;

    void OnEnable() override;
    void OnDisable() override;
    void MixFrame(const AudioFrame& frame) override;

    bool isPlaying() const;
    // Metres to the listener the sound is meant for (or the frame's).
    float ListenerDistance(const AudioFrame& frame) const;
    // The level share the voice budget last gave it, as faded in (0..1).
    float voiceLevel() const { return voiceLevel_; }

    // Engine state, written by the game each frame.
    float rpm = 800.0f;
    bool gasPedal = false;
    bool shifting = false;
    bool reversing = false;
    float speedKmh = 0.0f;
    // Written once per vehicle.
    float rpmLimit = 8000.0f;
    float maxSpeed = 200.0f;
    // The listener the sound is meant for; its distance sets the rolloff.
    Ref<AudioListener> audioListener;

    // The sound's own settings.
    bool interior = false;
    int cylinders = 4;
    EngineVoice voice;
    float volume = 1.0f;
    float spatialBlend = 1.0f;
    float minDistance = 2.0f;
    float maxDistance = 200.0f;
    std::shared_ptr<MixerGroup> outputAudioMixerGroup;

private:
    EngineSoundInputs Inputs() const;
    float Attenuation(const AudioFrame& frame) const;
    void Fill(int samples, float share);
    // One block that takes the level from where it is to `target`.
    void QueueBlock(const EngineSoundInputs& inputs, float target);
    // The last block, fading to silence; the queue then plays out and stops.
    void FadeOut();

    std::unique_ptr<EngineSoundGenerator> generator_;
    std::unique_ptr<StreamEmitter> stream_;
    std::vector<float> block_;
    int frequency_ = 0;
    float voiceLevel_ = 0.0f;
    bool starting_ = true;
};

}  // namespace engine
