/*
 * Builds the base objects of an interface scene and its clickable buttons. Scene makes the camera
 * and then hands over to Interface, which makes the rest and returns the canvas that screens
 * parent their widgets to. A button joins three parts: a panel as its face, a label registered
 * with the translator, and a click handler that owns the caller's action.
 */
#include "content/templates/ShellScreen.h"

#include "game/shell/AjustsGraficos.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace content {

namespace {

const engine::Color kButtonColor{0.98f, 0.72f, 0.2f, 1.0f};
const engine::Color kButtonLabelColor{0.1f, 0.08f, 0.05f, 1.0f};

}  // namespace

engine::GameObject* ShellScreen::Scene(engine::Color background) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    return Interface();
}

engine::GameObject* ShellScreen::Interface() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("Graphics")->AddComponent<game::AjustsGraficos>();
    // Created with a RectTransform in place of the default transform, so the interface pieces
    // below it can be laid out against a rectangle.
    engine::GameObject* canvas =
        engine::GameObject::Create("Canvas", std::make_unique<engine::RectTransform>());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    return canvas;
}

engine::Button* ShellScreen::TranslatedButton(const UiBuilder& ui, engine::GameObject* parent,
                                              const UiPlacement& at, game::Translator& translator,
                                              const std::string& key, int fontSize,
                                              std::function<void()> action) {
    // The catalogue key doubles as the face's object name, so changing a key also changes the path
    // by which the button can be found.
    engine::Image* face = ui.Panel(key, parent, at, kButtonColor);
    // The label starts empty because its words belong to the translator, which is given the text
    // together with its key.
    translator.AddText(ui.Label("Label", face->gameObject(), {.size = at.size}, "", fontSize,
                                engine::TextAnchor::MiddleCenter, kButtonLabelColor),
                       key);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->onClick.Add([action = std::move(action)]() {
        // Without a sound manager the click is silent but the action still runs. The action must
        // hold a callable: an empty std::function throws when called.
        if (game::SoundManager* sounds = game::SoundManager::Instance()) {
            sounds->Play(game::SoundManager::kButtonClick);
        }
        action();
    });
    return button;
}

}  // namespace content
