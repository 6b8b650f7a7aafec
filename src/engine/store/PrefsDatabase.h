#pragma once

#include "engine/store/PrefsValue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind PrefsStore: one table of key and typed value, in WAL mode so that each
// write is a small append that a crash of the game cannot lose. Every method logs its own
// failures and reports them as false.
class PrefsDatabase {
public:
    // Opens `file`, creating it when missing, and reads every entry into `entries`. A damaged
    // file (SQLite reports corruption, it is not a database, or something else stands in its
    // place) is renamed to "<file>.damaged-<time>" and a fresh database is made in its place.
    // A file that only cannot be written now (a full disk, a read-only file or folder, another
    // process holding a lock) is left as it is: its entries are still read when it can be read,
    // and nothing is returned, so the caller can try again later.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file,
                                               PrefsEntries& entries);
    // Open for a later attempt: the same, except that a file still not writable is not logged
    // again.
    static std::unique_ptr<PrefsDatabase> Reopen(const std::filesystem::path& file,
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
    // Immutable reads the file alone, without the write-ahead log's files.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    explicit PrefsDatabase(std::filesystem::path file);
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file,
                                               PrefsEntries& entries, bool logUnavailable);
    // The entries of a file that cannot be written, read without changing it.
    static void ReadWithoutWriting(const std::filesystem::path& file, PrefsEntries& entries);
    OpenOutcome TryOpen(PrefsEntries& entries, bool logUnavailable);
    // Each step returns an SQLite result code.
    int Connect(Access access);
    int CheckIntegrity();
    int Configure();
    int PrepareStatements();
    int ReadAll(PrefsEntries& entries);
    int Prepare(const char* sql, Statement& statement);
    int Execute(const char* sql);
    OpenOutcome Classify(int resultCode) const;
    std::string LastError(int resultCode) const;
    bool Run(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    void Close();

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    // The error of the write that failed last, so that an outage is logged once, not once per
    // retry; SQLITE_OK while writes succeed.
    int failingResult_ = 0;
};

}  // namespace engine
