/*
 * Builds the touch controls as one canvas with two hidden panels, one for driving and one for
 * walking, and adapts the ride's HUD to them. Each panel's builder creates the widgets and stores
 * them in the component that runs the panel; BuildMobileControls then collects both panels, their
 * sticks and the shared enter/exit button in MobileControls. On-foot widgets pass their input on
 * through events, while the vehicle's are handed over as references. MakeRoomForTouchControls is a
 * separate step on an existing HUD and acts only on mobile.
 */
#include "content/templates/MobileControlsTemplate.h"

#include "content/templates/UiBuilder.h"
#include "game/character/Crouch.h"
#include "game/character/Intermediary.h"
#include "game/control/touch/ButtonCustom.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/touch/JoystickVehicle.h"
#include "game/control/touch/MobileControls.h"
#include "game/control/touch/MobileUI.h"
#include "game/control/touch/MyTouchPad.h"
#include "game/control/touch/RectTransformClickHandler.h"
#include "game/control/touch/SprintJump.h"
#include "game/control/touch/SteerWheelUI.h"
#include "game/control/touch/UICanvasControllerInput.h"
#include "game/control/touch/UIVirtualJoystick.h"
#include "game/shell/CanvasScalerAdjuster.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

constexpr int kSortingOrder = 20;
const Color kButtonColor{0.08f, 0.1f, 0.13f, 0.55f};
const Color kPedalColor{0.18f, 0.62f, 0.3f, 0.72f};
const Color kBrakeColor{0.78f, 0.2f, 0.18f, 0.72f};
const Color kWheelieColor{0.2f, 0.6f, 0.92f, 0.72f};
// Barely visible: the zone marks where the thumb may land without covering the view.
const Color kZoneColor{1.0f, 1.0f, 1.0f, 0.035f};
const Color kStickBaseColor{0.08f, 0.1f, 0.13f, 0.5f};
const Color kKnobColor{0.95f, 0.95f, 0.95f, 0.85f};
// Fully transparent, for an area that has to receive touches but show nothing.
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr int kLabelSize = 40;
constexpr int kArrowSize = 96;

// Thumb areas: anchored at the lower corners, in reference units.
constexpr Vector2 kLeftCorner{0.0f, 0.0f};
constexpr Vector2 kRightCorner{1.0f, 0.0f};
const Vector2 kStickZoneSize{820.0f, 640.0f};
// The stick's resting centre within the zone. With a base of 300 it covers 180 to 480 across and
// 130 to 430 up, well inside the 820 by 640 zone.
const Vector2 kStickHome{330.0f, 280.0f};
constexpr float kStickBase = 300.0f;
constexpr float kKnob = 130.0f;
// At full travel the knob's edge lies 100 + 65 = 165 from the centre, 15 beyond the rim of the
// base.
constexpr float kStickTravel = 100.0f;

// Adds the touch widgets to the general UI builder. The two sprites are created once per builder
// and shared by the widgets that use them.
struct TouchBuilder : UiBuilder {
    std::shared_ptr<engine::Sprite> circle = engine::ShapeSprites::Circle(256);
    std::shared_ptr<engine::Sprite> ring = engine::ShapeSprites::Ring(256, 26);

    // The common look of Hold and Click: a coloured panel with a centred label of the same size.
    // The position is measured from the given corner, so controls on the right have a negative x.
    engine::Image* Face(const std::string& name, GameObject* parent, Vector2 corner, Vector2 centre,
                        Vector2 size, Color color, const std::string& label,
                        int labelSize = kLabelSize) const {
        engine::Image* face =
            Panel(name, parent, {.anchor = corner, .offset = centre, .size = size}, color);
        Label("Label", face->gameObject(), {.size = size}, label, labelSize,
              TextAnchor::MiddleCenter);
        return face;
    }

    // A button for controls that matter while pressed, such as pedals, or at the moment of
    // pressing; Click is the one for a completed tap.
    game::ButtonCustom* Hold(const std::string& name, GameObject* parent, Vector2 corner,
                             Vector2 centre, Vector2 size, Color color, const std::string& label,
                             int labelSize = kLabelSize) const {
        engine::Image* face = Face(name, parent, corner, centre, size, color, label, labelSize);
        auto* button = face->gameObject()->AddComponent<game::ButtonCustom>();
        button->targetGraphic = face;
        return button;
    }

    engine::Button* Click(const std::string& name, GameObject* parent, Vector2 corner,
                          Vector2 centre, Vector2 size, const std::string& label) const {
        engine::Image* face = Face(name, parent, corner, centre, size, kButtonColor, label);
        auto* button = face->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = face;
        return button;
    }

    // A round knob that shows a stick's value; pointers go through it.
    GameObject* Knob(GameObject* parent) const {
        engine::Image* knob = Panel("Knob", parent, {.size = {kKnob, kKnob}}, kKnobColor, circle);
        knob->raycastTarget = false;
        return knob->gameObject();
    }

    // A floating stick: the zone in the lower-left corner takes the thumb and
    // the stick appears under it.
    game::UIVirtualJoystick* FloatingStick(const std::string& name, GameObject* parent) const {
        // Anchor and pivot are both the corner, so the zone extends up and to the right from it.
        engine::Image* zone = Panel(
            name, parent, {.anchor = kLeftCorner, .pivot = kLeftCorner, .size = kStickZoneSize},
            kZoneColor);
        engine::Image* base =
            Panel("Stick", zone->gameObject(),
                  {.anchor = kLeftCorner, .offset = kStickHome, .size = {kStickBase, kStickBase}},
                  kStickBaseColor, circle);
        // The base must let pointers through to the zone behind it, since the zone holds the
        // handler that takes the touch.
        base->raycastTarget = false;
        base->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.6f;
        GameObject* knob = Knob(base->gameObject());
        // The stick component sits on the base, not on the zone. Code that needs the whole control
        // has to go to the parent.
        auto* stick = base->gameObject()->AddComponent<game::UIVirtualJoystick>();
        stick->containerRect = dynamic_cast<engine::RectTransform*>(&base->transform());
        stick->handleRect = dynamic_cast<engine::RectTransform*>(&knob->transform());
        stick->joystickRange = kStickTravel;
        // Ties the parts together: the zone is the area that can be touched, the base is the
        // rectangle to place, and the stick gets the input.
        auto* handler = zone->gameObject()->AddComponent<game::RectTransformClickHandler>();
        handler->targetRect = stick->containerRect;
        handler->clickableRect = dynamic_cast<engine::RectTransform*>(&zone->transform());
        handler->UIVirtualJoystick = stick;
        return stick;
    }

    // An element placed like the brake button, that the brake group moves into.
    engine::Transform* Place(const std::string& name, GameObject* parent, Vector2 corner,
                             Vector2 centre, Vector2 size) const {
        return &Element(name, parent, {.anchor = corner, .offset = centre, .size = size})
                    ->transform();
    }
};

// Returns its argument so that an object can be created and hidden in one expression.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// Builds the alternative ways to steer, all around the lower-left corner and overlapping one
// another. Each is stored in the MobileUI as an object of its own that can be switched separately;
// nothing here chooses between them.
void BuildSteering(const TouchBuilder& ui, GameObject* panel, game::MobileUI& mobile) {
    GameObject* leftRight = ui.Element("LeftRight", panel, {.size = {0, 0}});
    // The group is stretched over the panel so that its children's corner anchors mean the panel's
    // corner. Left at zero size, it would gather them around its own point.
    dynamic_cast<engine::RectTransform&>(leftRight->transform()).Stretch();
    mobile.LeftRight = leftRight;
    // The buttons cover 50 to 290 and 330 to 570 across, which leaves 40 between them for the
    // thumb to cross.
    mobile.LeftSteerBtn = ui.Hold("Left", leftRight, kLeftCorner, {170, 230}, {240, 240},
                                  kButtonColor, "<", kArrowSize);
    mobile.RightSteerBtn = ui.Hold("Right", leftRight, kLeftCorner, {450, 230}, {240, 240},
                                   kButtonColor, ">", kArrowSize);

    engine::Image* area = ui.Panel(
        "JoystickVehicle", panel, {.anchor = kLeftCorner, .offset = {330, 230}, .size = {540, 200}},
        kStickBaseColor);
    mobile.JoystickVehicle = area->gameObject();
    auto* joystick = area->gameObject()->AddComponent<game::JoystickVehicle>();
    joystick->containerRect = dynamic_cast<engine::RectTransform*>(&area->transform());
    joystick->handleRect =
        dynamic_cast<engine::RectTransform*>(&ui.Knob(area->gameObject())->transform());
    // Twice a normal stick's travel, as the area is wide: 200 plus the knob's half of 65 is 265,
    // just within the area's half-width of 270.
    joystick->joystickRange = kStickTravel * 2.0f;

    game::UIVirtualJoystick* analog = ui.FloatingStick("Analog", panel);
    // The stick's parent is the touch zone; storing that one switches the stick and its touch area
    // together.
    mobile.Analog = analog->transform().parent()->gameObject();

    engine::Image* wheel = ui.Panel(
        "SteeringWheel", panel, {.anchor = kLeftCorner, .offset = {330, 300}, .size = {420, 420}},
        kKnobColor, ui.ring);
    // The spoke and the top mark are decoration. They ignore pointers so that a grab on them still
    // reaches the wheel.
    ui.Panel("Spoke", wheel->gameObject(), {.size = {380, 34}}, kKnobColor)->raycastTarget = false;
    ui.Panel("Top", wheel->gameObject(), {.offset = {0, 180}, .size = {34, 60}}, kBrakeColor)
        ->raycastTarget = false;
    mobile.SteeringWheel = wheel->gameObject();
    mobile.SteerWheelUI = wheel->gameObject()->AddComponent<game::SteerWheelUI>();
}

// Builds the pedals, gears and lights, mostly measured from the lower-right corner. Several
// buttons sit in a group object so that the group can be shown, hidden or moved while the button
// keeps its place inside.
void BuildPedals(const TouchBuilder& ui, GameObject* panel, game::MobileUI& mobile) {
    mobile.AccelerationBtn =
        ui.Hold("Throttle", panel, kRightCorner, {-180, 260}, {250, 360}, kPedalColor, "GAS");
    const Vector2 brakeSize{230, 230};
    // Two places of equal size, one in each lower corner. The brake starts in the right one, and
    // because it is centred in its parent it fits the other without new offsets.
    mobile.ParentBraker0 = ui.Place("BrakePlace0", panel, kRightCorner, {-470, 190}, brakeSize);
    mobile.ParentBraker1 = ui.Place("BrakePlace1", panel, kLeftCorner, {250, 230}, brakeSize);
    GameObject* brake =
        ui.Element("Brake", mobile.ParentBraker0->gameObject(), {.size = brakeSize});
    mobile.Brake = brake;
    // Anchored to the middle of the brake group with no offset, so it follows wherever the group
    // is moved.
    mobile.BrakeReverseBtn =
        ui.Hold("BrakeReverse", brake, {0.5f, 0.5f}, {0, 0}, brakeSize, kBrakeColor, "BRAKE");
    GameObject* handBrake =
        ui.Element("HandBrakeGroup", panel,
                   {.anchor = kRightCorner, .offset = {-470, 400}, .size = {210, 130}});
    mobile.HandBrakeBtn =
        ui.Hold("HandBrake", handBrake, {0.5f, 0.5f}, {0, 0}, {210, 130}, kButtonColor, "H-BRAKE");
    GameObject* wheelie = ui.Element(
        "Wheelie", panel, {.anchor = kRightCorner, .offset = {-180, 570}, .size = {240, 170}});
    mobile.Wheelie = wheelie;
    mobile.Wheeli =
        ui.Hold("Wheeli", wheelie, {0.5f, 0.5f}, {0, 0}, {240, 170}, kWheelieColor, "WHEELIE");
    // Hidden at first, and stretched for the same reason as the steering group: the gear buttons
    // inside are anchored to the panel's corner.
    GameObject* manual = Hidden(ui.Element("Manual", panel, {.size = {0, 0}}));
    dynamic_cast<engine::RectTransform&>(manual->transform()).Stretch();
    mobile.Manual = manual;
    // A child of the panel, not of the manual group, so the lights stay available while the gear
    // buttons are hidden.
    mobile.SwitchLightsBtn =
        ui.Click("Lights", panel, kRightCorner, {-480, 845}, {180, 100}, "LIGHTS");
    // The gear buttons are 140 apart and 120 high, which leaves a gap of 20.
    mobile.NextGear =
        ui.Hold("NextGear", manual, kRightCorner, {-470, 720}, {180, 120}, kButtonColor, "+");
    mobile.PrevGear =
        ui.Hold("PrevGear", manual, kRightCorner, {-470, 580}, {180, 120}, kButtonColor, "-");
}

// The MobileUI is added first because both builders write their widgets into it.
GameObject* BuildVehiclePanel(const TouchBuilder& ui, GameObject* root) {
    GameObject* panel = Hidden(ui.Stretched("VehiclePanel", root));
    auto* mobile = panel->AddComponent<game::MobileUI>();
    BuildSteering(ui, panel, *mobile);
    BuildPedals(ui, panel, *mobile);
    return panel;
}

// Returns the panel and, through forward, the component that receives its input. The caller's
// pointer is set before any widget is wired to it.
GameObject* BuildOnFootPanel(const TouchBuilder& ui, GameObject* root,
                             game::UICanvasControllerInput*& forward) {
    GameObject* panel = Hidden(ui.Stretched("OnFootPanel", root));
    forward = panel->AddComponent<game::UICanvasControllerInput>();
    // Weak: the controls may outlive the panel while the scene is torn down.
    const engine::Ref<game::UICanvasControllerInput> input(forward);
    // The look pad comes first so that the buttons made after it lie on top and take their own
    // touches; made last, it would cover them.
    engine::Image* look =
        ui.Panel("LookPad", panel,
                 {.anchor = kRightCorner, .pivot = kRightCorner, .size = {820, 860}}, kClear);
    auto* pad = look->gameObject()->AddComponent<game::MyTouchPad>();
    pad->joystickOutputEvent.Add([input](Vector2 value) {
        if (input) {
            input->VirtualLookInput(value);
        }
    });
    game::UIVirtualJoystick* move = ui.FloatingStick("Move", panel);
    move->joystickOutputEvent.Add([input](Vector2 value) {
        if (input) {
            input->VirtualMoveInput(value);
        }
    });
    game::ButtonCustom* jump =
        ui.Hold("Jump", panel, kRightCorner, {-180, 230}, {240, 240}, kWheelieColor, "JUMP");
    // Reacts to the press itself, so the jump does not wait for the finger to lift.
    jump->OnPointerDownAction.Add([input] {
        if (input) {
            input->VirtualJumpInput(true);
        }
    });
    engine::Button* sprintButton =
        ui.Click("Sprint", panel, kRightCorner, {-460, 180}, {210, 210}, "RUN");
    auto* sprint = sprintButton->gameObject()->AddComponent<game::SprintJump>();
    sprint->Panel = input;
    // Holds a testable reference, so a tap does nothing once the sprint component is gone.
    sprintButton->onClick.Add([sprint = engine::Ref<game::SprintJump>(sprint)] {
        if (sprint) {
            sprint->Toggle();
        }
    });
    // Linked only now because the stick is built before the sprint button exists.
    move->SprintJump = sprint;
    engine::Button* crouch =
        ui.Click("Crouch", panel, kRightCorner, {-180, 480}, {230, 150}, "CROUCH");
    // The mediator is looked up on each tap instead of being stored, so the button works with
    // whichever one the scene has then. Without one, or without its Crouch, the tap does nothing.
    crouch->onClick.Add([] {
        if (auto* mediator = engine::Object::FindObjectOfType<game::Intermediary>();
            mediator && mediator->Crouch) {
            mediator->Crouch->Crouc();
        }
    });
    // These names must match the ones given to the widgets above; a name that is not found is left
    // out of the list without a message. "Move" is the stick's whole zone, not the visible base.
    for (const char* control : {"Move", "LookPad", "Jump", "Sprint", "Crouch"}) {
        if (engine::Transform* found = panel->transform().Find(control)) {
            input->RectTransform.emplace_back(dynamic_cast<engine::RectTransform*>(found));
        }
    }
    return panel;
}

GameObject* BuildMobileControls() {
    // Interface input needs an event system. One is created only if the scene has none, and it
    // stands as an object of its own outside the controls.
    if (engine::Object::FindObjectOfType<engine::EventSystem>() == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // The root gets a RectTransform from the start, so the panels below it can be laid out against
    // it.
    GameObject* root =
        GameObject::Create(mobile_controls::kRoot, std::make_unique<engine::RectTransform>());
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    root->AddComponent<game::CanvasScalerAdjuster>()->canvasScaler = scaler;
    TouchBuilder ui;
    auto* controls = root->AddComponent<game::MobileControls>();
    GameObject* vehicle = BuildVehiclePanel(ui, root);
    // Stays null until BuildOnFootPanel fills it in, so that call must come before the pointer is
    // stored.
    game::UICanvasControllerInput* forward = nullptr;
    GameObject* onFoot = BuildOnFootPanel(ui, root, forward);
    controls->VehiclePanel = vehicle;
    controls->OnFootPanel = onFoot;
    controls->OnFoot = forward;
    // Placed under the root and not in either panel, so it stays on screen whichever panel is
    // shown.
    controls->EnterExit =
        ui.Click("EnterExit", root, kRightCorner, {-180, 790}, {260, 120}, "GET ON/OFF");
    controls->Panel = vehicle->GetComponent<game::MobileUI>();
    // Both panels are hidden at this point, so the searches ask for inactive objects as well.
    controls->Steering = vehicle->GetComponentInChildren<game::JoystickVehicle>(true);
    controls->LookPad = onFoot->GetComponentInChildren<game::MyTouchPad>(true);
    // Gathers the floating sticks of both panels into one list: Analog for driving and Move for
    // walking.
    for (GameObject* panel : {vehicle, onFoot}) {
        for (auto* stick : panel->GetComponentsInChildren<game::UIVirtualJoystick>(true)) {
            controls->Sticks.emplace_back(stick);
        }
    }
    // A scheme given in the options is applied; without one, the current scheme is left alone.
    if (const auto& scheme = engine::Application::CurrentOptions().controlScheme) {
        game::ControlScheme::Set(*scheme);
    }
    return root;
}

// Moves an element to the top edge on the side given by corner.x, keeping its size; corner.y is
// not used. For x = 0 it is pinned to the top left with an offset of (30, -30), for x = 1 to the
// top right with (-30, -30). An element that is null or has no RectTransform is ignored.
void MoveToTop(engine::Transform* element, Vector2 corner) {
    auto* area = dynamic_cast<engine::RectTransform*>(element);
    if (area == nullptr) {
        return;
    }
    constexpr float kMargin = 30.0f;
    const Vector2 anchor{corner.x, 1.0f};
    const Vector2 inward{corner.x < 0.5f ? kMargin : -kMargin, -kMargin};
    area->SetPlacement(anchor, anchor, anchor, inward, area->sizeDelta());
}

}  // namespace

// Created on the first call and shared by later ones.
const engine::Template& MobileControlsTemplate() {
    static const engine::Template source("mobile-controls", BuildMobileControls);
    return source;
}

// Changes an already built HUD in place, and returns at once when the application does not run as
// mobile.
void MakeRoomForTouchControls(GameObject& hudRoot) {
    if (!engine::Application::CurrentOptions().mobile) {
        return;
    }
    engine::Transform& root = hudRoot.transform();
    // The lower corners now belong to the thumbs, so the readout goes to the top left and the
    // dashboard to the top right.
    MoveToTop(root.Find("Readout"), {0.0f, 1.0f});
    MoveToTop(root.Find("Dashboard"), {1.0f, 1.0f});
    for (const char* keyboardHint : {"HintBar", "EnterKeyHint"}) {
        if (engine::Transform* hint = root.Find(keyboardHint)) {
            // The mediator still switches the get-on hint; on a phone it stays unseen.
            auto* group = hint->gameObject()->AddComponent<engine::CanvasGroup>();
            group->alpha = 0.0f;
            // An invisible hint could still catch touches, so the group is told not to block them.
            group->blocksRaycasts = false;
        }
    }
}

}  // namespace content
