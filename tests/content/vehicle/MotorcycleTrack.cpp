/*
 * Loads a scene headless, finds the player's vehicle and drives it by injecting key events and
 * stepping the world. Keys take effect only as the world is stepped, so Press and Release alone
 * move nothing. The riding helpers read the player's speed and gear between steps, and need a
 * player to have been found.
 */
#include "MotorcycleTrack.h"

#include "content/scenes/SceneList.h"
#include "game/vehicle/BikeController.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace content_tests {

using engine::KeyCode;

MotorcycleTrack::MotorcycleTrack(bool manualGearbox, const char* vehicle, const char* scene) {
    engine::ApplicationOptions options;
    options.vehicle = vehicle;
    engine::Application::SetCurrentOptions(options);
    // The options and the scene list are in place before the scene is loaded by its name.
    content::RegisterScenes();
    world_.runtime().LoadFirstScene(engine::SceneManager::IndexOf(scene));
    for (game::CarController* candidate :
         engine::Object::FindObjectsOfType<game::CarController>()) {
        if (candidate->IsPlayerVehicle()) {
            player = candidate;
        }
    }
    bike = dynamic_cast<game::BikeController*>(player);
    if (player != nullptr && manualGearbox) {
        player->Gearbox.AutomaticGearBox = false;
    }
    world_.Step(1, kStep);
}

MotorcycleTrack::~MotorcycleTrack() {
    // Release would erase from held_ while this loop walks it, so the events are injected
    // directly.
    for (KeyCode key : held_) {
        engine::Input::System().Inject(engine::KeyEvent{key, false});
    }
    engine::Application::SetCurrentOptions({});
}

void MotorcycleTrack::Press(KeyCode key) {
    engine::Input::System().Inject(engine::KeyEvent{key, true});
    held_.insert(key);
}

void MotorcycleTrack::Release(KeyCode key) {
    engine::Input::System().Inject(engine::KeyEvent{key, false});
    held_.erase(key);
}

void MotorcycleTrack::Seconds(double seconds) {
    world_.StepSeconds(seconds, kStep);
}

void MotorcycleTrack::Tap(KeyCode key) {
    Press(key);
    // One step with the key down and one with it up, so the next tap is a fresh press.
    Seconds(kStep);
    Release(key);
    Seconds(kStep);
}

bool MotorcycleTrack::RideUpTo(float speed) {
    Press(KeyCode::W);
    // Gives up after 1500 steps, 30 s of riding, and then returns false.
    for (int step = 0; step < 1500 && player->CurrentSpeed() < speed; ++step) {
        Seconds(kStep);
    }
    Release(KeyCode::W);
    return player->CurrentSpeed() >= speed;
}

void MotorcycleTrack::ShiftUpTo(int gear) {
    // At most 40 taps of 0.29 s each, about 11.6 s. Nothing is returned, so callers check the gear
    // themselves.
    for (int step = 0; step < 40 && player->CurrentGear() < gear; ++step) {
        Tap(KeyCode::LeftShift);
        Seconds(0.25);
    }
}

}  // namespace content_tests
