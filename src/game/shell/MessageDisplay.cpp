/*
 * Takes one pop-up from its first message to its removal. Choosing a message switches the text
 * objects and decides between the delivery text and an icon. The money line is built separately
 * from Index and Valor, so both have to be set before it is written. The fade runs as a sequence
 * over many frames and ends by destroying the game object, so a pointer to the component must not
 * be kept beyond that.
 */
#include "game/shell/MessageDisplay.h"

#include "game/shell/Language.h"
#include "game/shell/MoneyFormat.h"
#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void MessageDisplay::SetIndex(int i, int icon) {
    if (i < 0 || i >= static_cast<int>(Text.size())) {
        engine::Log::Warning("Pop-up message {} does not exist ({} messages)", i, Text.size());
        return;
    }
    Index = i;
    if (translator) {
        translator->LoadLanguage();
        translator->SetMessageDisplay(i);
    }
    // Every slot is visited, not just the new one, so the text of an earlier message is switched
    // off. Empty slots are skipped.
    for (int k = 0; k < static_cast<int>(Text.size()); ++k) {
        if (engine::GameObject* text = Text[static_cast<size_t>(k)].get()) {
            text->SetActive(k == i);
        }
    }
    // Set both ways, so moving from the progress message to another one hides the delivery text
    // again.
    const bool showsProgress = i == kDeliveryProgressMessage;
    if (TextEntrega) {
        TextEntrega->gameObject()->SetActive(showsProgress);
    }
    if (showsProgress) {
        if (Image) {
            Image->gameObject()->SetActive(false);
        }
        return;
    }
    ShowIcon(icon);
}

void MessageDisplay::ShowIcon(int icon) {
    if (!Image) {
        return;
    }
    if (icon < 0 || icon >= static_cast<int>(Sprite.size())) {
        engine::Log::Warning("Pop-up icon {} does not exist ({} icons); shown without one", icon,
                             Sprite.size());
        Image->gameObject()->SetActive(false);
        return;
    }
    Image->sprite = Sprite[static_cast<size_t>(icon)];
    Image->gameObject()->SetActive(true);
}

std::string MessageDisplay::Retornar() const {
    return MoneyFormat::Currency(Valor, Language::Current());
}

void MessageDisplay::SetMoneyLanguage() {
    if (!MoneyLanguage || !translator) {
        engine::Log::Warning("Pop-up on '{}' has no money text to write", gameObject()->name());
        return;
    }
    const int language = Language::Current();
    const std::vector<Translations>& languages = translator->languages;
    std::string message;
    // With no translation for this language or index, message stays empty and the amount is still
    // written, after a space.
    if (language < static_cast<int>(languages.size()) &&
        Index < static_cast<int>(languages[static_cast<size_t>(language)].names.size())) {
        message = languages[static_cast<size_t>(language)].names[static_cast<size_t>(Index)];
    }
    MoneyLanguage->text = message + " " + Retornar();
}

void MessageDisplay::SetFade() {
    // A second sequence would compete for the same alpha and destroy the object a second time.
    if (fading_) {
        return;
    }
    fading_ = true;
    StartSequence(Fade());
}

engine::Sequence MessageDisplay::Fade() {
    co_await engine::Seconds(displayTime);
    // Read after the wait, so the fade starts from the alpha in force at that moment.
    const float start = canvasGroup ? canvasGroup->alpha : 1.0f;
    float elapsed = 0.0f;
    // With fadeDuration 2, half a second gives a ratio of 0.25, a quarter of the way to zero. A
    // duration of zero skips the loop and so the division.
    while (elapsed < fadeDuration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        if (canvasGroup) {
            canvasGroup->alpha = engine::Mathf::Lerp(start, 0.0f, elapsed / fadeDuration);
        }
    }
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
    }
    Destroy(gameObject());
}

void MessageDisplay::SetMessage(const std::string& text) {
    if (textMesh) {
        textMesh->text = text;
    }
}

}  // namespace game
