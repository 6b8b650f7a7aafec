/*
 * Builds the ride's interface under one canvas: wheelie gauge, hint bar, telemetry graphs, help,
 * pause menu and controls screen. The builder methods create the visible parts and store
 * references to them in the game components that drive them, so a component has to exist before
 * its part is built. Panels that open on demand are built once and left inactive. Parts made later
 * are drawn over earlier ones, which is why the controls screen comes last.
 */
#include "content/templates/RideHudTemplate.h"

#include "content/templates/UiBuilder.h"

#include "game/feedback/ControlsScreen.h"
#include "game/feedback/ControlsTable.h"
#include "game/feedback/PanelToggle.h"
#include "game/feedback/PauseMenu.h"
#include "game/feedback/RideHud.h"
#include "game/feedback/TelemetryOverlay.h"
#include "game/feedback/TelemetryRecorder.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

const Color kPanelColor{0.05f, 0.06f, 0.08f, 0.72f};
// The help covers the middle of the screen; it reads best nearly opaque.
const Color kHelpColor{0.05f, 0.06f, 0.08f, 0.92f};
const Color kWellColor{0.2f, 0.22f, 0.27f, 0.9f};
const Color kGaugeColor{0.2f, 0.75f, 0.95f, 1.0f};
const Color kCatchColor{0.25f, 0.8f, 0.35f, 0.85f};
const Color kScrapeColor{0.9f, 0.25f, 0.2f, 0.85f};
const Color kDimLabelColor{0.75f, 0.78f, 0.84f, 1.0f};
const Color kButtonLabelColor{0.1f, 0.08f, 0.05f, 1.0f};
const Color kDimmerColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr int kSortingOrder = 10;
// The gauge's bar below the middle of its panel.
constexpr float kGaugeY = -25.0f;
using ride_hud::kMargin;

struct HudBuilder : UiBuilder {
    // Returns the button so that the caller can attach its click action. The face is the target
    // graphic, so the button's state shows on the background and not on the label.
    engine::Button* LabelledButton(const std::string& name, GameObject* parent, Vector2 offset,
                                   const std::string& label) {
        const Vector2 size = ride_hud::kButtonSize;
        engine::Image* face =
            Panel(name, parent, {.offset = offset, .size = size}, ride_hud::kButtonColor);
        Label("Label", face->gameObject(), {.size = size}, label, 40, TextAnchor::MiddleCenter,
              kButtonLabelColor);
        auto* button = face->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = face;
        return button;
    }

    // The wheelie gauge in the lower-left corner; the dashboard opposite shows
    // speed and gear. Its panel is the gauge's own, so in a car nothing is left.
    void Readout(GameObject* root, game::RideHud& hud) {
        // An empty holder that only fixes the place. Everything visible hangs under the "Wheelie"
        // panel, which the HUD can hide as a whole.
        GameObject* corner = Element("Readout", root,
                                     {.anchor = {0, 0},
                                      .pivot = {0, 0},
                                      .offset = ride_hud::kReadoutCorner,
                                      .size = ride_hud::kReadoutSize});
        GameObject* wheelie =
            Panel("Wheelie", corner, {.size = ride_hud::kReadoutSize}, kPanelColor)->gameObject();
        hud.WheelieGauge = wheelie;
        hud.MapText =
            Label("Map", wheelie, {.offset = {-75, 25}, .size = {250, 50}}, "Wheelie 0%", 34);
        // Order matters from here: the well lies at the back, the zones over it and the gauge on
        // top. The gauge is 14 high and the others 22, so 4 units of zone colour stay visible
        // above and below the bar.
        Panel("GaugeWell", wheelie, {.offset = {0, kGaugeY}, .size = {400, 22}}, kWellColor);
        Zone(wheelie, "CatchZone", ride_hud::kCatchZone, kCatchColor);
        Zone(wheelie, "ScrapeZone", ride_hud::kScrapeZone, kScrapeColor);
        auto* gauge = Element("Gauge", wheelie, {.offset = {0, kGaugeY}, .size = {400, 14}})
                          ->AddComponent<engine::Image>();
        gauge->color = kGaugeColor;
        // Filled horizontally, the image shows a share of its 400 units equal to the fill amount.
        // It starts at zero, so the gauge is empty until the HUD sets it.
        gauge->type = engine::ImageType::Filled;
        gauge->fillMethod = engine::FillMethod::Horizontal;
        gauge->SetFillAmount(0.0f);
        gauge->raycastTarget = false;
        hud.MapGauge = gauge;
    }

    // A band under the gauge's bar over the part `range` of Map covers.
    void Zone(GameObject* parent, const char* name, Vector2 range, Color color) {
        // Must match the width of the well and the gauge in Readout, or the bands would mark the
        // wrong part of the bar.
        constexpr float kWidth = 400.0f;
        // Turns a range of 0 to 1 into offsets from the bar's middle. For 0.6 to 0.8, left is 40
        // and width is 80, so the band is centred at 80 and covers 40 to 120.
        const float left = (range.x - 0.5f) * kWidth;
        const float width = (range.y - range.x) * kWidth;
        engine::Image* band = Panel(name, parent,
                                    {.offset = {left + width * 0.5f, kGaugeY}, .size = {width, 22}},
                                    color);
        band->raycastTarget = false;
    }

    void Hint(GameObject* root, game::RideHud& hud) {
        GameObject* back = Panel(ride_hud::kHintBar, root,
                                 {.anchor = {0.5f, 0},
                                  .pivot = {0.5f, 0},
                                  .offset = {0, ride_hud::kHintBottom},
                                  .size = ride_hud::kHintSize},
                                 kPanelColor)
                               ->gameObject();
        // The HUD writes the hint from the controls table when it starts.
        hud.HintText =
            Label("Hint", back, {.size = ride_hud::kHintSize}, "", 28, TextAnchor::MiddleCenter);
        // Half the room taken up at one side, because text centred in what remains moves by half
        // of what was taken: 100 units taken would mean a shift of 50.
        hud.PromptShift =
            (ride_hud::kEnterHintInset + ride_hud::kEnterHintSize.x + ride_hud::kEnterHintGap) * 0.5f;
    }

    GameObject* HelpPanel(GameObject* root, game::RideHud& hud) {
        GameObject* panel =
            Panel("Help", root, {.size = ride_hud::kHelpSize}, kHelpColor)->gameObject();
        Label("Title", panel, {.offset = {0, 400}, .size = {1100, 70}}, "Controls", 52,
              TextAnchor::MiddleCenter);
        // `x` is a column's middle, so its text begins at x minus half the width. The columns
        // cover -680 to -180, -170 to 300 and 310 to 690, leaving 10 units between neighbours.
        const struct {
            game::ControlColumn column;
            float x;
            float width;
            Color color;
        } columns[] = {
            {game::ControlColumn::Action, -430, 500, UiBuilder::kLabelColor},
            {game::ControlColumn::Keyboard, 65, 470, kGaugeColor},
            {game::ControlColumn::Gamepad, 500, 380, kDimLabelColor},
        };
        for (const auto& column : columns) {
            engine::Text* text =
                Label("Column", panel, {.offset = {column.x, -50}, .size = {column.width, 800}},
                      game::ControlsTable::ColumnText(column.column), 28, TextAnchor::UpperLeft,
                      column.color);
            // A wrapped line would push the rows below out of step with the other columns.
            text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
            // The texts are filled from the controls table during the build. The keyboard column
            // is also given to the HUD, which can then replace its text.
            if (column.column == game::ControlColumn::Keyboard) {
                hud.HelpKeysText = text;
            }
        }
        panel->SetActive(false);
        return panel;
    }

    GameObject* GraphsPanel(GameObject* root, game::TelemetryRecorder& recorder) {
        const float width = game::TelemetryOverlay::kGraphWidth;
        const float band = game::TelemetryOverlay::kBandHeight;
        // One band for each graph, so a graph added to the overlay's list makes the panel taller
        // and gets a label without a change here.
        const float height = band * static_cast<float>(game::TelemetryOverlay::Graphs().size());
        GameObject* panel = Element("Telemetry", root,
                                    {.anchor = {1, 1},
                                     .pivot = {1, 1},
                                     .offset = {-kMargin, -kMargin},
                                     .size = {width, height}});
        auto* overlay = panel->AddComponent<game::TelemetryOverlay>();
        // The recorder sits on the HUD's root and not on this panel, so hiding the graphs does not
        // deactivate it.
        overlay->Recorder = &recorder;
        // A single picture stretched over the panel serves all the graphs. The labels are added
        // after it and so lie on top.
        auto* picture = Stretched("Graphs", panel)->AddComponent<engine::RawImage>();
        picture->raycastTarget = false;
        overlay->Picture = picture;
        for (size_t i = 0; i < game::TelemetryOverlay::Graphs().size(); ++i) {
            // Offsets run downwards from the panel's top edge, so they are negative. Label 0 is at
            // -4, and label 2 at two band heights plus 4 below the top.
            const float top = -band * static_cast<float>(i) - 4.0f;
            overlay->Labels.emplace_back(Label(
                "Label", panel,
                {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {8, top}, .size = {width - 16, 36}},
                "", 22, TextAnchor::UpperLeft));
        }
        panel->SetActive(false);
        return panel;
    }

    GameObject* PausePanel(GameObject* root, game::PauseMenu& menu) {
        GameObject* dimmer = Stretched("Pause", root);
        // Unlike the gauge, this image keeps its raycastTarget setting, so clicks beside the box
        // land on the dimmer.
        dimmer->AddComponent<engine::Image>()->color = kDimmerColor;
        GameObject* box = Panel("Box", dimmer, {.size = {640, 600}}, kPanelColor)->gameObject();
        Label("Title", box, {.offset = {0, 215}, .size = {560, 100}}, "Paused", 80,
              TextAnchor::MiddleCenter);
        // The click actions outlive this call, so they capture a Ref and test it before use
        // instead of holding a bare pointer to the menu.
        engine::Ref<game::PauseMenu> owner = &menu;
        LabelledButton("Controls", box, ride_hud::kControlsOffset, "Controls")
            ->onClick.Add([owner] {
                // Controls is looked up at the click, not captured, because BuildRideHud sets it
                // only after this panel has been built.
                if (owner && owner->Controls) {
                    owner->Controls->Open();
                }
            });
        LabelledButton("Resume", box, ride_hud::kResumeOffset, "Resume")->onClick.Add([owner] {
            if (owner) {
                owner->Resume();
            }
        });
        LabelledButton("Quit", box, ride_hud::kQuitOffset, "Quit")->onClick.Add([owner] {
            if (owner) {
                owner->Quit();
            }
        });
        dimmer->SetActive(false);
        return dimmer;
    }

    // The controls screen over everything, its three columns side by side like the help's.
    GameObject* ControlsPanel(GameObject* root, game::ControlsScreen& screen) {
        GameObject* dimmer = Stretched("Controls", root);
        dimmer->AddComponent<engine::Image>()->color = kDimmerColor;
        GameObject* panel = Panel("Box", dimmer, {.size = {1500, 1000}}, kHelpColor)->gameObject();
        Label("Title", panel, {.offset = {0, 455}, .size = {1400, 70}}, "Controls", 56,
              TextAnchor::MiddleCenter);
        // Each row holds a reference to one of the screen's text fields, tying a column's layout
        // to the field it fills.
        const struct {
            const char* name;
            engine::Ref<engine::Text>& text;
            float x;
            float width;
            Color color;
        } columns[] = {
            {"Actions", screen.ActionsText, -420, 620, UiBuilder::kLabelColor},
            {"Keyboard", screen.KeyboardText, 190, 420, kGaugeColor},
            {"Gamepad", screen.GamepadText, 560, 300, kDimLabelColor},
        };
        for (const auto& column : columns) {
            engine::Text* text =
                Label(column.name, panel, {.offset = {column.x, -10}, .size = {column.width, 860}},
                      "", 24, TextAnchor::UpperLeft, column.color);
            text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
            // Writes through the reference into the screen's own field; the row being const does
            // not prevent that.
            column.text = text;
        }
        // The columns reach down to -440 (-10 minus half of 860), which is just where this line's
        // top edge lies, so long columns and the message do not overlap.
        screen.MessageText = Label("Message", panel, {.offset = {0, -465}, .size = {1440, 50}}, "",
                                   28, TextAnchor::MiddleCenter);
        dimmer->SetActive(false);
        return dimmer;
    }

    // The toggle goes on the root because a component on the inactive panel would not be updated
    // and so could not open it again.
    void Toggle(GameObject* root, engine::KeyCode key, GameObject* panel) {
        auto* toggle = root->AddComponent<game::PanelToggle>();
        toggle->Key = key;
        toggle->Panel = panel;
    }
};

GameObject* BuildRideHud() {
    // Buttons need an event system to receive clicks, and the scene may already have one. A new
    // one becomes an object of its own, outside the HUD's tree.
    if (engine::Object::FindObjectOfType<engine::EventSystem>() == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // The root gets a RectTransform from the start, since the anchors of the parts below it refer
    // to a rectangle.
    GameObject* root = GameObject::Create("RideHud", std::make_unique<engine::RectTransform>());
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<engine::CanvasScaler>();
    HudBuilder builder;
    auto* hud = root->AddComponent<game::RideHud>();
    builder.Readout(root, *hud);
    builder.Hint(root, *hud);
    auto* recorder = root->AddComponent<game::TelemetryRecorder>();
    // The panel is built as an argument, so it exists before its toggle is added. Telemetry
    // precedes help, so an open help panel covers the graphs where they overlap.
    builder.Toggle(root, game::ControlsTable::kTelemetryKey, builder.GraphsPanel(root, *recorder));
    builder.Toggle(root, game::ControlsTable::kHelpKey, builder.HelpPanel(root, *hud));
    // The menu comes before its panel because the panel's buttons refer to it. The link to the
    // controls screen is made further down, once that screen exists.
    auto* menu = root->AddComponent<game::PauseMenu>();
    menu->Panel = builder.PausePanel(root, *menu);
    auto* controls = root->AddComponent<game::ControlsScreen>();
    controls->Panel = builder.ControlsPanel(root, *controls);
    menu->Controls = controls;
    // This listener is what makes Quit end the application.
    menu->OnQuit.Add([] { engine::Application::Quit(); });
    return root;
}

}  // namespace

const engine::Template& RideHudTemplate() {
    // Keeps the build function, not a built HUD, so the search for an event system is repeated for
    // each HUD made.
    static const engine::Template source("ride-hud", BuildRideHud);
    return source;
}

}  // namespace content
