#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace game {

class Intermediary;

// The desktop keys of the rider's buttons. Riding a motorcycle: horn and rev
// cut (held), helmet, glasses, visor, standing on the pegs, three manoeuvres
// and the suspension sway; on foot: the helmet, the glasses and two reactions.
class RiderKeys : public engine::Behaviour {
public:
    // How much one press of a sway key changes the setting.
    static constexpr float kSwayStep = 0.1f;

    engine::KeyCode HornKey = engine::KeyCode::G;
    engine::KeyCode RevCutKey = engine::KeyCode::B;
    engine::KeyCode HelmetKey = engine::KeyCode::Y;
    engine::KeyCode GlassesKey = engine::KeyCode::O;
    engine::KeyCode VisorKey = engine::KeyCode::V;
    engine::KeyCode StandUpKey = engine::KeyCode::U;
    engine::KeyCode MoreSwayKey = engine::KeyCode::P;
    engine::KeyCode LessSwayKey = engine::KeyCode::M;
    // Riding: manoeuvres 2, 3 and 10 (the front held high); on foot: reactions 1 and 2.
    engine::KeyCode FirstKey = engine::KeyCode::Alpha1;
    engine::KeyCode SecondKey = engine::KeyCode::Alpha2;
    engine::KeyCode ThirdKey = engine::KeyCode::Alpha3;

    engine::Ref<game::Intermediary> Intermediary;

    void Start() override;
    void Update() override;

private:
    void ReadRidingKeys(game::Intermediary& mediator);
    void ReadOnFootKeys(game::Intermediary& mediator);
};

}  // namespace game
