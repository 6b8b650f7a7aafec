/*
 * Starts and ends the tail scrape, with Raspagem as the one record of whether it runs. Update
 * compares the shown pitch with the scrape angle and calls Start or Stop only on a change, so
 * effects and the roll are not repeated each step.
 */
#include "game/vehicle/wheelie/WheelieScrape.h"

#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void WheelieScrape::Start(WheelieSetup& wheelie, float returnChance) {
    // Ends the hold, so it no longer pushes the front up into the scrape.
    wheelie.Stabilization = false;
    if (wheelie.AidioFriction) {
        wheelie.AidioFriction->Play();
    }
    if (wheelie.ParticleSystem) {
        wheelie.ParticleSystem->Play();
    }
    wheelie.Raspagem = true;
    wheelie.StartingAngle = wheelie.RealWheelie;
    // Retornar outlives the scrape: Stop leaves it set, and its own timer in WheelieLift clears
    // it.
    if (engine::Random::value() <= returnChance) {
        wheelie.isPressingX = false;
        wheelie.Retornar = true;
    }
}

void WheelieScrape::Stop(WheelieSetup& wheelie) {
    // Both effects are optional, so each is checked before use.
    if (wheelie.AidioFriction && wheelie.AidioFriction->isPlaying()) {
        wheelie.AidioFriction->Stop();
    }
    if (wheelie.ParticleSystem && wheelie.ParticleSystem->isPlaying()) {
        wheelie.ParticleSystem->Stop();
    }
    wheelie.Raspagem = false;
}

void WheelieScrape::Update(WheelieSetup& wheelie, bool grounded) {
    // The scrape is tracked by its flag, not by its sound: without a sound (or
    // without audio) a scrape would otherwise restart, and roll, every step.
    if (!grounded) {
        // Leaving the ground ends the scrape; landing still past the angle starts a new one with a
        // new roll.
        if (wheelie.Raspagem) {
            Stop(wheelie);
        }
        return;
    }
    const bool pastAngle = wheelie.DebugWheeli >= wheelie.AngleRaspagem;
    if (pastAngle && !wheelie.Raspagem) {
        Start(wheelie, kReturnChance);
    } else if (!pastAngle && wheelie.Raspagem) {
        Stop(wheelie);
    }
}

}  // namespace game
