#include "game/services/PrivacyManager.h"

#include "game/services/ScriptedConsent.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <string>

namespace services_tests {
namespace {

using Answer = ScriptedConsent::Answer;

constexpr int kStartScene = 80;

struct ConsentCase {
    Answer answer;
    int formsShown;
    const char* expectedLog;
    // Frames during which the start scene is still shown, and the frames it takes in all.
    int framesStill;
    int framesToMenu;
};

class ConsentStep : public testing::TestWithParam<ConsentCase> {};

// Scene 1 stands in for the garage menu; the start scene holds only the consent step.
void RegisterScenes() {
    engine::SceneManager::RegisterScene(1, "garage-stand-in", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene(kStartScene, "consent-start", [](engine::Scene&) {
        engine::GameObject::Create("Privacy")->AddComponent<game::PrivacyManager>();
    });
}

int ActiveScene(shell_tests::ShellWorld& shell) {
    return shell.world().runtime().activeScene().buildIndex();
}

TEST_P(ConsentStep, ReachesTheGarageMenuWhateverTheServiceAnswers) {
    const ConsentCase& c = GetParam();
    shell_tests::ShellWorld shell;
    RegisterScenes();
    auto consent = std::make_unique<ScriptedConsent>(c.answer);
    ScriptedConsent& scripted = *consent;
    engine::Services::SetConsent(std::move(consent));
    ASSERT_TRUE(shell.world().runtime().LoadFirstScene(kStartScene));

    shell.world().Step(c.framesStill);
    EXPECT_EQ(ActiveScene(shell), kStartScene) << "not before the answer";
    shell.world().Step(c.framesToMenu - c.framesStill);
    EXPECT_EQ(ActiveScene(shell), 1);
    EXPECT_EQ(scripted.formsShown, c.formsShown);
    EXPECT_FALSE(scripted.underAgeTag);
    EXPECT_TRUE(shell.log().Contains("Atualizando status de consentimento..."));
    EXPECT_TRUE(shell.log().Contains(c.expectedLog)) << c.expectedLog;
    EXPECT_TRUE(shell.log().Contains("Carregando cena do jogo..."));
    engine::Services::UseDesktop();
}

// Frames: the request in the first frame's Start, the answer at the next frame's start, the
// scene load at the end of that frame; a form takes one frame more. A silent service is given
// up on after ten seconds.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentStep,
    testing::Values(
        ConsentCase{Answer::NotRequired, 0, "Status do Consentimento: NotRequired", 1, 2},
        ConsentCase{Answer::Required, 1, "Formulário de consentimento carregado com sucesso.", 2,
                    3},
        ConsentCase{Answer::UpdateFails, 0, "Erro ao atualizar o consentimento: no network", 1, 2},
        ConsentCase{Answer::FormFails, 1, "Erro ao carregar formulário: form unavailable", 2, 3},
        ConsentCase{Answer::Never, 0, "did not answer within 10 s", 590, 620}));

TEST(PrivacyManager, TheStartSceneIsBlackWhileItWaits) {
    shell_tests::ShellWorld shell;
    engine::SceneManager::RegisterScene(kStartScene + 1, "consent-camera", [](engine::Scene&) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("Privacy")->AddComponent<game::PrivacyManager>();
    });
    engine::Services::SetConsent(std::make_unique<ScriptedConsent>(Answer::Never));
    ASSERT_TRUE(shell.world().runtime().LoadFirstScene(kStartScene + 1));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(
        camera->backgroundColor.r + camera->backgroundColor.g + camera->backgroundColor.b, 0.0f);
    EXPECT_FLOAT_EQ(camera->backgroundColor.a, 1.0f);
    engine::Services::UseDesktop();
}

}  // namespace
}  // namespace services_tests
