#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class ReverbZone;
}  // namespace engine

namespace game {

// A trigger at a tunnel mouth: the player passing it switches the tunnel's
// reverb on (the trigger object named "On") or off (any other name). One
// stands at each end of a tunnel.
class TunnelReverbZone : public engine::Behaviour {
public:
    static constexpr const char* kOnName = "On";
    // The player character's layer.
    static constexpr int kPlayerLayer = 6;

    engine::Ref<engine::ReverbZone> AudioReverbZone;

    // Whether `other` is the player: the player's vehicle or the player character.
    static bool IsPlayer(const engine::Collider& other);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
