#pragma once

#include <sqlite3.h>

namespace engine {

// An SQLite file system over the real one that can fail the way a disk does, for the store's
// tests: while installed it is SQLite's default, so a store opened then uses it unchanged.
//   Full      every write fails with SQLITE_FULL, as on a disk with no space left;
//   IoError   every write fails with SQLITE_IOERR_WRITE ("disk I/O error");
//   ReadOnly  files open read-only, as a write-protected file or folder would.
class FaultyDisk {
public:
    enum class Fault { None, Full, IoError, ReadOnly };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(Fault fault) { fault_ = fault; }
    int refusedWrites() const { return refusedWrites_; }

private:
    struct File;

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static FaultyDisk& Of(sqlite3_vfs* vfs);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    Fault fault_ = Fault::None;
    int refusedWrites_ = 0;
};

}  // namespace engine
