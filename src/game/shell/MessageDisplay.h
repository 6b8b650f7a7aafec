#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Translator;

// A pop-up message: set to one of its numbered messages in the chosen language, with an icon,
// then faded out and removed. Spawned under the scene object named "Pop-Up" by PrefabSpawner.
class MessageDisplay : public engine::Behaviour {
public:
    // The message that shows the delivery progress instead of an icon.
    static constexpr int kDeliveryProgressMessage = 1;

    engine::Ref<Translator> translator;
    // One text object per message index.
    std::vector<engine::Ref<engine::GameObject>> Text;
    engine::Ref<engine::Image> Image;
    std::vector<std::shared_ptr<engine::Sprite>> Sprite;
    engine::Ref<engine::Text> TextEntrega;
    engine::Ref<engine::Text> MoneyLanguage;
    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float displayTime = 2.0f;
    float fadeDuration = 2.0f;
    int Index = 0;
    int Valor = 0;

    // Shows message i with icon `icon`. An index without a text object is refused (logged); an
    // icon without a sprite hides the icon (logged).
    void SetIndex(int i, int icon);
    // Valor as currency in the chosen language.
    std::string Retornar() const;
    void SetMoneyLanguage();
    // Waits displayTime, fades to nothing over fadeDuration, then removes the pop-up.
    void SetFade();
    void SetMessage(const std::string& text);

private:
    void ShowIcon(int icon);
    engine::Sequence Fade();

    bool fading_ = false;
};

}  // namespace game
