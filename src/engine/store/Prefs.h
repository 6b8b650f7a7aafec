#pragma once

#include "engine/store/PrefsStore.h"

#include <filesystem>
#include <memory>

namespace engine {

// The one PrefsStore of the process. The application opens it from the data folder when a run
// starts and closes it when the run ends; every part of the game reaches it through Store().
// Code that runs outside an application run (a tool, a test that did not open one) gets the
// store of the current data folder, opened on first use.
class Prefs {
public:
    static PrefsStore& Store();
    // Closes the store that is open (flushing it) and opens `file`.
    static void Open(const std::filesystem::path& file);
    // Flushes and closes the store; the next Store() opens the data folder's again.
    static void Close();
    static bool IsOpen() { return store_ != nullptr; }

private:
    static inline std::unique_ptr<PrefsStore> store_;
};

}  // namespace engine
