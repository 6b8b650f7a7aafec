#include "game/shell/LoadingScreen.h"

#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace shell_tests {
namespace {

constexpr int kMenuScene = 81;

struct SceneSwitchCase {
    bool switchOn;
    int expectedScene;
};

class LoadingToTheGame : public testing::TestWithParam<SceneSwitchCase> {
protected:
    void SetUp() override {
        // The two game scenes build nothing, so the wait a test sees comes from the screen and not
        // from loading.
        engine::SceneManager::RegisterScene(2, "day-stand-in", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene(3, "dusk-stand-in", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene(kMenuScene, "menu-stand-in", [](engine::Scene&) {
            engine::GameObject* canvas =
                engine::GameObject::Create("Menu", std::make_unique<engine::RectTransform>());
            auto* screen = canvas->AddComponent<game::LoadingScreen>();
            engine::GameObject* overlay =
                engine::GameObject::Create("Loading", std::make_unique<engine::RectTransform>());
            screen->Loading = overlay->AddComponent<engine::CanvasGroup>();
            screen->Loading->alpha = 0.0f;
            // Transparent and inactive at the start, so the checks for a visible overlay can pass
            // only through ActiveLoading.
            overlay->SetActive(false);
            engine::GameObject* pulse =
                engine::GameObject::Create("Pulse", std::make_unique<engine::RectTransform>());
            screen->rectTransform = static_cast<engine::RectTransform*>(&pulse->transform());
            screen->toggleSwitchController =
                engine::GameObject::Create("Switch")->AddComponent<engine::Toggle>();
        });
        // A fatal failure here makes the test framework skip the test body, which would otherwise
        // use a null screen_.
        ASSERT_TRUE(shell_.world().runtime().LoadFirstScene(kMenuScene));
        shell_.world().Step(1);
        screen_ = engine::GameObject::Find("Menu")->GetComponent<game::LoadingScreen>();
    }

    int ActiveScene() { return shell_.world().runtime().activeScene().buildIndex(); }

    ShellWorld shell_;
    game::LoadingScreen* screen_ = nullptr;
};

// However fast the game scene could load, the overlay stays for its five seconds.
TEST_P(LoadingToTheGame, ShowsTheOverlayForFiveSecondsThenLoadsTheSwitchedScene) {
    screen_->toggleSwitchController->SetIsOn(GetParam().switchOn);
    screen_->ActiveLoading();
    EXPECT_TRUE(screen_->Loading->gameObject()->activeSelf());
    // The two steps straddle the limit: at 4.9 seconds the menu must still be active, at 5.1 the
    // game scene must be.
    shell_.world().StepSeconds(game::LoadingScreen::kMinimumSeconds - 0.1);
    EXPECT_EQ(ActiveScene(), kMenuScene);
    EXPECT_GT(screen_->Loading->alpha, 0.99f) << "faded in long before";
    shell_.world().StepSeconds(0.2);
    EXPECT_EQ(ActiveScene(), GetParam().expectedScene);
}

INSTANTIATE_TEST_SUITE_P(SceneSwitch, LoadingToTheGame,
                         testing::Values(SceneSwitchCase{true, 2}, SceneSwitchCase{false, 3}));

// Runs without a parameter, so neither this body nor SetUp may call GetParam.
TEST_F(LoadingToTheGame, TheBadgePulsesBetweenItsSizesUntilTheNotesAreOpened) {
    // Both start beyond any expected width, so the first frame replaces them.
    float smallest = 1e9f;
    float largest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        shell_.world().Step(1);
        const float width = screen_->rectTransform->sizeDelta().x;
        smallest = std::min(smallest, width);
        largest = std::max(largest, width);
    }
    // Frames sample the pulse at separate moments and may miss its exact ends, hence the tolerance
    // of 5.
    EXPECT_NEAR(smallest, screen_->minSize.x, 5.0f);
    EXPECT_NEAR(largest, screen_->maxSize.x, 5.0f);
    screen_->SetNotas();
    EXPECT_FALSE(screen_->rectTransform->gameObject()->activeSelf());
    const float frozen = screen_->rectTransform->sizeDelta().x;
    shell_.world().Step(20);
    EXPECT_FLOAT_EQ(screen_->rectTransform->sizeDelta().x, frozen);
}

}  // namespace
}  // namespace shell_tests
