#include "engine/store/PrefsDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

// Another copy of the game may hold the file for a moment; waiting longer would stall a frame.
constexpr int kBusyTimeoutMilliseconds = 250;

// Runs at every open, so IF NOT EXISTS is what lets stored rows survive. WITHOUT ROWID keeps the
// rows in the key's own tree, so finding a key needs no second index.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// The value column has no declared type, so SQLite keeps each value's own storage class
// (INTEGER, REAL or TEXT) and that class is the preference's type.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";

// Gives 15 characters, such as 20240131-093005, which fit the buffer with room to spare. The
// fields run from year to second, so names built from it sort by time.
std::string LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

// "<file>.damaged-<time>", with a counter when a file of that name is already there.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".damaged-" + LocalTimeStamp();
    std::filesystem::path candidate = base;
    std::error_code error;
    // The counter starts at 2 because the plain name is the first try: base, then base-2, then
    // base-3. An error in the existence check reads as "not there" and ends the loop.
    for (int attempt = 2; std::filesystem::exists(candidate, error); ++attempt) {
        candidate = fmt::format("{}-{}", base, attempt);
    }
    return candidate;
}

// Keeps the damaged file (and its log, which holds the latest writes) for inspection, out of
// the way of the fresh database. Returns false when nothing could be moved.
bool MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // something to move.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return false;
    }
    std::filesystem::path aside = AsideName(file);
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("Cannot move the damaged settings database '{}' aside: {}", file.string(),
                   error.message());
        return false;
    }
    std::filesystem::path log = file.string() + "-wal";
    if (std::filesystem::exists(log, error)) {
        // SQLite finds a log by the database's name plus "-wal", so the log must take the new name
        // with the same ending to stay with its database. Left behind, it would sit beside the
        // fresh database under the name that one uses.
        std::filesystem::rename(log, aside.string() + "-wal", error);
    }
    // The "-shm" file is only an index into the log, which SQLite rebuilds, so it is removed
    // instead of kept.
    std::filesystem::remove(file.string() + "-shm", error);
    Log::Error(
        "The settings database '{}' was damaged; it was moved to '{}' and a fresh one "
        "is used",
        file.string(), aside.string());
    return true;
}

// "file:<path>?immutable=1", the path's bytes percent-encoded where a URI needs it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return uri + "?immutable=1";
}

// The C++ type picks the storage class, which ReadValue later turns back into the type. Text is
// bound without a copy (SQLITE_STATIC), so the value must outlive the step; Run steps and clears
// the bindings before Write returns.
void BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, static_cast<double>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size because fetching may convert the value, and the size
    // must be that of the converted bytes. Using the size also keeps zero bytes inside the text.
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

// A row holds a value of a type the store never writes only if something else wrote the file;
// such rows are skipped rather than guessed at.
bool ReadValue(sqlite3_stmt* statement, int column, PrefsValue& value) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 number = sqlite3_column_int64(statement, column);
            // SQLite integers have 64 bits. A stored 3000000000 is above INT_MAX (2147483647), so
            // its row is skipped instead of being cut to another number.
            if (number < INT_MIN || number > INT_MAX) {
                return false;
            }
            value = static_cast<int>(number);
            return true;
        }
        case SQLITE_FLOAT: {
            double number = sqlite3_column_double(statement, column);
            // Only finite numbers are tested against the float range: 1e39 is refused, while an
            // infinity passes and stays one as a float.
            if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
                return false;
            }
            value = static_cast<float>(number);
            return true;
        }
        case SQLITE_TEXT:
            value = ColumnText(statement, column);
            return true;
        default:
            return false;
    }
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(std::filesystem::path file) : file_(std::move(file)) {}

PrefsDatabase::~PrefsDatabase() {
    Close();
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file,
                                                   PrefsEntries& entries) {
    return Open(file, entries, true);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Reopen(const std::filesystem::path& file,
                                                     PrefsEntries& entries) {
    return Open(file, entries, false);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file,
                                                   PrefsEntries& entries, bool logUnavailable) {
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(file));
    OpenOutcome outcome = database->TryOpen(entries, logUnavailable);
    if (outcome == OpenOutcome::Damaged) {
        database->Close();
        entries.clear();
        if (MoveAside(file)) {
            outcome = database->TryOpen(entries, true);
        }
    }
    if (outcome == OpenOutcome::Opened) {
        return database;
    }
    database->Close();
    // Only the first open reads the file as it stands; a retry's caller keeps its own values.
    if (outcome == OpenOutcome::Unavailable && logUnavailable) {
        entries.clear();
        ReadWithoutWriting(file, entries);
    }
    if (logUnavailable || outcome == OpenOutcome::Damaged) {
        Log::Error(
            "No settings database could be opened at '{}' for writing; settings are kept in "
            "memory and written when it can be, else they will not be kept after this run",
            file.string());
    }
    return nullptr;
}

// A read-only connection still needs the write-ahead log's files, which a read-only folder or
// a full disk may not let it make; then the file is read as it stands on disk, which after the
// game's last clean exit is everything.
void PrefsDatabase::ReadWithoutWriting(const std::filesystem::path& file, PrefsEntries& entries) {
    int result = SQLITE_CANTOPEN;
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
        PrefsDatabase reader(file);
        result = reader.Connect(access);
        if (result == SQLITE_OK) {
            result = reader.ReadAll(entries);
        }
        if (result == SQLITE_OK) {
            break;
        }
        entries.clear();
    }
    if (result == SQLITE_OK && !entries.empty()) {
        Log::Info("Read {} settings from '{}' without writing to it", entries.size(),
                  file.string());
    }
}

PrefsDatabase::OpenOutcome PrefsDatabase::TryOpen(PrefsEntries& entries, bool logUnavailable) {
    int result = Connect(Access::ReadWrite);
    if (result == SQLITE_OK) {
        result = CheckIntegrity();
    }
    if (result == SQLITE_OK) {
        result = Configure();
    }
    if (result == SQLITE_OK) {
        result = PrepareStatements();
    }
    if (result == SQLITE_OK) {
        result = ReadAll(entries);
    }
    if (result == SQLITE_OK) {
        return OpenOutcome::Opened;
    }
    const OpenOutcome outcome = Classify(result);
    if (logUnavailable || outcome == OpenOutcome::Damaged) {
        Log::Error("Cannot open the settings database '{}': {}", file_.string(), LastError(result));
    }
    return outcome;
}

int PrefsDatabase::Connect(Access access) {
    const bool writing = access == Access::ReadWrite;
    if (writing) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    int result = SQLITE_OK;
    if (access == Access::Immutable) {
        const std::string uri = ImmutableUri(file_);
        result = sqlite3_open_v2(uri.c_str(), &connection_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
    } else {
        result = sqlite3_open_v2(
            file_.c_str(), &connection_,
            writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY, nullptr);
    }
    if (result != SQLITE_OK || !writing) {
        return result;
    }
    sqlite3_busy_timeout(connection_, kBusyTimeoutMilliseconds);
    // SQLite quietly opens a write-protected file read-only; every Set would then fail.
    return sqlite3_db_readonly(connection_, "main") == 1 ? SQLITE_READONLY : SQLITE_OK;
}

int PrefsDatabase::CheckIntegrity() {
    Statement check;
    // The argument 1 ends the check at the first problem, so one row tells the outcome: "ok" or a
    // description of the damage.
    if (int result = Prepare("PRAGMA integrity_check(1)", check); result != SQLITE_OK) {
        return result;
    }
    int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) {
        return result;
    }
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") {
        Log::Error("The settings database '{}' failed its integrity check: {}", file_.string(),
                   verdict);
        // The check itself ran without an error, so the bad verdict is turned into a result code
        // that Classify counts as damage.
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int PrefsDatabase::Configure() {
    Statement journal;
    if (int result = Prepare("PRAGMA journal_mode = WAL", journal); result != SQLITE_OK) {
        return result;
    }
    if (int result = sqlite3_step(journal.get()); result != SQLITE_ROW) {
        return result;
    }
    // Some file systems cannot hold the WAL's shared memory; the store still works, only each
    // write then costs a sync.
    if (std::string mode = ColumnText(journal.get(), 0); mode != "wal") {
        Log::Warning("The settings database '{}' runs in journal mode '{}' instead of WAL",
                     file_.string(), mode);
    }
    // In WAL mode NORMAL syncs only at checkpoints: a crash of the game loses nothing, and
    // Save() (a checkpoint) guards against a power cut.
    if (int result = Execute("PRAGMA synchronous = NORMAL"); result != SQLITE_OK) {
        return result;
    }
    return Execute(kCreateTable);
}

int PrefsDatabase::PrepareStatements() {
    for (auto [sql, statement] :
         {std::pair{kUpsert, &upsert_}, {kDelete, &remove_}, {kDeleteAll, &removeAll_}}) {
        if (int result = Prepare(sql, *statement); result != SQLITE_OK) {
            return result;
        }
    }
    return SQLITE_OK;
}

// Adds to the entries without clearing them first. A row with an unusable value is logged and left
// out but stays in the file, and reading goes on.
int PrefsDatabase::ReadAll(PrefsEntries& entries) {
    Statement select;
    if (int result = Prepare(kSelectAll, select); result != SQLITE_OK) {
        return result;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        PrefsValue value;
        if (!ReadValue(select.get(), 1, value)) {
            Log::Warning("Skipped the setting '{}' in '{}': its value has no usable type", key,
                         file_.string());
            continue;
        }
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    // SQLITE_DONE is how a finished query ends, so it becomes SQLITE_OK for TryOpen; any other
    // code is a real failure.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PrefsDatabase::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    int result =
        sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    // Runs on failure too: SQLite then leaves the pointer null, and the statement ends up empty
    // instead of keeping an earlier one.
    statement.reset(prepared);
    return result;
}

int PrefsDatabase::Execute(const char* sql) {
    return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr);
}

std::string PrefsDatabase::LastError(int resultCode) const {
    return connection_ != nullptr && sqlite3_errcode(connection_) != SQLITE_OK
               ? sqlite3_errmsg(connection_)
               : sqlite3_errstr(resultCode);
}

// Only a file that is itself bad is moved aside. A full disk, a read-only file or folder, a
// lock held by another process or a lack of memory say nothing about the file, and moving it
// aside for them would cost the player their progress on every start until they pass.
PrefsDatabase::OpenOutcome PrefsDatabase::Classify(int resultCode) const {
    switch (resultCode & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenOutcome::Damaged;
        case SQLITE_CANTOPEN: {
            // Something that is no file at all (a folder, say) stands where the database goes.
            std::error_code error;
            const auto status = std::filesystem::status(file_, error);
            return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
                       ? OpenOutcome::Damaged
                       : OpenOutcome::Unavailable;
        }
        default:
            return OpenOutcome::Unavailable;
    }
}

bool PrefsDatabase::Write(std::string_view key, const PrefsValue& value) {
    BindKey(upsert_.get(), key);
    BindValue(upsert_.get(), 2, value);
    return Run(upsert_.get(), "write", key);
}

bool PrefsDatabase::Delete(std::string_view key) {
    BindKey(remove_.get(), key);
    return Run(remove_.get(), "delete", key);
}

bool PrefsDatabase::DeleteAll() {
    return Run(removeAll_.get(), "delete all settings", {});
}

bool PrefsDatabase::Checkpoint() {
    int result = sqlite3_wal_checkpoint_v2(connection_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                           nullptr);
    if (result != SQLITE_OK) {
        Log::Error("Cannot save the settings database '{}': {}", file_.string(),
                   sqlite3_errmsg(connection_));
        return false;
    }
    return true;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_DONE) {
        if (result != failingResult_) {
            Log::Error("Cannot {}{} in the settings database '{}': {}", action,
                       key.empty() ? std::string() : fmt::format(" '{}'", key), file_.string(),
                       sqlite3_errstr(result));
        }
        failingResult_ = result;
        return false;
    }
    if (failingResult_ != SQLITE_OK) {
        Log::Info("The settings database '{}' takes writes again", file_.string());
        failingResult_ = SQLITE_OK;
    }
    return true;
}

// Finalizes the statements first, because sqlite3_close_v2 keeps a connection alive while it still
// has any. Clearing the pointer lets this run again, as it does when Open closes a damaged file
// and the destructor follows later.
void PrefsDatabase::Close() {
    upsert_.reset();
    remove_.reset();
    removeAll_.reset();
    if (connection_ != nullptr) {
        sqlite3_close_v2(connection_);
        connection_ = nullptr;
    }
}

}  // namespace engine
