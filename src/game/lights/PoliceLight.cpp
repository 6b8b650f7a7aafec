/*
 * Counts a timer down by frame time while playing and, at zero, flips both lights in the same
 * frame, so lights that start in opposite states keep alternating.
 */
#include "game/lights/PoliceLight.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"

namespace game {

void PoliceLight::Start() {
    engine::Behaviour::Start();
    timer = interval;
}

void PoliceLight::Update() {
    if (!OnPlay) {
        return;
    }
    timer -= engine::Time::deltaTime();
    if (timer <= 0.0f) {
        Flip(light1.get());
        Flip(light2.get());
        timer = interval;
    }
}

void PoliceLight::Flip(engine::Light* light) {
    if (light) {
        light->SetEnabled(!light->enabled());
    }
}

}  // namespace game
