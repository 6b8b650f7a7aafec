/*
 * Adds the player's panels to an existing ride interface and binds the garage door to the player's
 * mediator. The settings panel hangs under the interface's pause panel; its buttons and sliders
 * call a GameMenu component on the same panel, which in turn is handed the texts and sliders it
 * works with. Visible wording is registered by key with a Translator on each panel, so labels are
 * created empty. The tutorial is built before the settings, because the settings step moves the
 * pause panel to the end of the interface's children.
 */
#include "content/scenes/CityGameSetup.h"

#include "content/templates/ShellScreen.h"
#include "content/templates/UiBuilder.h"
#include "game/character/Intermediary.h"
#include "game/shell/Cenas.h"
#include "game/shell/GameMenu.h"
#include "game/shell/Translator.h"
#include "game/shell/Tutorial.h"
#include "game/workshop/PortaoGaragemDuplo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color kPanelColor{0.08f, 0.09f, 0.13f, 0.95f};
const Color kTrackColor{0.30f, 0.32f, 0.38f, 1.0f};
const Color kAccentColor{0.98f, 0.72f, 0.2f, 1.0f};

// A slider's limits, starting value and step kind: {1, 10, 5, true} runs from 1 to 10 in whole
// numbers and starts at 5, while a false last field allows fractions.
struct SliderRange {
    float min;
    float max;
    float value;
    bool whole;
};

// Places the settings controls on one panel and wires them to one GameMenu. It lives only while
// the panel is being built, so the callbacks must not capture the builder itself; they take their
// own copy of the menu reference. The translator is held by plain reference and must outlive the
// builder.
class SettingsBuilder {
public:
    SettingsBuilder(GameObject* panel, game::Translator& translator, game::GameMenu& menu)
        : panel_(panel), translator_(translator), menu_(&menu) {}

    void Title(const char* key, float y) {
        translator_.AddText(ui_.Label(key, panel_, {.offset = {0, y}, .size = {560, 70}}, "", 44,
                                      TextAnchor::MiddleCenter),
                            key);
    }

    void Button(const char* key, const UiPlacement& at, int font,
                std::function<void(game::GameMenu&)> action) {
        // The local copy lets the callback hold the reference without the builder. It is tested on
        // each press, so a press after the menu is gone does nothing.
        engine::Ref<game::GameMenu> menu = menu_;
        ShellScreen::TranslatedButton(ui_, panel_, at, translator_, key, font, [menu, action] {
            if (menu) {
                action(*menu);
            }
        });
    }

    // A setting's name on its own line with its value at the right; the slider goes below.
    engine::Text* Row(const char* key, float y) {
        translator_.AddText(ui_.Label(key, panel_, {.offset = {-50, y}, .size = {420, 56}}, "", 30),
                            key);
        // The value text is returned empty and without a translation key, because the caller hands
        // it to the menu as a readout.
        return ui_.Label(std::string(key) + ".value", panel_,
                         {.offset = {220, y}, .size = {100, 56}}, "", 30, TextAnchor::MiddleRight,
                         kAccentColor);
    }

    // Builds the track, fill and handle by hand and connects them to a Slider on the track object.
    // The shown action runs on value changes and the released action when the pointer lets go, so
    // a setting can react to a drag and to its end separately.
    engine::Slider* Slider(const char* key, float y, SliderRange range,
                           std::function<void(game::GameMenu&)> shown,
                           std::function<void(game::GameMenu&)> released) {
        engine::Image* track = ui_.Panel(std::string(key) + ".slider", panel_,
                                         {.offset = {0, y}, .size = {480, 30}}, kTrackColor);
        // Fill and handle each get a stretched area of their own inside the track, so the slider
        // can move one rectangle without touching the other.
        GameObject* fillArea = ui_.Stretched("Fill Area", track->gameObject());
        engine::Image* fill = ui_.Panel("Fill", fillArea, {.size = {0, 0}}, kAccentColor);
        GameObject* handleArea = ui_.Stretched("Handle Area", track->gameObject());
        engine::Image* handle =
            ui_.Panel("Handle", handleArea, {.size = {34, 44}}, UiBuilder::kLabelColor);
        auto* slider = track->gameObject()->AddComponent<engine::Slider>();
        slider->fillRect = fill->rectTransform();
        slider->handleRect = handle->rectTransform();
        slider->targetGraphic = handle;
        slider->SetMinValue(range.min);
        slider->SetMaxValue(range.max);
        slider->SetWholeNumbers(range.whole);
        // The starting value is set without notification and before the handlers are attached, so
        // building the panel runs neither action.
        slider->SetValueWithoutNotify(range.value);
        engine::Ref<game::GameMenu> menu = menu_;
        slider->onValueChanged.Add([menu, shown](float) {
            if (menu) {
                shown(*menu);
            }
        });
        slider->onPointerRelease.Add([menu, released](float) {
            if (menu) {
                released(*menu);
            }
        });
        return slider;
    }

private:
    UiBuilder ui_;
    GameObject* panel_;
    game::Translator& translator_;
    engine::Ref<game::GameMenu> menu_;
};

// Fills the settings panel from top to bottom, with each slider 50 below its row, as in 30 and -20
// for the sensitivity. Without a pause panel it logs an error and adds nothing, not even the Cenas
// component. The mediator and the dashboard may both be null.
void SettingsPanel(GameObject& hud, GameObject* dashboard, game::Intermediary* mediator) {
    engine::Transform* pause = hud.transform().Find("Pause");
    if (pause == nullptr) {
        engine::Log::Error("City: the ride's interface has no pause panel for the settings");
        return;
    }
    UiBuilder ui;
    GameObject* panel =
        ui.Panel("Settings", pause->gameObject(),
                 {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .offset = {-20, 0}, .size = {620, 900}},
                 kPanelColor)
            ->gameObject();
    auto* translator = panel->AddComponent<game::Translator>();
    auto* menu = panel->AddComponent<game::GameMenu>();
    menu->Intermediary = mediator;
    // Without a mediator the menu's camera controller is simply left unset.
    if (mediator != nullptr) {
        menu->CameraController = mediator->CameraController;
    }
    SettingsBuilder build(panel, *translator, *menu);
    build.Title("settings.title", 390);
    build.Row("settings.layout", 310);
    build.Button("settings.layout.previous", {.offset = {-130, 240}, .size = {110, 76}}, 44,
                 [](game::GameMenu& m) { m.SetController(false); });
    menu->LayoutText = ui.Label("LayoutText", panel, {.offset = {0, 240}, .size = {140, 76}}, "",
                                36, TextAnchor::MiddleCenter, kAccentColor);
    build.Button("settings.layout.next", {.offset = {130, 240}, .size = {110, 76}}, 44,
                 [](game::GameMenu& m) { m.SetController(true); });
    build.Button("settings.manual", {.offset = {0, 150}, .size = {520, 76}}, 32,
                 [](game::GameMenu& m) { m.EnableManual(); });
    // This line of text is handed to the menu as an object of its own, apart from the button above
    // it, so it can be switched without affecting the button.
    GameObject* manual = ui.Element("Manual", panel, {.offset = {0, 92}, .size = {520, 40}});
    translator->AddText(ui.Label("Label", manual, {.size = {520, 40}}, "", 26,
                                 TextAnchor::MiddleCenter, kAccentColor),
                        "settings.manual.on");
    menu->Manual = manual;
    menu->SensibilidadeText = build.Row("settings.sensitivity", 30);
    menu->SliderSensibilidade = build.Slider(
        "settings.sensitivity", -20, {1, 10, 5, true},
        [](game::GameMenu& m) { m.SensibilidadeSlider(); },
        [](game::GameMenu& m) { m.UpSliderSensibilidade(); });
    menu->VisualizaçãoText = build.Row("settings.reach", -80);
    menu->Visualização = build.Slider(
        "settings.reach", -130, {2, 12, 6, true}, [](game::GameMenu& m) { m.VisualizaçãoSlider(); },
        [](game::GameMenu& m) { m.UpSliderVisualização(); });
    menu->AlphaController = build.Row("settings.opacity", -190);
    menu->SliderAlpha = build.Slider(
        "settings.opacity", -240, {0.1f, 1.0f, 1.0f, false},
        [](game::GameMenu& m) { m.SetValueSliderAlpha(); },
        [](game::GameMenu& m) { m.UpSliderAlpha(); });
    if (dashboard != nullptr) {
        menu->CanvasGroup = dashboard->GetComponent<engine::CanvasGroup>();
        // A group already on the dashboard is reused, so the menu and other users of the dashboard
        // share one alpha instead of stacking two groups.
        if (!menu->CanvasGroup) {
            menu->CanvasGroup = dashboard->AddComponent<engine::CanvasGroup>();
        }
    }
    build.Button("settings.menu", {.offset = {0, -360}, .size = {520, 90}}, 36,
                 [](game::GameMenu& m) { m.Scene(); });
    hud.AddComponent<game::Cenas>()->GameMenu = menu;
    // Paused, the panel covers the whole interface, the readouts made after it included.
    pause->SetSiblingIndex(hud.transform().childCount() - 1);
}

// Adds the help panel only while the tutorial is pending; otherwise the interface is left
// untouched.
void TutorialPanel(GameObject& hud) {
    if (!game::Tutorial::Pending()) {
        return;
    }
    UiBuilder ui;
    GameObject* panel =
        ui.Panel("Tutorial", &hud,
                 {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 110}, .size = {960, 200}},
                 kPanelColor)
            ->gameObject();
    auto* translator = panel->AddComponent<game::Translator>();
    translator->AddText(ui.Label("Text", panel, {.offset = {-100, 0}, .size = {720, 190}}, "", 28,
                                 TextAnchor::MiddleLeft),
                        "tutorial.text");
    auto* tutorial = panel->AddComponent<game::Tutorial>();
    // The button's callback holds a checked reference, since the tutorial may be gone by the time
    // of a press.
    engine::Ref<game::Tutorial> owner(tutorial);
    tutorial->Button =
        ShellScreen::TranslatedButton(
            ui, panel,
            {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .offset = {-20, 0}, .size = {180, 90}},
            *translator, "tutorial.ok", 40,
            [owner] {
                if (owner) {
                    owner->Exit();
                }
            })
            ->gameObject();
}

// Finds the door in the scene by name, so the city must be built first. A missing door is logged
// and the rest of the setup stands.
void GarageDoor(game::Intermediary* mediator) {
    GameObject* door = GameObject::Find("PortaoGaragemDuplo");
    if (door == nullptr) {
        engine::Log::Error("City: no garage door");
        return;
    }
    auto* gate = door->AddComponent<game::PortaoGaragemDuplo>();
    gate->player = mediator;
    gate->point = door->transform().Find("Point");
    gate->portaoEsquerdo = door->transform().Find("PortaoEsquerdo");
    gate->portaoDireito = door->transform().Find("PortaoDireito");
}

}  // namespace

// The tutorial panel has to come first: the settings step then makes the pause panel the last
// child, so it covers the tutorial too. In the opposite order the tutorial would lie over the
// paused screen.
void CityGameSetup::Build(GameObject& hud, GameObject* dashboard, game::Intermediary* mediator) {
    TutorialPanel(hud);
    SettingsPanel(hud, dashboard, mediator);
    GarageDoor(mediator);
}

}  // namespace content
