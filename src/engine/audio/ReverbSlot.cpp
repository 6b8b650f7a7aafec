/*
 * Keeps a single EAX reverb effect and the auxiliary slot that plays it in step with the zone the
 * listener is in. The constructor creates both objects, or leaves both ids at 0 when the device
 * refuses, and a slot id of 0 turns Apply into a no-op. Otherwise Apply compares the requested
 * preset and mix with what the slot already holds and sends only the differences, so repeated
 * calls with the same values cost no AL calls. The AL calls act on the current context, so one
 * must be current from construction to destruction.
 */
#include "engine/audio/ReverbSlot.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The EFX preset macros expand to braced initialisers, so each one can build the returned struct
// directly but can't be used as an ordinary expression.
EFXEAXREVERBPROPERTIES PropertiesOf(ReverbPreset preset) {
    switch (preset) {
        case ReverbPreset::Room:
            return EFX_REVERB_PRESET_ROOM;
        case ReverbPreset::Hallway:
            return EFX_REVERB_PRESET_HALLWAY;
        case ReverbPreset::Tunnel:
            return EFX_REVERB_PRESET_CITY_UNDERPASS;
        case ReverbPreset::ParkingLot:
            return EFX_REVERB_PRESET_PARKINGLOT;
        case ReverbPreset::Sewer:
            return EFX_REVERB_PRESET_SEWERPIPE;
        case ReverbPreset::Cave:
            return EFX_REVERB_PRESET_CAVE;
        case ReverbPreset::Hangar:
            return EFX_REVERB_PRESET_HANGAR;
        case ReverbPreset::Arena:
            return EFX_REVERB_PRESET_ARENA;
        // Generic shares the final return with any value outside the enumerators, so the function
        // returns a usable preset for whatever it is given.
        case ReverbPreset::Generic:
            break;
    }
    return EFX_REVERB_PRESET_GENERIC;
}

// Changes the effect object only. A slot copies the parameters when an effect is attached, so the
// caller must attach the effect again before the new values are heard.
void Load(ALuint effect, const EFXEAXREVERBPROPERTIES& p) {
    alEffectf(effect, AL_EAXREVERB_DENSITY, p.flDensity);
    alEffectf(effect, AL_EAXREVERB_DIFFUSION, p.flDiffusion);
    alEffectf(effect, AL_EAXREVERB_GAIN, p.flGain);
    alEffectf(effect, AL_EAXREVERB_GAINHF, p.flGainHF);
    alEffectf(effect, AL_EAXREVERB_GAINLF, p.flGainLF);
    alEffectf(effect, AL_EAXREVERB_DECAY_TIME, p.flDecayTime);
    alEffectf(effect, AL_EAXREVERB_DECAY_HFRATIO, p.flDecayHFRatio);
    alEffectf(effect, AL_EAXREVERB_DECAY_LFRATIO, p.flDecayLFRatio);
    alEffectf(effect, AL_EAXREVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
    alEffectf(effect, AL_EAXREVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
    alEffectfv(effect, AL_EAXREVERB_REFLECTIONS_PAN, p.flReflectionsPan);
    alEffectf(effect, AL_EAXREVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
    alEffectf(effect, AL_EAXREVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
    alEffectfv(effect, AL_EAXREVERB_LATE_REVERB_PAN, p.flLateReverbPan);
    alEffectf(effect, AL_EAXREVERB_ECHO_TIME, p.flEchoTime);
    alEffectf(effect, AL_EAXREVERB_ECHO_DEPTH, p.flEchoDepth);
    alEffectf(effect, AL_EAXREVERB_MODULATION_TIME, p.flModulationTime);
    alEffectf(effect, AL_EAXREVERB_MODULATION_DEPTH, p.flModulationDepth);
    alEffectf(effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
    alEffectf(effect, AL_EAXREVERB_HFREFERENCE, p.flHFReference);
    alEffectf(effect, AL_EAXREVERB_LFREFERENCE, p.flLFReference);
    alEffectf(effect, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
    alEffecti(effect, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
}

}  // namespace

ReverbSlot::ReverbSlot() {
    // Clears an error left by earlier AL calls, which the check below would otherwise take for a
    // missing reverb.
    alGetError();
    alGenEffects(1, &effect_);
    alEffecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    alGenAuxiliaryEffectSlots(1, &slot_);
    // One check covers the three calls above, because AL keeps the first error until it is read.
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Audio: the device has no EFX reverb; reverb zones stay dry");
        alDeleteAuxiliaryEffectSlots(1, &slot_);
        alDeleteEffects(1, &effect_);
        slot_ = 0;
        effect_ = 0;
    }
}

ReverbSlot::~ReverbSlot() {
    // The constructor zeroes both ids together, so a non-zero slot means the effect exists too.
    if (slot_ != 0) {
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
        alDeleteAuxiliaryEffectSlots(1, &slot_);
        alDeleteEffects(1, &effect_);
    }
}

void ReverbSlot::Apply(std::optional<ReverbPreset> preset, float mix) {
    if (!available()) {
        return;
    }
    // A preset with a mix of 0 counts as no zone, so activeSlot() then returns 0 as well.
    const bool active = preset.has_value() && mix > 0.0f;
    // An empty loaded_ differs from every preset, so the first zone always loads.
    if (active && preset != loaded_) {
        Load(effect_, PropertiesOf(*preset));
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
        loaded_ = preset;
    }
    if (active != active_ && !active) {
        // No zone: the slot runs no effect, so a dry world costs nothing.
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
        // Without this, going from Cave to no zone and back to Cave would find the preset still
        // marked as loaded and leave the null effect in the slot.
        loaded_.reset();
    }
    active_ = active;
    const float level = active ? std::clamp(mix, 0.0f, 1.0f) : 0.0f;
    // mix_ starts at -1, so the first level is always sent. The comparison is with the last level
    // sent, not the last one requested, so a slow fade still gets through once its small steps add
    // up to more than 0.0001.
    if (std::abs(level - mix_) > 1e-4f) {
        alAuxiliaryEffectSlotf(slot_, AL_EFFECTSLOT_GAIN, level);
        mix_ = level;
    }
}

}  // namespace engine
