/*
 * Plays through unlocking a motorcycle with a rewarded advert, from the press on the panel to the
 * reward or the failure. The fixture's Open builds the progress, the garage entry and the panel on
 * a house advert service that either has adverts or has none. The tests then call the panel, step
 * simulated time past each stage and look at the screen, the log, the progress in memory and the
 * store. Timings are chosen between the stages, so a change to a fade or a delay can break several
 * tests.
 */
#include "game/services/LoadADS.h"

#include "game/services/ADS.h"
#include "game/shell/MotorcycleStatus.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace services_tests {
namespace {

using engine::GameObject;

// The progress with its adverts, one motorcycle for sale and the garage's advert panel.
class AdvertUnlock : public testing::Test {
protected:
    void Open(bool fill, bool developer = false) {
        // The service goes in before any component exists, so the first load already meets the
        // fill this test asked for.
        engine::Services::SetAds(std::make_unique<engine::HouseAds>(fill));
        GameObject* progress = GameObject::Create("Save");
        save_ = progress->AddComponent<game::Save>();
        // Slot 0 is owned and slot 1 is not. The entry's ID and the panel's Index below both refer
        // to slot 1, and they have to agree for the unlock to land there.
        save_->Status = {1, 0};
        save_->CityBike = {0, 0};
        save_->Brenvik = developer;
        ads_ = progress->AddComponent<game::ADS>();
        entry_ = GameObject::Create("Bike-1")->AddComponent<game::MotorcycleStatus>();
        entry_->ID = 1;
        GameObject* veil =
            GameObject::Create("AdvertPanel", std::make_unique<engine::RectTransform>());
        panel_ = veil->AddComponent<game::LoadADS>();
        panel_->canvasGroup = veil->AddComponent<engine::CanvasGroup>();
        panel_->Progress = GameObject::Create("Progress");
        panel_->Erro = GameObject::Create("Erro");
        panel_->MotorcycleStatus = entry_;
        panel_->Index = 1;
        panel_->SetLoadADS();
        // A few frames let the components start and the first load finish, so a test begins with
        // its advert ready or already refused.
        shell_.world().Step(3);
    }

    engine::HouseAdPanel* AdvertOnScreen() {
        return engine::Object::FindObjectOfType<engine::HouseAdPanel>();
    }

    // Looks at the entry, the progress in memory and the store separately, since a reward could
    // reach one of them without the others.
    void ExpectNothingUnlocked() {
        EXPECT_FALSE(entry_->ADS);
        EXPECT_EQ(save_->Status[1], 0);
        EXPECT_EQ(AdvertOnScreen(), nullptr);
        EXPECT_EQ(shell_.store().GetInt(game::Save::BikeKey(1)), 0);
    }

    // The advert service is global and outlives the fixture, so the desktop services are put back
    // for the tests that follow. This runs before the members are destroyed, while shell_ still
    // exists.
    ~AdvertUnlock() override { engine::Services::UseDesktop(); }

    shell_tests::ShellWorld shell_;
    game::Save* save_ = nullptr;
    game::ADS* ads_ = nullptr;
    game::MotorcycleStatus* entry_ = nullptr;
    game::LoadADS* panel_ = nullptr;
};

// A ready advert shows two to three seconds after the press (the fade in, the countdown's
// next tick, the fade out); closing it early still unlocks.
TEST_F(AdvertUnlock, AReadyAdvertShowsAndClosingItEarlyLendsTheMotorcycleForTheRun) {
    Open(true);
    ASSERT_TRUE(panel_->Load) << "loaded at start";
    panel_->Call();
    shell_.world().StepSeconds(1.5);
    EXPECT_EQ(AdvertOnScreen(), nullptr) << "the panel fades in first";
    // Brings the total to 3.2 s, just past the latest moment at which a ready advert may appear.
    shell_.world().StepSeconds(1.7);
    engine::HouseAdPanel* advert = AdvertOnScreen();
    ASSERT_NE(advert, nullptr);
    // Time is still left on the advert, which makes the close that follows an early one.
    EXPECT_GT(advert->secondsLeft(), 0.0f);
    EXPECT_FALSE(ads_->OnOpenApp) << "no app-open advert over this one";
    advert->Close();
    // At 0.05 s the reward must still be pending. The next step makes it 0.15 s, past the 0.1 s
    // wait.
    shell_.world().StepSeconds(0.05);
    EXPECT_FALSE(entry_->ADS) << "the reward waits 0.1 s after the close";
    shell_.world().StepSeconds(0.1);
    EXPECT_TRUE(entry_->ADS);
    // The motorcycle is lent in memory only. The store keeps 0 for it, so the loan does not
    // survive a restart.
    EXPECT_EQ(save_->Status[1], 1);
    EXPECT_EQ(save_->SelectedMotorcycle, 1);
    EXPECT_EQ(shell_.store().GetInt(game::Save::BikeKey(1)), 0)
        << "after a restart it must be bought";
    EXPECT_TRUE(ads_->OnOpenApp) << "allowed again with the reward";
}

struct FailureCase {
    const char* what;
    bool fill;
    bool developer;
};

// WithParamInterface adds the parameter alone. AdvertUnlock already derives from testing::Test,
// and TestWithParam would bring in a second copy of that base.
class AdvertFailure : public AdvertUnlock, public testing::WithParamInterface<FailureCase> {};

// Without an advert the countdown runs out, the failure shows for two seconds, a pop-up says
// why and the player keeps what they had.
TEST_P(AdvertFailure, RunsTheCountdownShowsTheFailureAndGrantsNothing) {
    const FailureCase& c = GetParam();
    Open(c.fill, c.developer);
    const float money = save_->Money;
    panel_->Call();
    // At 9.5 s the countdown is still on screen, and one second later the failure has replaced it.
    // The last step brings the total to 14 s, after the failure has been shown and the panel has
    // faded out.
    shell_.world().StepSeconds(9.5);
    EXPECT_TRUE(panel_->Progress->activeSelf()) << c.what;
    EXPECT_FLOAT_EQ(panel_->canvasGroup->alpha, 1.0f);
    shell_.world().StepSeconds(1.0);
    EXPECT_TRUE(panel_->Erro->activeSelf()) << c.what;
    EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, "nothing is unlocked"));
    EXPECT_TRUE(shell_.log().Contains("Pop-up message 10")) << "the pop-up that says why";
    shell_.world().StepSeconds(3.5);
    EXPECT_FLOAT_EQ(panel_->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(panel_->ii) << "ready for the next press";
    // The attempts must be back at their full number, or a later press would start with fewer
    // tries.
    EXPECT_EQ(panel_->tentativas, game::LoadADS::kAttempts);
    ExpectNothingUnlocked();
    EXPECT_FLOAT_EQ(save_->Money, money);
}

// The first case has no adverts to give. The second has them, but the developer flag keeps the
// network from starting, and the player must see the same failure.
INSTANTIATE_TEST_SUITE_P(NoAdvert, AdvertFailure,
                         testing::Values(FailureCase{"--ads none", false, false},
                                         FailureCase{"the developer flag never starts the network",
                                                     true, true}));

TEST_F(AdvertUnlock, WithoutFillEveryLoadAttemptFailsWithTheNetworksError) {
    Open(false);
    panel_->Call();
    shell_.world().StepSeconds(12.0);
    int failures = 0;
    for (const engine::LogLine& line : shell_.log().Lines()) {
        // The comparison yields 0 or 1, so the sum counts the lines that match the message
        // exactly.
        failures += line.message == "Rewarded ad failed to load an ad with error : no fill";
    }
    EXPECT_EQ(failures, 4) << "at start, then at 6, 3 and 0 seconds left";
}

TEST_F(AdvertUnlock, ASecondPressDuringTheCountdownStartsNoSecondOne) {
    Open(false);
    panel_->Call();
    shell_.world().StepSeconds(3.05);
    panel_->Call();
    shell_.world().StepSeconds(1.0);
    // About 4.05 s have passed since the first press. A second countdown would have reset the
    // remaining time or taken it down faster, so exactly 6 shows that the first ran on
    // undisturbed.
    EXPECT_FLOAT_EQ(panel_->timeLeft, 6.0f);
}

// The reward belongs to the request: once its garage is gone it reaches nobody else.
TEST_F(AdvertUnlock, ARewardWhoseGarageHasClosedIsDropped) {
    Open(true);
    panel_->Call();
    shell_.world().StepSeconds(3.2);
    engine::HouseAdPanel* advert = AdvertOnScreen();
    ASSERT_NE(advert, nullptr);
    engine::Object::Destroy(panel_->gameObject());
    // The destruction takes a frame to go through, so the panel is truly gone before the advert
    // closes.
    shell_.world().Step(1);
    advert->Close();
    // Waits well past the 0.1 s reward delay, so a reward that still got through would be seen.
    // The entry and the progress live on other objects and can still be read.
    shell_.world().StepSeconds(0.3);
    EXPECT_FALSE(entry_->ADS);
    EXPECT_EQ(save_->Status[1], 0);
    EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, "after its garage had closed"));
}

}  // namespace
}  // namespace services_tests
