#pragma once

#include "engine/audio/AudioFrame.h"
#include "engine/core/Runtime.h"

#include <utility>
#include <vector>

namespace engine {

class EngineSoundSynth;

// Engine sound costs real time per sample, so only the engines the listener
// can hear are synthesized: the `kVoices` nearest, each faded out over the
// last quarter of its hearing distance. The rest make no sound and cost
// nothing. Without a listener nothing is heard and nothing is made.
class EngineVoiceBudget : public RuntimeService {
public:
    static constexpr int kVoices = 4;
    static constexpr float kFadeShare = 0.25f;

    // The current world's budget, made on first use.
    static EngineVoiceBudget& Get();

    void Add(const EngineSoundSynth& synth);
    void Remove(const EngineSoundSynth& synth);

    // The share (0..1) of its own level `synth` sounds at this frame.
    float Share(const EngineSoundSynth& synth, const AudioFrame& frame);

    // The share at `distance` for a sound heard up to `hearing` metres away.
    static float DistanceShare(float distance, float hearing);

private:
    void Rank(const AudioFrame& frame);

    std::vector<const EngineSoundSynth*> synths_;
    std::vector<std::pair<const EngineSoundSynth*, float>> shares_;
    int rankedFrame_ = -1;
    bool changed_ = true;
};

}  // namespace engine
