#pragma once

#include "engine/store/Prefs.h"
#include "support/ChildProcess.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

namespace shell_tests {

// A headless world whose process-wide store is a fresh one in a folder of its own.
class ShellWorld {
public:
    ShellWorld() { engine::Prefs::Open(StoreFile()); }
    ~ShellWorld() { engine::Prefs::Close(); }

    testing_support::HeadlessWorld& world() { return world_; }
    engine::LogCapture& log() { return world_.log(); }
    engine::PrefsStore& store() { return engine::Prefs::Store(); }
    const testing_support::TempFolder& folder() const { return folder_; }
    std::filesystem::path StoreFile() const { return folder_ / engine::PrefsStore::kFileName; }
    // Closes the store and opens it again from disk, as the next launch would.
    void Restart() {
        engine::Prefs::Close();
        engine::Prefs::Open(StoreFile());
    }

private:
    testing_support::TempFolder folder_;
    testing_support::HeadlessWorld world_;
};

// A description as a test name: letters and digits, everything else an underscore.
inline std::string TestNameOf(std::string description) {
    for (char& c : description) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return description;
}

// Runs `play` in a child process with its own world and the store in `file`, then kills the
// child with SIGKILL the moment `play` has returned, as a player pulling the plug would.
inline void KillRightAfter(const std::filesystem::path& file,
                           const std::function<void(testing_support::HeadlessWorld&)>& play) {
    testing_support::ChildProcess child([&](testing_support::ChildProcess::Channel& channel) {
        testing_support::HeadlessWorld world;
        engine::Prefs::Open(file);
        play(world);
        channel.Send("done");
        channel.WaitToBeKilled();
    });
    ASSERT_EQ(child.ReadLine(), "done");
    child.Kill(SIGKILL);
    ASSERT_TRUE(child.WaitKilledBy(SIGKILL));
}

}  // namespace shell_tests
