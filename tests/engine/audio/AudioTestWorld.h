#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace audio_testing {

// A headless world whose loopback mix is kept, with a listener at the origin
// looking along +z.
class AudioTestWorld {
public:
    static constexpr int kRate = engine::AudioDevice::kLoopbackFrequency;

    AudioTestWorld();
    ~AudioTestWorld();

    testing_support::HeadlessWorld& world() { return world_; }
    engine::AudioListener& listener() { return *listener_; }

    engine::AudioSource& AddSource(const std::string& name, engine::Vector3 position);
    // Steps frames for `seconds` and returns what was mixed meanwhile.
    std::vector<float> Record(double seconds);
    std::vector<float> RecordChannel(double seconds, int channel);

    static std::shared_ptr<engine::AudioClip> SineClip(double frequency, double amplitude,
                                                       double seconds);

private:
    testing_support::HeadlessWorld world_;
    engine::AudioListener* listener_ = nullptr;
    std::vector<float> mixed_;
    engine::EventHandle subscription_;
};

}  // namespace audio_testing
