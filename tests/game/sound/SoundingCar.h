#pragma once

#include "../vehicle/VehicleTestRig.h"

#include "game/sound/CarSFX.h"
#include "game/sound/EngineSoundBridge.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"

#include <memory>
#include <string>

namespace sound_tests {

// A short clip of silence with one click, to tell clips apart by name.
std::shared_ptr<engine::AudioClip> Pop(const std::string& name, float seconds = 0.3f);

// A rig car with the vehicle sound fitted as the templates fit it: tyres,
// wind and turbo on one child, the bridge with its exterior and interior
// synthesizers on another.
struct SoundingCar {
    explicit SoundingCar(const vehicle_tests::CarOptions& options = {});

    vehicle_tests::TestControl& control() { return *vehicle_tests::VehicleTestRig::ControlOf(*car); }
    engine::EngineSoundSynth* exterior() const { return bridge->engineSounds[0].get(); }
    engine::EngineSoundSynth* interior() const { return bridge->engineSounds[1].get(); }

    vehicle_tests::VehicleTestRig rig;
    game::CarController* car = nullptr;
    game::CarSFX* sound = nullptr;
    game::EngineSoundBridge* bridge = nullptr;
    engine::AudioSource* pops = nullptr;
};

}  // namespace sound_tests
