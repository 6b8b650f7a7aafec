/*
 * Moves a drawer between two heights. A click on either button goes through Slide, which sets the
 * target height, swaps the buttons and arms the movement; Update then moves the drawer a step each
 * frame until it is there.
 */
#include "game/control/touch/MobileButtonsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MobileButtonsPanel::Start() {
    engine::Behaviour::Start();
    if (!Panel) {
        Panel = dynamic_cast<engine::RectTransform*>(&transform());
    }
    const engine::Ref<MobileButtonsPanel> self(this);
    if (engine::Button* open = OpenButton.get()) {
        open->gameObject()->SetActive(true);
        open->onClick.Add([self] {
            if (self) {
                self->Open();
            }
        });
    }
    if (engine::Button* close = CloseButton.get()) {
        close->gameObject()->SetActive(false);
        close->onClick.Add([self] {
            if (self) {
                self->Close();
            }
        });
    }
    if (engine::RectTransform* panel = Panel.get()) {
        // Placed directly: Value is still 0, so Update leaves the drawer here whatever TargetY
        // holds.
        panel->SetAnchoredPosition({panel->anchoredPosition().x, CloseY});
    }
}

void MobileButtonsPanel::Open() {
    Slide(true);
}

void MobileButtonsPanel::Close() {
    Slide(false);
}

void MobileButtonsPanel::Slide(bool open) {
    TargetY = open ? OpenY : CloseY;
    if (engine::Button* button = OpenButton.get()) {
        button->gameObject()->SetActive(!open);
    }
    if (engine::Button* button = CloseButton.get()) {
        button->gameObject()->SetActive(open);
    }
    // Changes with the click, not at the end of the movement; a click midway turns the drawer
    // round from where it is.
    open_ = open;
    Value = 1;
}

void MobileButtonsPanel::Update() {
    engine::RectTransform* panel = Panel.get();
    if (Value != 1 || panel == nullptr || panel->anchoredPosition().y == TargetY) {
        return;
    }
    const engine::Vector2 at = panel->anchoredPosition();
    // MoveTowards stops exactly at TargetY, so the equality test above ends the slide. At a speed
    // of 1000, a frame of 0.02 s moves it 20 units.
    panel->SetAnchoredPosition(
        {at.x,
         engine::Mathf::MoveTowards(at.y, TargetY, OpenCloseSpeed * engine::Time::deltaTime())});
}

}  // namespace game
