#pragma once

namespace engine {

// What makes one engine sound like itself rather than like another with the
// same cylinders: the pipes it breathes through and how much it rattles.
// Frequencies are those at idle; the resonances climb with the revs (hotter,
// faster gas) by `resonanceRise` of themselves at the rpm limit.
struct EngineVoice {
    float exhaustResonance = 95.0f;   ///< Hz, the exhaust pipe's ring
    float exhaustQ = 2.5f;            ///< sharpness of that ring (1 broad .. 8 narrow)
    float intakeResonance = 420.0f;   ///< Hz, the airbox's howl
    float intakeLevel = 0.25f;        ///< 0..1, how much of the intake is heard
    float resonanceRise = 0.5f;       ///< share by which both rise up to the rpm limit
    float muffler = 1800.0f;          ///< Hz, above this the silencer swallows the sound
    float mechanicalNoise = 0.02f;    ///< 0..1, valve train and chain rattle
    float pulseWidth = 0.22f;         ///< share of a firing interval a pressure pulse lasts
};

}  // namespace engine
