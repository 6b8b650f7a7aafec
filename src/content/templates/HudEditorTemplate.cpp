#include "content/templates/HudEditorTemplate.h"

#include "content/templates/ShellScreen.h"
#include "content/templates/UiBuilder.h"

#include "game/shell/HUD.h"
#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color kSurfaceColor{0.02f, 0.03f, 0.05f, 0.55f};
const Color kCopyColor{0.35f, 0.8f, 1.0f, 0.55f};
const Color kBarColor{0.06f, 0.07f, 0.1f, 0.92f};
const engine::Vector2 kButtonSize{240, 90};
// Below the pop-ups' place at the top of the screen, above the controls along the bottom.
constexpr float kToolbarTop = 380.0f;

// The object's transform must be a RectTransform, as it is for the panels made here.
engine::RectTransform& RectOf(GameObject* object) {
    return *dynamic_cast<engine::RectTransform*>(&object->transform());
}

// Adds one copy and registers it with its original. The label inside carries the control's object
// name, so the player can tell the copies apart.
void EditableCopy(const UiBuilder& ui, GameObject* surface, engine::RectTransform& live,
                  game::HUD& hud) {
    engine::Image* copy =
        ui.Panel(live.gameObject()->name(), surface, {.size = live.sizeDelta()}, kCopyColor);
    engine::RectTransform& area = RectOf(copy->gameObject());
    // The panel was created with a size only; anchors, pivot and position are taken over here so
    // that the copy lies exactly on its original. Scale is not part of the placement and is copied
    // separately.
    area.SetPlacement(live.anchorMin(), live.anchorMax(), live.pivot(), live.anchoredPosition(),
                      live.sizeDelta());
    area.SetLocalScale(live.localScale());
    ui.Label("Name", copy->gameObject(), {.size = live.sizeDelta()}, live.gameObject()->name(), 26,
             TextAnchor::MiddleCenter);
    // The two lists are filled in step: entry i of one belongs to entry i of the other. Adding to
    // just one of them would pair every later control wrongly.
    hud.RectTransform.emplace_back(&area);
    hud.HUDRectTransform.emplace_back(&live);
}

void ToolButton(const UiBuilder& ui, GameObject* bar, game::Translator& translator, float x,
                const std::string& key, std::function<void()> action) {
    ShellScreen::TranslatedButton(ui, bar, {.offset = {x, -60}, .size = kButtonSize}, translator,
                                  key, 36, std::move(action));
}

}  // namespace

// Returns the component with its surface still active; hiding it at the start is up to the caller.
game::HUD* BuildHudEditor(GameObject* canvas,
                          const std::vector<engine::RectTransform*>& liveControls) {
    UiBuilder ui;
    GameObject* surface = ui.Stretched("HudEditor", canvas);
    surface->AddComponent<engine::Image>()->color = kSurfaceColor;
    auto* hud = surface->AddComponent<game::HUD>();
    GameObject* bar = ui.Panel("Toolbar", surface,
                               {.anchor = {0.5f, 1.0f},
                                .pivot = {0.5f, 1.0f},
                                .offset = {0, -kToolbarTop},
                                .size = {1160, 230}},
                               kBarColor)
                          ->gameObject();
    auto* translator = bar->AddComponent<game::Translator>();
    translator->AddText(ui.Label("Title", bar, {.offset = {0, 80}, .size = {1100, 60}}, "", 44,
                                 TextAnchor::MiddleCenter),
                        "hud.title");
    translator->AddText(ui.Label("Hint", bar, {.offset = {0, 25}, .size = {1100, 44}}, "", 28,
                                 TextAnchor::MiddleCenter),
                        "hud.hint");
    // The copies come after the toolbar, so they are drawn over it and can always be taken
    // back from under it.
    for (engine::RectTransform* live : liveControls) {
        // Null entries are skipped before either list grows, so the pairing holds.
        if (live != nullptr) {
            EditableCopy(ui, surface, *live, *hud);
        }
    }
    // The button actions outlive this function, so they hold references that can be tested and do
    // nothing once the editor is gone.
    engine::Ref<game::HUD> editor(hud);
    engine::Ref<GameObject> shown(surface);
    // The centres are 280 apart and the buttons 240 wide, which leaves 40 between neighbours. The
    // row spans -540 to 540 inside a bar that reaches 580 to each side.
    ToolButton(ui, bar, *translator, -420, "hud.save", [editor]() {
        if (editor) {
            editor->Save();
        }
    });
    ToolButton(ui, bar, *translator, -140, "hud.load", [editor]() {
        if (editor) {
            editor->Load();
        }
    });
    ToolButton(ui, bar, *translator, 140, "hud.reset", [editor]() {
        if (editor) {
            editor->ResetHUD();
        }
    });
    // Closing just hides the surface and calls neither Save nor ResetHUD.
    ToolButton(ui, bar, *translator, 420, "hud.close", [shown]() {
        if (shown) {
            shown->SetActive(false);
        }
    });
    return hud;
}

}  // namespace content
