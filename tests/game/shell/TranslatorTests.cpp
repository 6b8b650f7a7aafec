/*
 * Checks the chain from stored language to text on screen: the catalog holds the texts, Language
 * reads and changes the stored choice, and Translator writes the matching texts into its labels.
 * An ordinary translator writes at start and again whenever the language changes, while one in
 * message mode waits to be told which entry to show. Tests that touch the store or the log create
 * a ShellWorld first, so stored values and warnings start afresh. Labels are registered before the
 * step in which the translator starts.
 */
#include "game/shell/Translator.h"

#include "game/shell/Language.h"
#include "game/shell/ShellWorld.h"
#include "game/shell/TextCatalog.h"

#include "engine/core/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace shell_tests {
namespace {

using game::Language;
using game::TextCatalog;
using game::Translator;

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* label =
        engine::GameObject::Create(name, std::make_unique<engine::RectTransform>());
    label->transform().SetParent(&parent->transform(), false);
    return label->AddComponent<engine::Text>();
}

// Portuguese serves as the reference, and the other languages must have the same set of keys,
// neither fewer nor more. The order of the keys does not matter, as both sides are compared as
// sets.
TEST(TextCatalog, EveryKeyExistsInAllThreeLanguagesAndNoneIsEmpty) {
    TextCatalog::Reload();
    const std::vector<std::string> portuguese = TextCatalog::Keys(Language::kPortuguese);
    // Empty catalogs would all be equal to each other, so a minimum size is required before the
    // comparison means anything.
    ASSERT_GT(portuguese.size(), 10u);
    const std::set<std::string> keys(portuguese.begin(), portuguese.end());
    for (int language = 0; language < Language::kCount; ++language) {
        const std::vector<std::string> own = TextCatalog::Keys(language);
        EXPECT_EQ(std::set<std::string>(own.begin(), own.end()), keys)
            << Language::CodeOf(language);
        for (const std::string& key : own) {
            EXPECT_FALSE(TextCatalog::Get(language, key).empty())
                << Language::CodeOf(language) << " " << key;
        }
    }
}

TEST(Translator, WritesTheChosenLanguageAtStartAndFollowsAChange) {
    ShellWorld shell;
    Language::Choose(Language::kEnglish);
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    // The screen stays inactive while the label is added, so the translator cannot start with an
    // empty list. Activating it and stepping once then writes the English title.
    screen->SetActive(false);
    auto* translator = screen->AddComponent<Translator>();
    engine::Text* title = AddLabel(screen, "Title");
    translator->AddText(title, "garage.title");
    screen->SetActive(true);
    shell.world().Step();
    EXPECT_EQ(title->text, "Garage");

    Language::Choose(Language::kSpanish);
    EXPECT_EQ(title->text, "Garaje") << "at once, without a restart";
    // An index that names no language is refused as a whole: the label, the stored choice and the
    // current language stay Spanish, and a warning is logged.
    Language::Choose(9);
    EXPECT_EQ(title->text, "Garaje");
    EXPECT_TRUE(shell.log().Contains(engine::LogLevel::Warning, "Language 9 does not exist"));
    EXPECT_EQ(Language::Current(), Language::kSpanish);
}

TEST(Translator, APopUpsTranslatorWritesOnlyTheMessageAskedFor) {
    ShellWorld shell;
    engine::GameObject* popUp = engine::GameObject::Create("PopUp");
    auto* translator = popUp->AddComponent<Translator>();
    // Message mode has to be set before the first step, otherwise the translator would fill both
    // labels at start.
    translator->MessageDisplay = true;
    engine::Text* first = AddLabel(popUp, "M0");
    engine::Text* second = AddLabel(popUp, "M1");
    translator->AddText(first, "popup.message.0");
    translator->AddText(second, "popup.message.1");
    shell.world().Step();
    EXPECT_EQ(first->text, "") << "pop-ups do not translate at start";
    // The index picks from the labels in the order they were added, so 1 writes the second and
    // leaves the first empty. No language was stored, hence the Portuguese text.
    translator->SetMessageDisplay(1);
    EXPECT_EQ(first->text, "");
    EXPECT_EQ(second->text, "Entrega iniciada");
    // Two messages are registered, so 5 is past the end and must give a warning instead of an
    // access beyond the list.
    translator->SetMessageDisplay(5);
    EXPECT_TRUE(shell.log().Contains(engine::LogLevel::Warning, "message 5 does not exist"));
}

TEST(Translator, AStoredLanguageOutOfRangeReadsAsPortuguese) {
    ShellWorld shell;
    shell.store().SetInt(Language::kKey, 17);
    EXPECT_EQ(Language::Current(), Language::kPortuguese);
    auto* translator = engine::GameObject::Create("Screen")->AddComponent<Translator>();
    // Read without stepping the world, so the component must show a valid language as soon as it
    // has been added.
    EXPECT_EQ(translator->Language, Language::kPortuguese);
}

// What the store may hold under "Language" after an older build or a damaged
// file: only a whole number from 0 to 2 is a language.
TEST(Language, AStoredValueThatIsNoLanguageReadsAsPortugueseWithAWarning) {
    // The type counts as well as the value: the text "1" and the fraction 1.0 are refused although
    // both look like language 1. An absent key is the normal state of a new store, so it reads as
    // Portuguese without a warning.
    const struct {
        const char* name;
        std::function<void(engine::PrefsStore&)> store;
        int reads;
        bool warned;
    } cases[] = {
        {"Spanish", [](engine::PrefsStore& s) { s.SetInt(Language::kKey, 2); }, 2, false},
        {"absent", [](engine::PrefsStore&) {}, Language::kPortuguese, false},
        {"past the last", [](engine::PrefsStore& s) { s.SetInt(Language::kKey, 3); }, 0, true},
        {"negative", [](engine::PrefsStore& s) { s.SetInt(Language::kKey, -1); }, 0, true},
        {"text", [](engine::PrefsStore& s) { s.SetString(Language::kKey, "1"); }, 0, true},
        {"fraction", [](engine::PrefsStore& s) { s.SetFloat(Language::kKey, 1.0f); }, 0, true},
    };
    for (const auto& c : cases) {
        // A new world for each case gives an empty store and log, so one case's warning is not
        // counted in the next.
        ShellWorld shell;
        c.store(shell.store());
        EXPECT_EQ(Language::Current(), c.reads) << c.name;
        // The read above is what logs, so the count has to follow it; one read gives exactly one
        // warning.
        EXPECT_EQ(shell.log().Count(engine::LogLevel::Warning), c.warned ? 1 : 0) << c.name;
    }
}

TEST(Translator, ResetTextsCopiesTheCurrentTextsIntoTheFirstLanguage) {
    ShellWorld shell;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* translator = screen->AddComponent<Translator>();
    AddLabel(screen, "A")->text = "Um";
    engine::Text* hidden = AddLabel(screen, "B");
    hidden->text = "Dois";
    // The second label is switched off after its text is set, to show that the search does not
    // stop at active objects.
    hidden->gameObject()->SetActive(false);
    translator->ResetTexts();
    ASSERT_EQ(translator->texts.size(), 2u) << "inactive texts are gathered too";
    // The names follow the order in which the labels were created, so an index in the list of
    // texts matches the same index in names.
    EXPECT_EQ(translator->languages.front().names, (std::vector<std::string>{"Um", "Dois"}));
    EXPECT_TRUE(shell.log().Contains(
        "Foram atribuídos 2 textos à lista 'names' na primeira entrada de 'languages'."));
}

}  // namespace
}  // namespace shell_tests
