/*
 * Builds the full-screen advert out of UI objects and runs its countdown. Open assembles the
 * canvas, veil, card, labels and close button under one root and attaches the panel to that root.
 * Update then counts down and tells the advert when the time is up, while Close, run by the
 * button, destroys the root and reports the closing. The flags over_ and closed_ keep each of
 * these reports from being sent twice.
 */
#include "engine/services/HouseAdPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/services/HouseAdvert.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

GameObject* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 offset,
                    Vector2 size) {
    GameObject* made = GameObject::Create(name, std::make_unique<RectTransform>());
    made->transform().SetParent(&parent->transform(), false);
    // The cast holds because the object was created with a RectTransform just above.
    auto& area = static_cast<RectTransform&>(made->transform());
    area.SetPlacement(anchor, anchor, {0.5f, 0.5f}, offset, size);
    return made;
}

Text* Label(GameObject* parent, const char* name, Vector2 offset, Vector2 size, int fontSize) {
    auto* text = Element(name, parent, {0.5f, 0.5f}, offset, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Colors::white;
    // Labels stay out of raycasts, so a press on the "X" goes to the button's face behind it.
    text->raycastTarget = false;
    return text;
}

}  // namespace

HouseAdPanel* HouseAdPanel::Open(std::shared_ptr<HouseAdvert> advert, float seconds) {
    GameObject* root = GameObject::Create("HouseAdvert", std::make_unique<RectTransform>());
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<CanvasScaler>();
    // The veil takes every press, so nothing under the advert is touched while it shows.
    auto* veil = Element("Veil", root, {0.5f, 0.5f}, {0, 0}, {4000, 4000})->AddComponent<Image>();
    veil->color = Color{0.05f, 0.07f, 0.16f, 1.0f};
    auto* card = Element("Card", root, {0.5f, 0.5f}, {0, 40}, {1100, 520})->AddComponent<Image>();
    card->color = Color{0.98f, 0.72f, 0.2f, 1.0f};
    Text* title = Label(card->gameObject(), "Title", {0, 120}, {1000, 120}, 84);
    title->text = "EMPINA";
    title->color = Color{0.1f, 0.08f, 0.05f, 1.0f};
    Text* line = Label(card->gameObject(), "Line", {0, -20}, {1000, 90}, 44);
    line->text = "Advertisement";
    line->color = Color{0.1f, 0.08f, 0.05f, 1.0f};
    auto* panel = root->AddComponent<HouseAdPanel>();
    panel->advert_ = std::move(advert);
    panel->secondsLeft_ = seconds;
    panel->countdown_ = Label(card->gameObject(), "Countdown", {0, -150}, {1000, 90}, 56);
    panel->countdown_->color = Color{0.1f, 0.08f, 0.05f, 1.0f};
    auto* close = Element(kCloseButton, root, {1.0f, 1.0f}, {-90, -90}, {120, 120});
    auto* face = close->AddComponent<Image>();
    face->color = Color{0.9f, 0.9f, 0.92f, 1.0f};
    Text* cross = Label(close, "Label", {0, 0}, {120, 120}, 72);
    cross->text = "X";
    cross->color = Color{0.1f, 0.1f, 0.12f, 1.0f};
    auto* button = close->AddComponent<Button>();
    button->targetGraphic = face;
    // The button sits in the tree that Close destroys, so its handler holds a Ref and tests it
    // instead of keeping a raw pointer.
    Ref<HouseAdPanel> self(panel);
    button->onClick.Add([self]() {
        if (self) {
            self->Close();
        }
    });
    // Fills the label now, so the full time is readable before the first Update.
    panel->ShowTime();
    return panel;
}

void HouseAdPanel::ShowTime() {
    if (countdown_) {
        // Rounds up: 4.2 seconds left reads "5 s", and 0.3 still reads "1 s".
        countdown_->text = over_ ? "Reward earned - close the advert"
                                 : std::to_string(static_cast<int>(std::ceil(secondsLeft_))) + " s";
    }
}

void HouseAdPanel::Update() {
    if (over_ || closed_) {
        return;
    }
    secondsLeft_ -= Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0.0f) {
        // A long frame can overshoot, say from 0.1 to -0.4; clamping keeps secondsLeft() from
        // going negative.
        secondsLeft_ = 0.0f;
        // Set before the advert is told, so later frames return early and the countdown's end is
        // reported once.
        over_ = true;
        if (advert_) {
            advert_->CountdownOver();
        }
    }
    ShowTime();
}

void HouseAdPanel::Close() {
    if (closed_) {
        return;
    }
    // Set first, so a second press, or a Close made from the advert's closed callback, returns at
    // once.
    closed_ = true;
    Destroy(gameObject());
    if (advert_) {
        advert_->Closed();
    }
}

}  // namespace engine
