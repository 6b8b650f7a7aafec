#pragma once

#include "game/common/Singleton.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace game {

// Plays the interface's numbered sounds (clicks, notices, payments), overlapping freely. One
// exists for the whole run: a later one removes itself, the first survives scene loads.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int kButtonClick = 1;
    static constexpr int kNotice = 7;
    static constexpr int kPayment = 9;

    SoundManager() { dontDestroyOnLoad = true; }

    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    std::vector<float> Volume;

    // A sound object "Audio_<clip>" at the main camera plays the clip once and goes away after
    // it. An index without a clip is refused (logged).
    void Play(int clip);
};

}  // namespace game
