/*
 * Adds the driving readouts to an existing ride HUD: a corner panel with speed, gear and
 * tachometer, and a separate key hint for getting on and off. Build creates the widgets and stores
 * the changing ones in a CarStateUI on the panel itself. The hint goes elsewhere in the HUD and is
 * handed to RideHud, so hiding the panel does not hide it.
 */
#include "content/templates/DashboardPanel.h"

#include "content/templates/RideHudTemplate.h"
#include "content/templates/UiBuilder.h"
#include "game/feedback/CarStateUI.h"
#include "game/feedback/RideHud.h"

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color kPanelColor{0.05f, 0.06f, 0.08f, 0.72f};
const Color kWellColor{0.2f, 0.22f, 0.27f, 0.9f};
const Color kTachometerColor{0.95f, 0.55f, 0.15f, 1.0f};
const Color kKeyLabelColor{0.1f, 0.08f, 0.05f, 1.0f};

// The bar is two layers of equal place and size: the dark well first, then the coloured image over
// it. The image is of the filled type, so its fill amount sets how much of the well is covered; it
// starts at 0, with only the well showing.
void AddTachometer(const UiBuilder& ui, GameObject* panel, game::CarStateUI& dashboard) {
    const engine::Vector2 bar{320.0f, 20.0f};
    ui.Panel("TachometerWell", panel, {.offset = {0, -45}, .size = bar}, kWellColor);
    auto* fill = ui.Element("Tachometer", panel, {.offset = {0, -45}, .size = bar})
                     ->AddComponent<engine::Image>();
    fill->color = kTachometerColor;
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    // The bar is display only and should not catch the pointer.
    fill->raycastTarget = false;
    dashboard.Tachometer = fill;
}

// A key-coloured chip at the hint bar's left end, where the controls line is
// read, clear of the rider in the middle of the screen.
void AddEnterKeyHint(const UiBuilder& ui, GameObject& hudRoot) {
    engine::Transform* bar = hudRoot.transform().Find(ride_hud::kHintBar);
    // Without a hint bar the chip falls back to the HUD's root, where the same anchor puts it at
    // the left edge, half way up.
    GameObject* parent = bar != nullptr ? bar->gameObject() : &hudRoot;
    GameObject* hint = ui.Panel(DashboardPanel::kEnterKeyHint, parent,
                                {.anchor = {0, 0.5f},
                                 .pivot = {0, 0.5f},
                                 .offset = {ride_hud::kEnterHintInset, 0},
                                 .size = ride_hud::kEnterHintSize},
                                ride_hud::kButtonColor)
                           ->gameObject();
    ui.Label("Label", hint, {.size = ride_hud::kEnterHintSize}, "F  get on / get off", 26,
             TextAnchor::MiddleCenter, kKeyLabelColor);
    // Starts hidden. RideHud, if the root has one, receives the pointer and with it the means to
    // show the chip.
    hint->SetActive(false);
    if (auto* hud = hudRoot.GetComponent<game::RideHud>()) {
        hud->EnterKeyHint = hint;
    }
}

}  // namespace

game::CarStateUI* DashboardPanel::Build(GameObject& hudRoot) {
    UiBuilder ui;
    // Anchor and pivot are both the bottom-right corner, so the x offset is negative to bring the
    // panel in from the edge by the margin.
    GameObject* panel = ui.Panel("Dashboard", &hudRoot,
                                 {.anchor = {1, 0},
                                  .pivot = {1, 0},
                                  .offset = {-ride_hud::kMargin, ride_hud::kReadoutCorner.y},
                                  .size = DashboardPanel::kSize},
                                 kPanelColor)
                            ->gameObject();
    // The dashboard switches its own object off while the player drives
    // nothing, and the panel with it.
    auto* dashboard = panel->AddComponent<game::CarStateUI>();
    // Speed and gear are kept in the dashboard because their text changes; the unit label is
    // fixed, so no pointer to it is stored.
    dashboard->CurrentSpeedText =
        ui.Label("Speed", panel, {.offset = {-75, 20}, .size = {190, 80}}, "0", 64,
                 TextAnchor::MiddleRight);
    ui.Label("Unit", panel, {.offset = {66, 12}, .size = {76, 40}}, "km/h", 26);
    dashboard->GearText = ui.Label("Gear", panel, {.offset = {140, 22}, .size = {72, 70}}, "(N)",
                                   44, TextAnchor::MiddleCenter, kTachometerColor);
    AddTachometer(ui, panel, *dashboard);
    AddEnterKeyHint(ui, hudRoot);
    return dashboard;
}

}  // namespace content
