#pragma once

#include "engine/store/PrefsValue.h"

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind PrefsStore: one table of key and typed value, in WAL mode so that each
// write is a small append that a crash of the game cannot lose. Every method logs its own
// failures and reports them as false.
class PrefsDatabase {
public:
    // Opens `file`, creating it when missing, and reads every entry into `entries`. A file that
    // cannot be opened or fails its integrity check is renamed to "<file>.damaged-<time>" and a
    // fresh database is made in its place. Returns nothing when no database could be had.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file,
                                               PrefsEntries& entries);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool Write(std::string_view key, const PrefsValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    // Moves the write-ahead log into the database file and syncs it, so the data survives a
    // power cut as well as a crash of the game.
    bool Checkpoint();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    enum class OpenOutcome { Opened, Damaged, Unavailable };

    explicit PrefsDatabase(std::filesystem::path file);
    OpenOutcome TryOpen(PrefsEntries& entries);
    // Each step returns an SQLite result code.
    int Connect();
    int CheckIntegrity();
    int Configure();
    int PrepareStatements();
    int ReadAll(PrefsEntries& entries);
    int Prepare(const char* sql, Statement& statement);
    int Execute(const char* sql);
    OpenOutcome Classify(int resultCode);
    bool Run(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    void Close();

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

}  // namespace engine
