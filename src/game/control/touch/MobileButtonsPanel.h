#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// A drawer of extra buttons that slides between a closed and an open height
// when its open or close button is clicked; only the button that applies shows.
class MobileButtonsPanel : public engine::Behaviour {
public:
    float CloseY = 0.0f;
    float OpenY = 0.0f;
    // Interface units per second.
    float OpenCloseSpeed = 1000.0f;
    engine::Ref<engine::Button> OpenButton;
    engine::Ref<engine::Button> CloseButton;
    // The drawer itself; the object's own rectangle when unset.
    engine::Ref<engine::RectTransform> Panel;
    float TargetY = 0.0f;
    // 0 until the first click: the drawer does not move before.
    int Value = 0;

    bool ButtonsPanelIsOpen() const { return open_; }

    void Start() override;
    void Update() override;
    void Open();
    void Close();

private:
    void Slide(bool open);

    bool open_ = false;
};

}  // namespace game
