#pragma once

#include "engine/store/Prefs.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <filesystem>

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

}  // namespace shell_tests
