/*
 * Builds the pop-up message panel and the canvas layer that spawns it. Every message has its own
 * text, made in advance at one shared place and switched off, so showing a message means switching
 * on one text and picking an icon. MessageDisplay holds those lists, and the translator is given
 * each text with its key.
 */
#include "content/templates/PopUpTemplate.h"

#include "content/templates/UiBuilder.h"

#include "game/shell/MessageDisplay.h"
#include "game/shell/PrefabSpawner.h"
#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"

#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Gives the keys popup.message.0 to popup.message.10. It must stay above 3, because text 3 is also
// used as the money text.
constexpr int kMessageCount = 11;
const engine::Vector2 kPopUpSize{900, 150};
const engine::Vector2 kIconSize{96, 96};
const engine::Vector2 kTextSize{720, 130};
const Color kPopUpColor{0.06f, 0.07f, 0.1f, 0.9f};
const Color kIconColor{0.98f, 0.78f, 0.25f, 1.0f};

// The icons messages choose from: 0 a plus (the workshop), 1 a tick (done), 2 a coin
// (money), 3 a cross (caught, not enough money), 4 an arrow (on the way).
std::vector<std::shared_ptr<engine::Sprite>> Icons() {
    constexpr int kSide = 96;
    return {engine::ShapeSprites::Icon(engine::IconShape::Plus, kSide),
            engine::ShapeSprites::Icon(engine::IconShape::Check, kSide),
            engine::ShapeSprites::Ring(kSide, 18),
            engine::ShapeSprites::Icon(engine::IconShape::Cross, kSide),
            engine::ShapeSprites::Icon(engine::IconShape::ArrowRight, kSide)};
}

}  // namespace

engine::Template PopUpTemplate() {
    return engine::Template("PopUp", []() {
        UiBuilder ui;
        // Anchor and pivot are both the middle of the top edge, so under the layer from
        // AddPopUpLayer, which has the same size, the panel covers it exactly.
        engine::Image* panel = ui.Panel(
            "PopUp", nullptr, {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = kPopUpSize},
            kPopUpColor);
        // Keeps the panel from catching clicks meant for what lies beneath it.
        panel->raycastTarget = false;
        GameObject* root = panel->gameObject();
        auto* display = root->AddComponent<game::MessageDisplay>();
        display->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        auto* translator = root->AddComponent<game::Translator>();
        // This is a flag of the translator, not the display component of the same name.
        translator->MessageDisplay = true;
        display->translator = translator;

        engine::Image* icon =
            ui.Panel("Icon", root, {.offset = {-380, 0}, .size = kIconSize}, kIconColor);
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        display->Image = icon;
        display->Sprite = Icons();

        // The text covers x -300 to 420 from the panel's middle; the icon ends at -332, so 32
        // units stay free between them.
        const UiPlacement textPlace{.offset = {60, 0}, .size = kTextSize};
        for (int i = 0; i < kMessageCount; ++i) {
            engine::Text* text = ui.Label("Message" + std::to_string(i), root, textPlace, "", 44,
                                          TextAnchor::MiddleLeft);
            translator->AddText(text, "popup.message." + std::to_string(i));
            display->Text.emplace_back(text->gameObject());
            text->gameObject()->SetActive(false);
        }
        // The same label as message 3, not a copy, so this has to follow the loop that fills the
        // list.
        display->MoneyLanguage = display->Text[3]->GetComponent<engine::Text>();
        // Shares the icon's offset of -380, so it is drawn over the icon when both are shown.
        display->TextEntrega = ui.Label("Progress", root, {.offset = {-380, 0}, .size = {130, 96}},
                                        "0/0", 44, TextAnchor::MiddleCenter, kIconColor);
        display->textMesh = ui.Label("Free", root, {.offset = {60, -52}, .size = {720, 40}}, "", 28,
                                     TextAnchor::MiddleLeft);
        return root;
    });
}

GameObject* AddPopUpLayer(GameObject* canvas) {
    UiBuilder ui;
    // The name comes from the spawner's own constant, so the two cannot drift apart. The layer
    // hangs 30 units below the canvas's top edge.
    GameObject* layer = ui.Element(game::PrefabSpawner::kPopUpParent, canvas,
                                   {.anchor = {0.5f, 1.0f},
                                    .pivot = {0.5f, 1.0f},
                                    .offset = {0, -30},
                                    .size = {kPopUpSize.x, kPopUpSize.y}});
    layer->AddComponent<game::PrefabSpawner>()->prefab = PopUpTemplate();
    return layer;
}

}  // namespace content
