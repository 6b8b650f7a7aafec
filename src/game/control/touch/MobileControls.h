#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CarControllerInput;
class Intermediary;
class JoystickVehicle;
class MobileUI;
class MyTouchPad;
class UICanvasControllerInput;
class UIVirtualJoystick;

// Shows the phone's touch panels only when they apply: the vehicle panel
// while the player rides a bound vehicle, the on-foot panel while the
// character walks, neither off a phone or while the game is paused (a hidden
// control lets go of what it held). It binds the on-foot panel to the
// character, offers the get-on / get-off button while either would act, and
// lets a key cycle the steering scheme until the pause menu offers it.
class MobileControls : public engine::Behaviour {
public:
    static constexpr engine::KeyCode kNextSchemeKey = engine::KeyCode::F6;

    engine::Ref<engine::GameObject> VehiclePanel;
    engine::Ref<engine::GameObject> OnFootPanel;
    engine::Ref<game::UICanvasControllerInput> OnFoot;
    engine::Ref<engine::Button> EnterExit;
    engine::Ref<game::CarControllerInput> UserInput;
    engine::Ref<game::Intermediary> Intermediary;
    // The controls handed the player's input and the mediator as they appear.
    engine::Ref<game::MobileUI> Panel;
    engine::Ref<game::JoystickVehicle> Steering;
    engine::Ref<game::MyTouchPad> LookPad;
    std::vector<engine::Ref<game::UIVirtualJoystick>> Sticks;

    void Start() override;
    void Update() override;

    bool Riding() const;
    bool Walking() const;

private:
    void FindParts();
    void BindControls();
    void EnterOrExit();
    void OfferEnterExit(bool shown);
};

}  // namespace game
