/*
 * Simulates repeated launches of the app and checks the stored launch count, the review requests
 * and the update check. Each launch is a new component on a new object, while the store in the
 * shared ShellWorld carries the count from one to the next.
 */
#include "game/services/Doideira.h"

#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

namespace services_tests {
namespace {

// One launch: the counter component starts and its prompts get their answers.
void Launch(shell_tests::ShellWorld& shell) {
    engine::GameObject::Create("Launch")->AddComponent<game::Doideira>();
    shell.world().Step(3);
}

TEST(Doideira, AsksForAReviewOnTheThirdAndTenthLaunchOnly) {
    engine::Services::UseDesktop();
    shell_tests::ShellWorld shell;
    std::vector<int> reviewed;
    for (int launch = 1; launch <= 13; ++launch) {
        // The log is emptied before each launch, so a line left by an earlier one cannot satisfy
        // the checks.
        shell.log().Clear();
        Launch(shell);
        // The message shows the stored count plus one. Storage stops at 10, so launches 11, 12 and
        // 13 all report 11.
        EXPECT_TRUE(shell.log().Contains("The app has been launched " +
                                         std::to_string(std::min(launch, 11)) + " times"))
            << launch;
        if (shell.log().Contains("ReviewRequestSent")) {
            reviewed.push_back(launch);
            EXPECT_TRUE(shell.log().Contains("Review prompt would be shown now"));
        }
        EXPECT_TRUE(shell.log().Contains("Update check requested")) << "at every start";
    }
    EXPECT_EQ(reviewed, (std::vector<int>{3, 10}));
    EXPECT_EQ(shell.store().GetInt(game::Doideira::kLaunchesKey), 10) << "the count stops at 10";
}

TEST(Doideira, ADamagedCountIsTakenAsItsNearestSaneValue) {
    shell_tests::ShellWorld shell;
    shell.store().SetInt(game::Doideira::kLaunchesKey, -40);
    Launch(shell);
    // The -40 is taken as 0, and this launch then raises it to 1.
    EXPECT_EQ(shell.store().GetInt(game::Doideira::kLaunchesKey), 1);
}

}  // namespace
}  // namespace services_tests
