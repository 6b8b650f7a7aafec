/*
 * Loads a scene under six pairings of language index and screen size, then checks that the
 * non-empty texts found in it lay out whole at their canvas's scale. The path is the same in both
 * tests: Open prepares screen, language and scene, the test puts wide or changing content on show,
 * and one shared check walks the texts. Open has to come first, because the check measures
 * whatever the loaded scene holds. TearDown drops the path override that Open sets.
 */
#include "content/scenes/SceneList.h"

#include "game/shell/Language.h"
#include "game/shell/MessageDisplay.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace content_tests {
namespace {

using game::Language;

struct FitCase {
    int language;
    int width;
    int height;
};

class ScreenTexts : public testing::TestWithParam<FitCase> {
protected:
    // Folder, screen size and language are set before the load, so the scene's first frames
    // already run with them. The two steps after it give the interface time to settle before
    // anything is measured.
    void Open(const std::string& scene) {
        content::RegisterScenes();
        engine::Paths::SetDataFolder(shell_.folder().Path());
        engine::RenderWorld::Get().SetScreenSize(GetParam().width, GetParam().height);
        Language::Choose(GetParam().language);
        ASSERT_TRUE(shell_.world().runtime().LoadFirstScene(engine::SceneManager::IndexOf(scene)));
        shell_.world().Step(2);
    }

    void TearDown() override { engine::Paths::ResetOverrides(); }

    // Every text on show is laid out whole, at the size it is drawn on this screen.
    void ExpectEveryShownTextFits(const std::string& where) {
        // Counts the texts really measured, so a scene with nothing to read fails instead of
        // passing for lack of work.
        int checked = 0;
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (text->text.empty()) {
                continue;
            }
            const engine::Canvas* canvas = text->GetComponentInParent<engine::Canvas>();
            ASSERT_NE(canvas, nullptr);
            // The layout is asked for at the canvas's scale because the same label can fit on one
            // screen size and overflow on another.
            EXPECT_TRUE(text->Layout(canvas->scaleFactor()).fits)
                << where << ": '" << text->text << "' does not fit '" << text->gameObject()->name()
                << "' in " << Language::CodeOf(GetParam().language) << " at " << GetParam().width
                << "x" << GetParam().height;
            ++checked;
        }
        EXPECT_GT(checked, 0) << where;
    }

    // Lives until after TearDown, so the override pointing at its folder is gone before the
    // folder's owner is destroyed.
    shell_tests::ShellWorld shell_;
};

TEST_P(ScreenTexts, TheGarageFits) {
    Open("garage");
    game::Save::Instance()->MoneySystem(1.0e9f, game::Save::kEarn);
    // One frame lets the scene take up the new sum before its texts are measured.
    shell_.world().Step();
    ExpectEveryShownTextFits("garage");
}

TEST_P(ScreenTexts, TheLayoutEditorAndEveryPopUpMessageFit) {
    Open("shell-test");
    ExpectEveryShownTextFits("layout editor");
    std::vector<game::MessageDisplay*> popUps =
        engine::Object::FindObjectsOfType<game::MessageDisplay>();
    ASSERT_FALSE(popUps.empty());
    game::MessageDisplay& popUp = *popUps.front();
    for (int message = 0; message < static_cast<int>(popUp.Text.size()); ++message) {
        popUp.SetIndex(message, 0);
        // Message 3 is given an amount: the largest sum goes into Valor first, then
        // SetMoneyLanguage is called, and both follow SetIndex so that the message is already
        // chosen.
        if (message == 3) {
            popUp.Valor = static_cast<int>(game::Save::kMaxMoney);
            popUp.SetMoneyLanguage();
        }
        ExpectEveryShownTextFits("pop-up message " + std::to_string(message));
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, ScreenTexts,
                         testing::Values(FitCase{0, 1280, 720}, FitCase{1, 1280, 720},
                                         FitCase{2, 1280, 720}, FitCase{0, 2400, 1080},
                                         FitCase{1, 2400, 1080}, FitCase{2, 2400, 1080}),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             std::string name(Language::CodeOf(info.param.language));
                             name += "_" + std::to_string(info.param.width) + "x" +
                                     std::to_string(info.param.height);
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a code such as xx-YY at 1280 by 720 becomes
                             // xx_YY_1280x720.
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace content_tests
