#include "engine/store/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/PrefsDatabase.h"

#include <cmath>

namespace engine {

// Open fills entries_, so entries_ must stay declared before database_: members are constructed in
// declaration order.
PrefsStore::PrefsStore(std::filesystem::path file)
    : file_(std::move(file)), database_(PrefsDatabase::Open(file_, entries_)) {}

// Defined here because unique_ptr needs the complete PrefsDatabase type to delete it, and the
// header only declares that class.
PrefsStore::~PrefsStore() = default;

std::filesystem::path PrefsStore::DefaultFile() {
    return Paths::DataFolder() / kFileName;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return Read<int>(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, std::string(defaultValue));
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Store<int>(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("Refused to store NaN under the setting '{}'", key);
        return;
    }
    Store<float>(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Store<std::string>(key, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return;
    }
    entries_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
    WritePending();
}

void PrefsStore::DeleteAll() {
    entries_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
    WritePending();
}

bool PrefsStore::Save() {
    const bool written = WritePending();
    if (!database_) {
        Log::Warning("Settings cannot be saved: no settings database can be written at '{}'",
                     file_.string());
        return false;
    }
    if (!written) {
        Log::Error(
            "{} changes to the settings could not be written to '{}'; they are kept in "
            "memory and tried again",
            UnsavedChanges(), file_.string());
        return false;
    }
    return database_->Checkpoint();
}

// A database that could not be opened for writing is tried again. What it holds joins the
// values in memory, which are newer wherever both have a key.
void PrefsStore::Reconnect() {
    PrefsEntries onDisk;
    database_ = PrefsDatabase::Reopen(file_, onDisk);
    if (!database_ || pendingDeleteAll_) {
        return;
    }
    Log::Info("The settings database '{}' can be written again", file_.string());
    for (auto& [key, value] : onDisk) {
        if (!pending_.contains(key)) {
            entries_.try_emplace(key, std::move(value));
        }
    }
}

bool PrefsStore::WritePending() {
    if (UnsavedChanges() == 0) {
        return true;
    }
    if (!database_) {
        Reconnect();
        if (!database_) {
            return false;
        }
    }
    if (pendingDeleteAll_) {
        if (!database_->DeleteAll()) {
            return false;
        }
        pendingDeleteAll_ = false;
    }
    // Stops at the first refusal: the disk that refused one write refuses the next.
    for (auto change = pending_.begin(); change != pending_.end();
         change = pending_.erase(change)) {
        const bool written = change->second ? database_->Write(change->first, *change->second)
                                            : database_->Delete(change->first);
        if (!written) {
            return false;
        }
    }
    return true;
}

template <typename T>
T PrefsStore::Read(std::string_view key, T defaultValue) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return defaultValue;
    }
    // No conversion takes place: a key holding int 3 read through GetFloat gives the default, not
    // 3.0.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

// The value in memory always follows the latest Set, even when the disk refused it (that is
// logged by the database), so that the running game behaves the same either way; a refused
// write stays pending and is tried again.
template <typename T>
void PrefsStore::Store(std::string_view key, T value) {
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        const T* current = std::get_if<T>(&found->second);
        // Sliders and toggles write the same value over and over; only a change costs I/O. A
        // Set of the value already held still retries the writes the disk refused before.
        if (current != nullptr && *current == value) {
            WritePending();
            return;
        }
    }
    pending_.insert_or_assign(std::string(key), PrefsValue(value));
    if (found != entries_.end()) {
        found->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
    WritePending();
}

}  // namespace engine
