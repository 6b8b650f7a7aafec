/*
 * Takes house adverts through loading, showing and closing in a headless world and checks which
 * events they raise and in what order. A Recorder asks for one advert, hooks its full-screen
 * events and appends them, with the reward, to one list that a test compares as a whole. The
 * answer to a load does not come inside the call, so the tests step the world once before they
 * touch the advert.
 */
#include "engine/services/HouseAds.h"

#include "engine/core/Object.h"
#include "engine/services/HouseAdPanel.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace services_tests {
namespace {

using engine::AdKind;

// Loads one advert of `kind` and records its events in order.
struct Recorder {
    // Null until a load succeeds, so Show() may be called only after that.
    std::shared_ptr<engine::Advert> advert;
    std::string error;
    std::vector<std::string> events;
    // Tells a load that is still pending from one that answered without an advert, as both leave
    // `advert` null.
    bool answered = false;

    void Load(engine::HouseAds& network, AdKind kind) {
        // The callback and the event handlers set in it capture `this`, so the Recorder has to
        // stay at the same address until the answer and the last event have come.
        network.Load(
            kind, "unit", "",
            [this](std::shared_ptr<engine::Advert> made, const std::string& failure) {
                answered = true;
                advert = std::move(made);
                error = failure;
                if (advert) {
                    advert->OnAdFullScreenContentOpened = [this] { events.push_back("opened"); };
                    advert->OnAdFullScreenContentClosed = [this] { events.push_back("closed"); };
                    advert->OnAdFullScreenContentFailed = [this](const std::string&) {
                        events.push_back("failed");
                    };
                }
            });
    }

    void Show() {
        // The reward goes into the same list as the other events, so its place between "opened"
        // and "closed" is checked too.
        advert->Show([this](const engine::AdReward&) { events.push_back("rewarded"); });
    }
};

engine::HouseAdPanel* OnScreen() {
    return engine::Object::FindObjectOfType<engine::HouseAdPanel>();
}

TEST(HouseAds, ALoadAnswersOnTheNextFrame) {
    testing_support::HeadlessWorld world;
    engine::HouseAds network(true);
    Recorder loaded;
    loaded.Load(network, AdKind::Rewarded);
    EXPECT_FALSE(loaded.answered);
    world.Step(1);
    ASSERT_TRUE(loaded.answered);
    ASSERT_NE(loaded.advert, nullptr);
    EXPECT_TRUE(loaded.advert->CanShowAd());
}

struct WatchCase {
    const char* what;
    AdKind kind;
    // Time stepped between showing the advert and pressing its close button.
    double watchSeconds;
    std::vector<std::string> events;
};

class Watching : public testing::TestWithParam<WatchCase> {};

TEST_P(Watching, ReportsItsEventsInTheOrderOfARealNetwork) {
    const WatchCase& c = GetParam();
    testing_support::HeadlessWorld world;
    engine::HouseAds network(true);
    Recorder loaded;
    loaded.Load(network, c.kind);
    world.Step(1);
    ASSERT_NE(loaded.advert, nullptr);
    loaded.Show();
    EXPECT_FALSE(loaded.advert->CanShowAd()) << "an advert shows once";
    world.StepSeconds(c.watchSeconds);
    ASSERT_NE(OnScreen(), nullptr) << "the panel waits for its close button";
    OnScreen()->Close();
    // The panel is looked up again only after one more frame, so its removal need not happen
    // inside Close().
    world.Step(1);
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_EQ(loaded.events, c.events) << c.what;
}

// Waiting 0.2 seconds past kCountdownSeconds puts the close after the countdown, while 1.0 second
// closes the panel before the reward is due. The interstitial waits as long as the first case and
// still expects no reward, so there the kind decides and not the time.
INSTANTIATE_TEST_SUITE_P(
    Adverts, Watching,
    testing::Values(WatchCase{"watched to the end",
                              AdKind::Rewarded,
                              engine::HouseAds::kCountdownSeconds + 0.2,
                              {"opened", "rewarded", "closed"}},
                    WatchCase{"closed early", AdKind::Rewarded, 1.0, {"opened", "closed"}},
                    WatchCase{"an interstitial pays nothing",
                              AdKind::Interstitial,
                              engine::HouseAds::kCountdownSeconds + 0.2,
                              {"opened", "closed"}}));

TEST(HouseAds, WithoutFillEveryLoadFailsWithNoFill) {
    testing_support::HeadlessWorld world;
    engine::HouseAds network(false);
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::RewardedInterstitial}) {
        Recorder loaded;
        loaded.Load(network, kind);
        world.Step(1);
        ASSERT_TRUE(loaded.answered);
        // A failed load still answers: the advert is null and the reason is in the error text.
        EXPECT_EQ(loaded.advert, nullptr);
        EXPECT_EQ(loaded.error, engine::HouseAds::kNoFill);
    }
}

TEST(HouseAds, ShowingAnAdvertTwiceFailsTheSecondTime) {
    testing_support::HeadlessWorld world;
    engine::HouseAds network(true);
    Recorder loaded;
    loaded.Load(network, AdKind::Rewarded);
    world.Step(1);
    loaded.Show();
    // No frame passes between the two calls or before the check, so both "opened" and "failed"
    // have to be raised inside Show() itself.
    loaded.Show();
    EXPECT_EQ(loaded.events, (std::vector<std::string>{"opened", "failed"}));
}

}  // namespace
}  // namespace services_tests
