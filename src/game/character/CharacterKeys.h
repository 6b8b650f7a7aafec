#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace game {

class Crouch;
class ThirdPersonCamera;
class ThirdPersonController;

// The walking character's desktop keys for what the phone has buttons for:
// crouch, roll, walk or run and the view key (the vehicle views' own).
// Riding, the vehicle's keys are read instead.
class CharacterKeys : public engine::Behaviour {
public:
    engine::KeyCode CrouchKey = engine::KeyCode::LeftControl;
    engine::KeyCode RollKey = engine::KeyCode::Q;
    engine::KeyCode RunKey = engine::KeyCode::R;
    std::string ChangeViewButtonName = "ChangeView";

    engine::Ref<game::ThirdPersonController> Locomotion;
    engine::Ref<game::Crouch> Crouch;
    engine::Ref<game::ThirdPersonCamera> Camera;

    void Update() override;
};

}  // namespace game
