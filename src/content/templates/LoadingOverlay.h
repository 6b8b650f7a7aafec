#pragma once

namespace engine {
class GameObject;
}

namespace game {
class LoadingScreen;
class Translator;
}  // namespace game

namespace content {

class UiBuilder;

// The full-screen loading overlay of the garage menu (hidden until play is pressed): a dark
// veil, the translated "loading" line and a pulsing badge, with the loading screen that fades
// it in and then loads the game scene. The loading screen sits on `canvas` so that it runs
// while the overlay is still hidden.
class LoadingOverlay {
public:
    static game::LoadingScreen* Build(const UiBuilder& ui, engine::GameObject* canvas,
                                      game::Translator& translator);
};

}  // namespace content
