/*
 * Hands out one lazily created store, saving it before release.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"

namespace engine {

PrefsStore& Prefs::Store() {
    if (!store_) {
        Open(PrefsStore::DefaultFile());
    }
    // This reference dangles after the next Open or Close.
    return *store_;
}

void Prefs::Open(const std::filesystem::path& file) {
    // Closing first keeps two stores from sharing one file.
    Close();
    store_ = std::make_unique<PrefsStore>(file);
    Log::Info("Settings and progress are kept in {}", file.string());
}

void Prefs::Close() {
    if (store_) {
        store_->Save();
        store_.reset();
    }
}

}  // namespace engine
