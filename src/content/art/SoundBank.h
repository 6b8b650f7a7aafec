#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>
#include <string_view>

namespace content {

// The game's sound effects, synthesised on first request and shared from then
// on (clips are plain data, valid in every world). Loops are seamless and
// meant for looping sources; the rest play once.
enum class Sound {
    Horn,
    TyreSqueal,
    TailScrape,
    Spring,
    Wind,
    Click,
    CameraShutter,
    DoorOpen,
    DoorClose,
    Siren,
    Impact,
    Fall,
    Backfire,
    ExhaustShot,
    RollAsphalt,
    RollGravel,
    RollDirt,
    SkidDirt,
    EngineStart,
    EngineStop,
    TurboWhistle,
    BlowOff,
    BrakeSqueal,
};

class SoundBank {
public:
    static std::shared_ptr<engine::AudioClip> Get(Sound sound);
    static std::string_view NameOf(Sound sound);
    static bool IsLoop(Sound sound);
    static std::span<const Sound> All();
};

}  // namespace content
