/*
 * Starts the game binary through a shell with the display variables removed, and checks its exit
 * status and printed text. The windowed run must fail with advice, while the headless run must
 * succeed under the same conditions.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// The arguments are left unquoted so that the shell splits them into words. If the pipe cannot be
// opened, the status stays -1 and the output empty.
Outcome RunWithoutDisplay(const std::string& arguments) {
    const std::string command = std::string(
                                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                    "ASAN_OPTIONS=detect_leaks=0 '") +
                                EMPINA_GAME_BINARY + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), read);
    }
    // Reading to the end first keeps the child from blocking on a full pipe; pclose then waits for
    // it.
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Without a display the game must not run on invisibly: it stops and says
// how to play anyway.
TEST(WindowBackend, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
    const Outcome windowed = RunWithoutDisplay("--frames 1");
    EXPECT_NE(windowed.status, 0) << windowed.output;
    EXPECT_NE(windowed.output.find("no display"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;

    const Outcome headless = RunWithoutDisplay("--headless --frames 1");
    EXPECT_EQ(headless.status, 0) << headless.output;
}

}  // namespace
