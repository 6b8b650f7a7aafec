/*
 * Follows a launch from scene 0 to the garage and checks what becomes of the player's progress on
 * the way. The tests cover a new store, repeated scene loads, a store in the old layout, and a
 * restart after a kill. Progress is seen in two places, the Save object that lives across scenes
 * and the preference store on disk. Tests that prepare or reuse a store file open it themselves
 * before launching.
 */
#include "content/scenes/SceneList.h"

#include "game/shell/Language.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/Runtime.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace content_tests {
namespace {

using game::Save;

// Launches the game at scene 0 and runs until it has left the start scene.
void LaunchToTheGarage(testing_support::HeadlessWorld& world) {
    // Both calls must come before the load: the scenes have to be known for index 0 to mean
    // anything, and the services have to be in place when the start scene runs.
    content::RegisterScenes();
    engine::Services::UseDesktop();
    ASSERT_TRUE(world.runtime().LoadFirstScene(0));
    world.Step(5);
    ASSERT_EQ(world.runtime().activeScene().buildIndex(), 1);
    ASSERT_NE(Save::Instance(), nullptr);
}

TEST(StartFlow, AFirstLaunchReachesTheGarageWithTheStartingMoney) {
    shell_tests::ShellWorld shell;
    LaunchToTheGarage(shell.world());
    EXPECT_FLOAT_EQ(Save::Instance()->Money, Save::kStartingMoney);
    EXPECT_FLOAT_EQ(shell.store().GetFloat(Save::kMoneyKey), Save::kStartingMoney);
    EXPECT_TRUE(shell.log().Contains("Não")) << "no old save layout in a new store";
    EXPECT_TRUE(shell.log().Contains("Carregando cena do jogo..."));
    EXPECT_EQ(shell.store().GetInt("TimesLaunched-KZ"), 1);
}

// The starting 2000 plus the 500 earned must still be 2500 after two more loads. Going back to
// scene 0 runs the start scene again, where a second Save could appear. The same pointer and a
// count of one show that the first was kept.
TEST(StartFlow, TheProgressSurvivesEverySceneLoadAndIsMadeOnce) {
    shell_tests::ShellWorld shell;
    LaunchToTheGarage(shell.world());
    Save* save = Save::Instance();
    ASSERT_TRUE(save->MoneySystem(500.0f, Save::kEarn));
    engine::SceneManager::LoadScene("test-track");
    shell.world().Step(2);
    EXPECT_EQ(Save::Instance(), save);
    engine::SceneManager::LoadScene(0);
    shell.world().Step(5);
    ASSERT_EQ(shell.world().runtime().activeScene().buildIndex(), 1) << "back through consent";
    EXPECT_EQ(Save::Instance(), save);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Save>().size(), 1u);
    EXPECT_FLOAT_EQ(save->Money, 2500.0f);
}

TEST(StartFlow, AStoreInTheOldLayoutIsWipedBeforeTheFirstScene) {
    testing_support::TempFolder folder;
    const auto file = folder / engine::PrefsStore::kFileName;
    {
        // The inner scope ends this store before the game opens the same file, so there are never
        // two open at once.
        engine::PrefsStore prepared(file);
        prepared.SetInt("PBRMoneySystem", 1);
        prepared.SetFloat(Save::kMoneyKey, 50.0f);
        prepared.SetInt("0-Bike", 1);
        prepared.SetInt("3-Bike", 1);
        prepared.SetInt("TimesLaunched-KZ", 7);
        prepared.Save();
    }
    testing_support::HeadlessWorld world;
    engine::Prefs::Open(file);
    LaunchToTheGarage(world);
    engine::PrefsStore& store = engine::Prefs::Store();
    EXPECT_FALSE(store.HasKey("PBRMoneySystem"));
    // The 50 in the file must give way to the starting money, and the owned motorcycle to 0. The
    // launch count reads 1 and not 8, so it too was wiped and then counted afresh.
    EXPECT_FLOAT_EQ(Save::Instance()->Money, Save::kStartingMoney) << "a first run again";
    EXPECT_EQ(store.GetInt("3-Bike"), 0);
    EXPECT_EQ(store.GetInt("TimesLaunched-KZ"), 1);
    engine::Prefs::Close();
}

TEST(StartFlow, MoneyPurchasesAndSettingsSurviveAKillAndARestart) {
    testing_support::TempFolder folder;
    const auto file = folder / engine::PrefsStore::kFileName;
    // The callback never saves the store explicitly, so each change has to reach the file through
    // the call that makes it. Spending 1500 of 2000 leaves the 500 expected below.
    shell_tests::KillRightAfter(file, [](testing_support::HeadlessWorld& world) {
        LaunchToTheGarage(world);
        Save* save = Save::Instance();
        save->MoneySystem(1500.0f, Save::kSpend);
        save->SaveMotorcycleStatus(1);
        game::Language::Choose(game::Language::kSpanish);
    });
    testing_support::HeadlessWorld world;
    engine::Prefs::Open(file);
    LaunchToTheGarage(world);
    EXPECT_FLOAT_EQ(Save::Instance()->Money, 500.0f);
    EXPECT_EQ(Save::Instance()->Status[1], 1);
    EXPECT_EQ(game::Language::Current(), game::Language::kSpanish);
    // Two shows that both launches counted against the same store.
    EXPECT_EQ(engine::Prefs::Store().GetInt("TimesLaunched-KZ"), 2);
    // The store is closed while its temporary folder still exists, as the folder is removed when
    // the test returns.
    engine::Prefs::Close();
}

}  // namespace
}  // namespace content_tests
