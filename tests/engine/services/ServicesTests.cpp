/*
 * Checks the desktop versions of the platform services: consent, network, browser, vibration and
 * the ones that only answer and log. Most requests take a callback, so a test makes the request,
 * steps a headless world and then looks at what the callback stored. The Services class is reached
 * through static calls and keeps its setup between tests, which is why tests that use it call
 * UseDesktop first.
 */
#include "engine/services/Services.h"

#include "engine/services/DesktopConsent.h"
#include "engine/services/GamepadVibration.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

using testing_support::HeadlessWorld;

TEST(DesktopConsent, AnswersNotRequiredOnTheNextFrame) {
    HeadlessWorld world;
    DesktopConsent consent;
    int answers = 0;
    // Starts with a value, so finding it empty later proves that the callback ran and passed no
    // error.
    std::optional<std::string> error{"unset"};
    consent.RequestConsentInfoUpdate({}, [&](std::optional<std::string> answer) {
        ++answers;
        error = answer;
    });
    EXPECT_EQ(answers, 0) << "an SDK answers later, never inside the request";
    // The status changes together with the answer, not when the request is made.
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    world.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::NotRequired);
    // Three more frames give a repeated answer the chance to show up in the count.
    world.Step(3);
    EXPECT_EQ(answers, 1) << "each answer comes once";
}

TEST(DesktopConsent, AnAnswerStillOnItsWayOutlivesTheServiceThatPostedIt) {
    HeadlessWorld world;
    int answers = 0;
    {
        // The service is destroyed at the end of this block while its answer is still pending. The
        // posted answer therefore has to work without the service, and `answers` is declared
        // outside the block because the callback writes to it afterwards.
        DesktopConsent consent;
        consent.RequestConsentInfoUpdate({}, [&](std::optional<std::string>) { ++answers; });
    }
    world.Step();
    EXPECT_EQ(answers, 1);
}

TEST(Services, DesktopNetworkIsReachableUnlessOffline) {
    Services::UseDesktop(false);
    EXPECT_TRUE(Services::Network().IsReachable());
    Services::UseDesktop(true);
    EXPECT_FALSE(Services::Network().IsReachable());
    // Replaces the offline choice, which would otherwise stay in force for later tests in the same
    // process.
    Services::UseDesktop();
}

TEST(Services, ReviewUpdateAndAnalyticsStandInsAnswerAndLog) {
    HeadlessWorld world;
    Services::UseDesktop();
    std::optional<ReviewErrorCode> review;
    std::optional<bool> update;
    std::optional<DependencyStatus> analytics;
    Services::Review().RequestReviewFlow([&](ReviewErrorCode code, ReviewInfo) { review = code; });
    Services::Update().RequestAppUpdateInfo([&](bool ok, AppUpdateInfo) { update = ok; });
    Services::Analytics().CheckAndFixDependencies([&](DependencyStatus s) { analytics = s; });
    // There is no app before the dependency check has answered; the same call returns one after
    // the step below.
    EXPECT_EQ(Services::Analytics().DefaultApp(), nullptr);
    world.Step();
    EXPECT_EQ(review, ReviewErrorCode::NoError);
    // An empty optional does not equal false, so this also fails if the callback never ran.
    EXPECT_EQ(update, false) << "nothing to install on the desktop";
    EXPECT_EQ(analytics, DependencyStatus::Available);
    EXPECT_NE(Services::Analytics().DefaultApp(), nullptr);
    EXPECT_TRUE(world.log().Contains("Review flow requested"));
    EXPECT_TRUE(world.log().Contains("Analytics prepared"));
}

struct UrlCase {
    const char* url;
    bool safe;
};

class BrowserUrls : public testing::TestWithParam<UrlCase> {};

TEST_P(BrowserUrls, OnlyPlainWebAddressesAreOpened) {
    EXPECT_EQ(BrowserService::IsSafeUrl(GetParam().url), GetParam().safe) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, BrowserUrls,
    testing::Values(UrlCase{"https://www.instagram.com/empina", true},
                    UrlCase{"http://example.org/a?b=c&d=e", true}, UrlCase{"https://", false},
                    UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                    UrlCase{"ftp://example.org", false},
                    UrlCase{"https://example.org/;rm -rf ~", false},
                    UrlCase{"https://example.org/$(reboot)\n", false},
                    UrlCase{"https://example.org/`id`", false},
                    UrlCase{"https://example.org/\"quoted\"", false}, UrlCase{"", false}));

TEST(SdlBrowser, RefusesAnUnsafeAddressAndOnlyLogsWithoutAWindow) {
    HeadlessWorld world;
    Services::UseDesktop();
    EXPECT_FALSE(Services::Browser().OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Refused to open the address"));
    // The result is true although nothing opens: it says the address was accepted, and the log
    // line shows which one.
    EXPECT_TRUE(Services::Browser().OpenUrl("https://example.org/empina"));
    EXPECT_TRUE(world.log().Contains("Would open https://example.org/empina"));
}

TEST(GamepadVibration, WithoutAGamepadAVibrationDoesNothing) {
    GamepadVibration vibration;
    vibration.Vibrate(200);
    EXPECT_EQ(vibration.lastRumbled(), 0);
    // A negative length has to be accepted and have no effect, just like the ordinary one above.
    vibration.Vibrate(-5);
    EXPECT_EQ(vibration.lastRumbled(), 0);
}

}  // namespace
}  // namespace engine
