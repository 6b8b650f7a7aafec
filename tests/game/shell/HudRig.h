#pragma once

#include "game/shell/HUD.h"
#include "game/shell/ShellWorld.h"

#include "engine/input/InputEvent.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace shell_tests {

// A 1920x1080 screen with the layout editor's surface over `count` editable elements in a row
// along the bottom, each 200 canvas units square, and as many live ones; pointers are injected
// through the input system. The data folder is the rig's own.
class HudRig {
public:
    static constexpr float kSide = 200.0f;

    explicit HudRig(int count = 3);
    ~HudRig();

    ShellWorld& shell() { return shell_; }
    game::HUD& hud() { return *hud_; }
    engine::RectTransform& Editable(int k) { return *hud_->RectTransform[k]; }
    engine::RectTransform& Live(int k) { return *hud_->HUDRectTransform[k]; }
    // The screen point at the centre of editable element k.
    engine::Vector2 CentreOf(int k);
    engine::GameObject* AddButton();

    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release(engine::Vector2 at);
    void Scroll(engine::Vector2 at, float amount);
    void Touch(int id, engine::Vector2 at, engine::TouchAction action);
    void Touches(engine::Vector2 first, engine::Vector2 second, engine::TouchAction action);
    void WriteLayoutFile(const std::string& text);

private:
    ShellWorld shell_;
    engine::GameObject* surface_ = nullptr;
    game::HUD* hud_ = nullptr;
};

}  // namespace shell_tests
