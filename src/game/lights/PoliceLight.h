#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

namespace game {

// The two flashing lights of a police vehicle: while `OnPlay`, each light
// flips on or off every `interval` seconds. The siren is the police driver's
// to play and stop.
class PoliceLight : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light1;
    engine::Ref<engine::Light> light2;
    // Seconds between flips; 0 or less flips every frame.
    float interval = 0.5f;
    engine::Ref<engine::AudioSource> Play;
    bool OnPlay = false;
    float timer = 0.0f;

    void Start() override;
    void Update() override;

private:
    static void Flip(engine::Light* light);
};

}  // namespace game
