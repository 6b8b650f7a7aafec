/*
 * Replaces a file in one step, so a reader finds the old content or the new but no half-written
 * mix. Open creates a temporary beside the target, Append writes to it, and Commit closes it and
 * renames it onto the target. In between, descriptor_ is the open temporary and temporary_ its
 * path; a non-empty path means there is a file to delete. Failed system calls on the temporary go
 * through Fail, which discards it, and the destructor discards whatever was not committed.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

// Naming and clean-up both use this, so they must agree on it: "save.dat" gives ".save.dat.tmp-".
std::string TemporaryPrefixFor(const std::filesystem::path& target) {
    return fmt::format(".{}.tmp-", target.filename().string());
}

// Unique per process and per call, so two writers of the same target never share a temporary.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    // In process 412 the first call for "save.dat" gives ".save.dat.tmp-412-0".
    std::string name = fmt::format("{}{}-{}", TemporaryPrefixFor(target),
                                   static_cast<long>(getpid()), counter.fetch_add(1));
    // Placed in the target's own folder because rename cannot move a file across file systems.
    return target.parent_path() / name;
}

// Signal 0 delivers nothing and only tests whether the process exists. ESRCH alone means it is
// gone; EPERM would mean it lives under another user. Ids of zero or below address process groups,
// so they are ruled out first.
bool ProcessIsGone(long pid) {
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A writer killed half-way leaves its temporary file behind; the next write of the same target
// removes those whose process no longer exists, so repeated crashes do not pile up litter.
void RemoveAbandonedTemporaries(const std::filesystem::path& target) {
    std::string prefix = TemporaryPrefixFor(target);
    std::error_code error;
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Stepped by hand: the range-for form throws when the folder changes under it.
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        // Parsing stops at the second dash, so "412-0" gives 412. A name without a number gives 0,
        // which ProcessIsGone turns down, and the file stays.
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (ProcessIsGone(pid)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

// A rename is only durable once the folder entry itself has reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
    int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    Discard();
}

WriteResult AtomicFile::Open() {
    // Opening again drops an unfinished temporary from an earlier Open.
    Discard();
    if (target_.filename().empty()) {
        return WriteResult::Failure(fmt::format("'{}' does not name a file", target_.string()));
    }
    std::error_code error;
    if (target_.has_parent_path()) {
        std::filesystem::create_directories(target_.parent_path(), error);
        if (error) {
            return WriteResult::Failure(fmt::format(
                "cannot create folder '{}': {}", target_.parent_path().string(), error.message()));
        }
    }
    RemoveAbandonedTemporaries(target_);
    temporary_ = TemporaryPathFor(target_);
    // O_EXCL makes the call fail if the name already exists, rather than write into another file.
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        return Fail("create a temporary file for", errno);
    }
    return WriteResult::Success();
}

WriteResult AtomicFile::Append(std::span<const std::byte> bytes) {
    if (descriptor_ < 0) {
        return WriteResult::Failure(fmt::format("'{}' is not open", target_.string()));
    }
    while (!bytes.empty()) {
        ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail("write", errno);
        }
        // A write may take only part of the data: if 4096 of 10000 bytes went out, the loop goes
        // on with the remaining 5904.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return WriteResult::Success();
}

WriteResult AtomicFile::Commit(ReplaceMode mode, Durability durability) {
    if (descriptor_ < 0) {
        return WriteResult::Failure(fmt::format("'{}' is not open", target_.string()));
    }
    const bool sync = durability == Durability::SurvivesPowerCut;
    // The content has to reach the disk before the rename, or a power cut could leave the target's
    // name on incomplete data.
    if (sync && fsync(descriptor_) != 0) {
        return Fail("flush", errno);
    }
    int closed = close(descriptor_);
    // Cleared even when close failed, so that Discard, reached through Fail, does not close the
    // same number again; it might belong to another file by then.
    descriptor_ = -1;
    if (closed != 0) {
        return Fail("close", errno);
    }
    std::error_code error;
    if (mode == ReplaceMode::KeepExisting && std::filesystem::exists(target_, error)) {
        Discard();
        return WriteResult::Failure(fmt::format("'{}' already exists", target_.string()));
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return Fail("rename the temporary file onto", errno);
    }
    // The temporary name is gone after the rename, so the destructor must have nothing left to
    // unlink.
    temporary_.clear();
    if (sync) {
        SyncFolder(target_.parent_path());
    }
    return WriteResult::Success();
}

// Takes the error number as an argument because Discard's close and unlink may overwrite errno
// before the message is built.
WriteResult AtomicFile::Fail(const char* action, int errorNumber) {
    Discard();
    return WriteResult::Failure(
        fmt::format("cannot {} '{}': {}", action, target_.string(), std::strerror(errorNumber)));
}

// Can run repeatedly, since each half resets the field it acts on.
void AtomicFile::Discard() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace engine
