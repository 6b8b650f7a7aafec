/*
 * Assembles the loading overlay as children of one stretched object and wires it to the
 * LoadingScreen component. That component gets two handles: the group, whose alpha covers the
 * veil, texts and badge together, and the badge's rectangle. The overlay is left both transparent
 * and inactive.
 */
#include "content/templates/LoadingOverlay.h"

#include "content/templates/UiBuilder.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

const engine::Color kVeil{0.03f, 0.035f, 0.05f, 1.0f};
const engine::Color kBadge{0.98f, 0.72f, 0.2f, 1.0f};

}  // namespace

game::LoadingScreen* LoadingOverlay::Build(const UiBuilder& ui, engine::GameObject* canvas,
                                           game::Translator& translator) {
    auto* screen = canvas->AddComponent<game::LoadingScreen>();
    engine::GameObject* overlay = ui.Stretched("Loading", canvas);
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    // Starting transparent lets the overlay be switched on without a jump, ready to fade in.
    group->alpha = 0.0f;
    // Added first so that the texts and the badge are drawn over it.
    ui.Panel("Veil", overlay, {.size = {4000, 4000}}, kVeil);
    // The label starts empty; the translator supplies the text for the key.
    translator.AddText(ui.Label("Title", overlay, {.offset = {0, -220}, .size = {1200, 110}}, "",
                                72, engine::TextAnchor::MiddleCenter),
                       "loading.title");
    translator.AddText(ui.Label("Hint", overlay, {.offset = {0, -330}, .size = {1400, 80}}, "", 40,
                                engine::TextAnchor::MiddleCenter),
                       "loading.hint");
    engine::Image* badge =
        ui.Panel("Pulse", overlay, {.offset = {0, 80}, .size = {150, 150}}, kBadge);
    screen->rectTransform = badge->rectTransform();
    screen->Loading = group;
    overlay->SetActive(false);
    return screen;
}

}  // namespace content
