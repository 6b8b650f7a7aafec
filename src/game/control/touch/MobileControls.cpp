/*
 * Decides each frame which touch panel shows. Update first looks for the parts still unset, then
 * works out riding and walking, hands the controls their input and mediator, and only then
 * switches the panels and the enter/exit button. The order counts: a panel switched on finds the
 * current input already bound. Clicks on the button come back through EnterOrExit, which asks the
 * mediator again what applies.
 */
#include "game/control/touch/MobileControls.h"

#include "game/character/Intermediary.h"
#include "game/control/CarControllerInput.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/touch/JoystickVehicle.h"
#include "game/control/touch/MobileUI.h"
#include "game/control/touch/MyTouchPad.h"
#include "game/control/touch/SteerWheelUI.h"
#include "game/control/touch/UICanvasControllerInput.h"
#include "game/control/touch/UIVirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

// Called every frame, so it acts only on a change; an unset object is skipped.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* present = object.get(); present && present->activeSelf() != shown) {
        present->SetActive(shown);
    }
}

}  // namespace

void MobileControls::Start() {
    engine::Behaviour::Start();
    if (engine::Button* button = EnterExit.get()) {
        button->onClick.Add([this] { EnterOrExit(); });
    }
    // Nothing shows before the first frame has decided what applies.
    SetShown(VehiclePanel, false);
    SetShown(OnFootPanel, false);
    OfferEnterExit(false);
}

void MobileControls::FindParts() {
    // Searched again each frame while unset, so an input or mediator that turns up later is still
    // found.
    if (!UserInput) {
        UserInput = engine::Object::FindObjectOfType<game::CarControllerInput>(true);
    }
    if (!Intermediary) {
        Intermediary = engine::Object::FindObjectOfType<game::Intermediary>();
    }
}

void MobileControls::BindControls() {
    game::CarControllerInput* input = UserInput.get();
    for (const auto& stick : Sticks) {
        if (game::UIVirtualJoystick* present = stick.get()) {
            present->CarControllerInput = input;
            present->Intermediary = Intermediary;
        }
    }
    if (game::JoystickVehicle* steering = Steering.get()) {
        steering->CarControllerInput = input;
    }
    if (game::MyTouchPad* pad = LookPad.get()) {
        pad->Intermediary = Intermediary;
    }
    if (game::UICanvasControllerInput* panel = OnFoot.get(); panel && Intermediary) {
        panel->Bind(Intermediary->VelmoInputs.get());
    }
    game::MobileUI* panel = Panel.get();
    // Init runs only when the input has changed; the plain assignments above are repeated each
    // frame.
    if (panel == nullptr || panel->UserInput.get() == input) {
        return;
    }
    panel->Intermediary = Intermediary;
    if (panel->SteerWheelUI) {
        panel->SteerWheelUI->UserInput = input;
    }
    panel->Init(input);
}

bool MobileControls::Riding() const {
    const game::CarControllerInput* input = UserInput.get();
    if (input == nullptr || input->Vehicle() == nullptr || !input->isActiveAndEnabled()) {
        return false;
    }
    const game::Intermediary* mediator = Intermediary.get();
    // With no mediator, or one without an Animator, there is no character to ask and a bound
    // vehicle is enough.
    return mediator == nullptr || !mediator->Animator || mediator->Riding();
}

bool MobileControls::Walking() const {
    const game::Intermediary* mediator = Intermediary.get();
    // An Animator is required here, while Riding() does without one, so the two are not true
    // together.
    return mediator != nullptr && mediator->Animator && !mediator->Riding() && mediator->Filho &&
           mediator->Filho->activeInHierarchy();
}

void MobileControls::Update() {
    engine::Behaviour::Update();
    FindParts();
    if (engine::Input::GetKeyDown(kNextSchemeKey)) {
        ControlScheme::Next();
    }
    // Off a phone or at time scale 0 both answers become false, which hides both panels and clears
    // OnScreenPanel. The scheme key above is read regardless.
    const bool playing = engine::Input::IsMobilePlatform() && engine::Time::timeScale() > 0.0f;
    const bool riding = playing && Riding();
    const bool walking = playing && Walking();
    if (game::CarControllerInput* input = UserInput.get()) {
        input->OnScreenPanel = riding;
    }
    BindControls();
    SetShown(VehiclePanel, riding);
    SetShown(OnFootPanel, walking);
    const game::Intermediary* mediator = Intermediary.get();
    // Walking offers getting on, riding offers getting off; without a mediator the button stays
    // hidden.
    OfferEnterExit(mediator != nullptr && ((walking && mediator->ButtonVehicleShown()) ||
                                           (riding && mediator->ExitOffered())));
}

void MobileControls::OfferEnterExit(bool shown) {
    if (engine::Button* button = EnterExit.get()) {
        if (button->gameObject()->activeSelf() != shown) {
            button->gameObject()->SetActive(shown);
        }
    }
}

void MobileControls::EnterOrExit() {
    game::Intermediary* mediator = Intermediary.get();
    if (mediator == nullptr) {
        return;
    }
    // Riding is settled first and returns, so one click cannot get off and straight on again.
    if (mediator->Riding()) {
        if (game::CarControllerInput* input = UserInput.get()) {
            input->TryExitFromCar();
        }
        return;
    }
    if (mediator->ButtonVehicleShown()) {
        mediator->VehicleInteraction();
    }
}

}  // namespace game
