#pragma once

#include "engine/audio/ReverbPreset.h"

#include <cstdint>
#include <optional>

namespace engine {

// The device's one EFX reverb: an effect in an auxiliary slot that sources
// send to while the listener is inside a reverb zone.
class ReverbSlot {
public:
    ReverbSlot();
    ~ReverbSlot();
    ReverbSlot(const ReverbSlot&) = delete;
    ReverbSlot& operator=(const ReverbSlot&) = delete;

    bool available() const { return slot_ != 0; }
    // Sounds like `preset` at `mix` (0..1), or switches the effect off.
    void Apply(std::optional<ReverbPreset> preset, float mix);
    // The slot sources send to: 0 while no zone is active.
    uint32_t activeSlot() const { return active_ ? slot_ : 0; }

private:
    uint32_t slot_ = 0;
    uint32_t effect_ = 0;
    bool active_ = false;
    std::optional<ReverbPreset> loaded_;
    float mix_ = -1.0f;
};

}  // namespace engine
