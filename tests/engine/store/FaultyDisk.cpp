/*
 * Puts a second SQLite VFS in front of the default one, handing file calls on to it but able to
 * refuse writes or force opens to read-only. Construction makes the shim the default and
 * destruction gives that place back to the real VFS. A file opened through it is a shim with the
 * real file behind it in memory, so a call arrives at the shim, steps to the real file and
 * continues there. The fault is looked up at each write and each open: Full and IoError therefore
 * also hit files already open, while ReadOnly affects later opens.
 */
#include "FaultyDisk.h"

namespace engine {

// The shim's file: SQLite's header and the disk it belongs to, with the real VFS's file
// right after it in the same allocation.
struct FaultyDisk::File {
    // Has to stay the first member: SQLite knows the file by this address, and Of() casts that
    // same address back to File.
    sqlite3_file base;
    FaultyDisk* disk;

    // `this + 1` is the first byte after the shim. With two 8-byte pointers in File, the real file
    // starts at byte 16 of the allocation.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
};

namespace {

// The files a read-only disk opens read-only: the database and its journals.
constexpr int kStoredFiles = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;

}  // namespace

FaultyDisk::FaultyDisk() {
    // Null asks for the current default, so this has to run before the shim is registered as the
    // default itself.
    real_ = sqlite3_vfs_find(nullptr);
    // The copy keeps the real VFS's other functions, such as those that delete a file or check for
    // one; only xOpen is replaced below.
    vfs_ = *real_;
    // SQLite allocates szOsFile bytes for a file, so the sum leaves room for the real file behind
    // the shim.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "faulty-disk";
    // Leads the static Open back to this object. SQLite also keeps the address of `vfs_`, so the
    // object must not move, and it has to outlive the connections opened through it.
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

FaultyDisk& FaultyDisk::Of(sqlite3_vfs* vfs) {
    return *static_cast<FaultyDisk*>(vfs->pAppData);
}

int FaultyDisk::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    File* shim = File::Of(file);
    // Refuses before the real file is touched, so no part of the data is written. ReadOnly needs
    // no case here, because it takes effect when the file is opened.
    if (shim->disk->fault_ == Fault::Full || shim->disk->fault_ == Fault::IoError) {
        ++shim->disk->refusedWrites_;
        return shim->disk->fault_ == Fault::Full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    sqlite3_file* real = shim->Real();
    return real->pMethods->xWrite(real, data, amount, offset);
}

int FaultyDisk::Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                     int* outFlags) {
    // Static because open files keep pointing at this table after Open returns. The leading 3 is
    // the version of the table, which tells SQLite that the shared-memory entries and xFetch and
    // xUnfetch are present; they are forwarded like the rest, so the real file has to provide them
    // too.
    static const sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* f) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xClose(real);
        },
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xRead(real, data, amount, offset);
        },
        Write,
        [](sqlite3_file* f, sqlite3_int64 size) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xTruncate(real, size);
        },
        [](sqlite3_file* f, int syncFlags) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xSync(real, syncFlags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xFileSize(real, size);
        },
        [](sqlite3_file* f, int lock) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xLock(real, lock);
        },
        [](sqlite3_file* f, int lock) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xUnlock(real, lock);
        },
        [](sqlite3_file* f, int* reserved) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xCheckReservedLock(real, reserved);
        },
        [](sqlite3_file* f, int operation, void* argument) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xFileControl(real, operation, argument);
        },
        [](sqlite3_file* f) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xSectorSize(real);
        },
        [](sqlite3_file* f) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xDeviceCharacteristics(real);
        },
        [](sqlite3_file* f, int page, int pageSize, int extend, void volatile** memory) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xShmMap(real, page, pageSize, extend, memory);
        },
        [](sqlite3_file* f, int offset, int count, int lockFlags) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xShmLock(real, offset, count, lockFlags);
        },
        [](sqlite3_file* f) {
            sqlite3_file* real = File::Of(f)->Real();
            real->pMethods->xShmBarrier(real);
        },
        [](sqlite3_file* f, int deleteFlag) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xShmUnmap(real, deleteFlag);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** pointer) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xFetch(real, offset, amount, pointer);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* pointer) {
            sqlite3_file* real = File::Of(f)->Real();
            return real->pMethods->xUnfetch(real, offset, pointer);
        },
    };
    FaultyDisk& disk = Of(vfs);
    File* shim = File::Of(file);
    // For example, MAIN_DB with READWRITE and CREATE becomes MAIN_DB with READONLY. CREATE has to
    // go as well, since SQLite allows it only together with READWRITE. Temporary files keep their
    // flags and stay writable.
    if (disk.fault_ == Fault::ReadOnly && (flags & kStoredFiles) != 0) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    sqlite3_file* real = shim->Real();
    // Cleared first, so that a non-null value after xOpen can only have been set by the real VFS.
    real->pMethods = nullptr;
    const int result = disk.real_->xOpen(disk.real_, name, real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even if the open failed. Null therefore means
    // there is nothing to close, and the shim reports the same; otherwise it installs its own
    // table whatever the result, so that the close reaches the real file.
    if (real->pMethods == nullptr) {
        file->pMethods = nullptr;
        return result;
    }
    shim->disk = &disk;
    file->pMethods = &kMethods;
    return result;
}

}  // namespace engine
