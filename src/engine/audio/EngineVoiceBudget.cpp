/*
 * Decides which engine sounds are heard and how loudly. Synths join through Add and leave through
 * Remove; the first Share call of a frame, or the first after such a change, ranks them, and later
 * calls only look up the result. A synth without an entry gets 0.
 */
#include "engine/audio/EngineVoiceBudget.h"

#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

EngineVoiceBudget& EngineVoiceBudget::Get() {
    return Runtime::Current().Service<EngineVoiceBudget>();
}

void EngineVoiceBudget::Add(const EngineSoundSynth& synth) {
    if (std::find(synths_.begin(), synths_.end(), &synth) == synths_.end()) {
        synths_.push_back(&synth);
        changed_ = true;
    }
}

void EngineVoiceBudget::Remove(const EngineSoundSynth& synth) {
    std::erase(synths_, &synth);
    // The ranking may still point to this synth; the flag makes Share rebuild it before the next
    // lookup.
    changed_ = true;
}

float EngineVoiceBudget::DistanceShare(float distance, float hearing) {
    const float fade = kFadeShare * hearing;
    if (fade <= 0.0f) {
        return distance <= hearing ? 1.0f : 0.0f;
    }
    // With hearing 200 the fade spans 50: distance 150 gives 1, 175 gives 0.5, 200 gives 0.
    return std::clamp((hearing - distance) / fade, 0.0f, 1.0f);
}

void EngineVoiceBudget::Rank(const AudioFrame& frame) {
    shares_.clear();
    if (!frame.hasListener) {
        return;
    }
    for (const EngineSoundSynth* synth : synths_) {
        const float share =
            DistanceShare(synth->ListenerDistance(frame), std::max(synth->maxDistance, 0.0f));
        if (share > 0.0f) {
            // Holds the distance until the nearest are picked, then the share replaces it.
            shares_.emplace_back(synth, synth->ListenerDistance(frame));
        }
    }
    // Capped at the list's size, so fewer than kVoices entries stay in range.
    const auto voiced = shares_.begin() + std::min<std::ptrdiff_t>(kVoices, std::ssize(shares_));
    std::partial_sort(shares_.begin(), voiced, shares_.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
    shares_.erase(voiced, shares_.end());
    for (auto& [synth, value] : shares_) {
        value = DistanceShare(value, std::max(synth->maxDistance, 0.0f));
    }
}

float EngineVoiceBudget::Share(const EngineSoundSynth& synth, const AudioFrame& frame) {
    const int now = Time::frameCount();
    if (now != rankedFrame_ || changed_) {
        Rank(frame);
        rankedFrame_ = now;
        changed_ = false;
    }
    const auto found = std::find_if(shares_.begin(), shares_.end(),
                                    [&synth](const auto& entry) { return entry.first == &synth; });
    return found == shares_.end() ? 0.0f : found->second;
}

}  // namespace engine
