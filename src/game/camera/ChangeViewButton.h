#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

// The change-view key and gamepad button ("ChangeView" of the input map,
// C and the right-stick press): raises OnChangeViewAction once per press.
class ChangeViewButton : public engine::Behaviour {
public:
    std::string ChangeViewButtonName = "ChangeView";
    engine::Event<> OnChangeViewAction;

    void Update() override;
};

}  // namespace game
