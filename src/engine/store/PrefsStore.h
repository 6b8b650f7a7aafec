#pragma once

#include "engine/store/PrefsValue.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PrefsDatabase;

// The game's settings and progress: ints, floats and strings by UTF-8 key, kept in one SQLite
// database. Reads come from a copy loaded at open, so a Get inside a frame does no I/O. Every
// Set is committed before it returns, so a crash of the game right after it loses nothing;
// Save() additionally makes the data survive a power cut.
//
// A key keeps the type it was last written with: reading it as another type gives the default.
// A damaged database is moved aside and replaced (see PrefsDatabase). One that only cannot be
// written now (a full disk, a read-only file or folder, another process holding a lock) is
// kept as it is: the values live on in memory, every change not yet on disk is written again
// at the next Set (of any key) and at Save(), and Save() reports whether everything is on
// disk. Not thread-safe: use it from the game thread.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    explicit PrefsStore(std::filesystem::path file);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // prefs.db in Paths::DataFolder().
    static std::filesystem::path DefaultFile();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // NaN is refused with a warning: SQLite cannot store it and it is never a real setting.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change not yet on disk and flushes everything to disk. False (and logged)
    // when it could not; the values stay in memory and are tried again.
    bool Save();

    // False when no database is open for writing now, so values live only in memory until
    // one can be opened.
    bool IsPersistent() const { return database_ != nullptr; }
    // How many changes (sets and deletions) are not on disk yet.
    size_t UnsavedChanges() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }
    const std::filesystem::path& File() const { return file_; }

private:
    template <typename T>
    T Read(std::string_view key, T defaultValue) const;
    template <typename T>
    void Store(std::string_view key, T value);
    // Writes the changes not yet on disk, opening the database first when it is not open;
    // true when none is left.
    bool WritePending();
    void Reconnect();

    std::filesystem::path file_;
    PrefsEntries entries_;
    std::unique_ptr<PrefsDatabase> database_;
    // Changes the disk has not taken yet, by key: the value to write, or nothing to delete.
    std::map<std::string, std::optional<PrefsValue>, std::less<>> pending_;
    bool pendingDeleteAll_ = false;
};

}  // namespace engine
