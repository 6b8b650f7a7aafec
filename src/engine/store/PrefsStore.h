#pragma once

#include "engine/store/PrefsValue.h"

#include <filesystem>
#include <memory>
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
// A database that cannot be opened or is damaged is moved aside and replaced (see
// PrefsDatabase); if no database can be had at all, the store still works for this run, keeps
// nothing, and has said so in the log. Not thread-safe: use it from the game thread.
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
    // Flushes everything to disk. False (and logged) when it could not.
    bool Save();

    // False when no database could be opened and values live only until the game ends.
    bool IsPersistent() const { return database_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

private:
    template <typename T>
    T Read(std::string_view key, T defaultValue) const;
    template <typename T>
    void Store(std::string_view key, T value);

    std::filesystem::path file_;
    PrefsEntries entries_;
    std::unique_ptr<PrefsDatabase> database_;
};

}  // namespace engine
