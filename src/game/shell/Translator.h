#pragma once

#include "game/shell/Translations.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// Puts a screen's texts into the chosen language: `texts` are its text elements and
// `languages[l].names` their texts in language l, in the same order. A translator that belongs
// to a pop-up translates one message at a time (SetMessageDisplay) instead of all at start.
// Translators on screen follow a language change at once.
class Translator : public engine::Behaviour {
public:
    int Language = 0;
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<Translations> languages;
    bool MessageDisplay = false;

    // Adds a text element whose texts come from the text catalogue under `key`, in every
    // language (the usual way screens are put together).
    void AddText(engine::Text* text, const std::string& key);

    void LoadLanguage();
    void SetLanguage();
    void SetMessageDisplay(int i);

    // Authoring helpers: gather the text elements below the translator, make sure a first
    // language exists, and copy the current texts into it.
    void FindTextComponents();
    void EnsureLanguagesList();
    void AssignTextsToFirstLanguage();
    void ResetTexts();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The text of element i in the current language; null (logged) when there is none.
    const std::string* TextFor(int i) const;
    void Apply(int i);

    engine::EventHandle languageChanged_;
};

}  // namespace game
