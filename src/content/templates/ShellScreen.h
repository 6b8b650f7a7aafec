#pragma once

#include "content/templates/UiBuilder.h"

#include "engine/math/Color.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class Translator;
}

namespace content {

// What the game shell's screens are made of: a scene whose camera only clears to a colour
// under one scaled canvas, and buttons whose labels come from the text catalogue.
class ShellScreen {
public:
    // The main camera, the event system and the graphics settings of an interface scene; returns
    // its canvas.
    static engine::GameObject* Scene(engine::Color background);
    // The same without the camera, for a scene that draws a world under its interface.
    static engine::GameObject* Interface();

    // A button with a translated label that plays the click sound and then `action`.
    static engine::Button* TranslatedButton(const UiBuilder& ui, engine::GameObject* parent,
                                            const UiPlacement& at, game::Translator& translator,
                                            const std::string& key, int fontSize,
                                            std::function<void()> action);
};

}  // namespace content
