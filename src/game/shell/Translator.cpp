/*
 * Writes the texts of the current language into a screen's text elements. AddText extends texts
 * and the names of each language together, so that one index finds both an element and its text.
 * Awake and a language change refresh the language number; then all elements are written or, for a
 * message translator, none until SetMessageDisplay picks one. The authoring helpers work the other
 * way, from the elements into the first language.
 */
#include "game/shell/Translator.h"

#include "game/shell/Language.h"
#include "game/shell/TextCatalog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

void Translator::AddText(engine::Text* text, const std::string& key) {
    if (text == nullptr) {
        engine::Log::Warning("Translator on '{}': no text element for '{}'", gameObject()->name(),
                             key);
        return;
    }
    languages.resize(game::Language::kCount);
    texts.emplace_back(text);
    // Get returns a string even for an unknown key, so each language gains one entry and the
    // indices stay aligned.
    for (int l = 0; l < game::Language::kCount; ++l) {
        languages[static_cast<size_t>(l)].names.push_back(TextCatalog::Get(l, key));
    }
}

void Translator::Awake() {
    engine::Behaviour::Awake();
    LoadLanguage();
}

void Translator::Start() {
    if (!MessageDisplay) {
        SetLanguage();
    }
}

void Translator::OnEnable() {
    engine::Behaviour::OnEnable();
    // The handler holds a Ref and tests it, so a call after the translator is gone does nothing.
    engine::Ref<Translator> self(this);
    languageChanged_ = Language::changed().Add([self](int) {
        if (self) {
            // A message translator takes the new number too, so its next message comes in the new
            // language; the one on show stays as it is.
            self->LoadLanguage();
            if (!self->MessageDisplay) {
                self->SetLanguage();
            }
        }
    });
}

void Translator::OnDisable() {
    // Pairs with OnEnable: without it, enabling again would leave two handlers.
    Language::changed().Remove(languageChanged_);
    engine::Behaviour::OnDisable();
}

void Translator::LoadLanguage() {
    Language = game::Language::Current();
}

void Translator::SetLanguage() {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        Apply(i);
    }
}

void Translator::SetMessageDisplay(int i) {
    if (i < 0 || i >= static_cast<int>(texts.size())) {
        engine::Log::Warning("Translator on '{}': message {} does not exist ({} texts)",
                             gameObject()->name(), i, texts.size());
        return;
    }
    Apply(i);
}

const std::string* Translator::TextFor(int i) const {
    if (Language < 0 || Language >= static_cast<int>(languages.size())) {
        engine::Log::Warning("Translator on '{}' has no texts in language {}", gameObject()->name(),
                             Language);
        return nullptr;
    }
    const Translations& chosen = languages[static_cast<size_t>(Language)];
    // Can be reached when names was filled by hand and is shorter than texts. A negative i is not
    // tested here; the callers rule it out.
    if (i >= static_cast<int>(chosen.names.size())) {
        engine::Log::Warning("Translator on '{}': language {} has no text {}", gameObject()->name(),
                             Language, i);
        return nullptr;
    }
    return &chosen.names[static_cast<size_t>(i)];
}

void Translator::Apply(int i) {
    engine::Text* text = texts[static_cast<size_t>(i)].get();
    const std::string* translated = TextFor(i);
    // Without a translation the element keeps the text it has.
    if (text != nullptr && translated != nullptr) {
        text->text = *translated;
    }
}

void Translator::FindTextComponents() {
    texts.clear();
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        texts.emplace_back(text);
    }
}

void Translator::EnsureLanguagesList() {
    if (languages.empty()) {
        languages.emplace_back();
    }
}

void Translator::AssignTextsToFirstLanguage() {
    // Needs at least one language, which is why ResetTexts calls EnsureLanguagesList first.
    std::vector<std::string>& names = languages.front().names;
    names.clear();
    for (const engine::Ref<engine::Text>& text : texts) {
        // A missing element still gets an entry, so later texts keep their index.
        names.push_back(text ? text->text : std::string());
    }
    engine::Log::Info(
        "Foram atribuídos {} textos à lista 'names' na primeira entrada de 'languages'.",
        names.size());
}

void Translator::ResetTexts() {
    FindTextComponents();
    EnsureLanguagesList();
    AssignTextsToFirstLanguage();
}

}  // namespace game
