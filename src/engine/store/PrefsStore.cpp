/*
 * Serves typed settings from a map in memory and passes changes on to a database. The getters go
 * through Read, which looks only at the map; the setters go through Store, which drops unchanged
 * values, writes to the database and then updates the map. Deletions take the same order, database
 * first. Without a database the map carries on alone, and Save is the call that reports it.
 */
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
    if (database_) {
        database_->Delete(key);
    }
    entries_.erase(found);
}

void PrefsStore::DeleteAll() {
    if (database_) {
        database_->DeleteAll();
    }
    entries_.clear();
}

bool PrefsStore::Save() {
    if (!database_) {
        Log::Warning("Settings cannot be saved: no settings database is open");
        return false;
    }
    return database_->Checkpoint();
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
// logged by the database), so that the running game behaves the same either way.
template <typename T>
void PrefsStore::Store(std::string_view key, T value) {
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        // A change of type counts as a change: after SetInt 1, SetFloat 1.0 finds no float here
        // and is written.
        const T* current = std::get_if<T>(&found->second);
        // Sliders and toggles write the same value over and over; only a change costs I/O.
        if (current != nullptr && *current == value) {
            return;
        }
    }
    if (database_) {
        // The database gets a copy, because the value itself is moved into the map below.
        database_->Write(key, PrefsValue(value));
    }
    if (found != entries_.end()) {
        found->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine
