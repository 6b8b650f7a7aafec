/*
 * Reads, writes, copies and deletes whole files, turning system errors into result values with a
 * message. Both read calls share ReadWhole, which checks type and size on the open descriptor and
 * then reads in chunks. Both write calls share WriteAtomically, and Copy streams its chunks into
 * an AtomicFile of its own. In each of these an early return is enough to clean up, because the
 * destructors close descriptors and remove an uncommitted temporary file.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

// Closes a POSIX descriptor when it leaves scope.
class ScopedDescriptor {
public:
    // Accepts a failed open's -1, which the destructor then leaves alone.
    explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~ScopedDescriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    ScopedDescriptor(const ScopedDescriptor&) = delete;
    ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

std::string Describe(const char* action, const std::filesystem::path& path, int errorNumber) {
    return fmt::format("cannot {} '{}': {}", action, path.string(), std::strerror(errorNumber));
}

ReadStatus StatusForOpenError(int errorNumber) {
    // ENOTDIR means that a parent in the path is not a folder, so nothing can exist there. Other
    // errors, such as a denied permission, count as Damaged.
    return errorNumber == ENOENT || errorNumber == ENOTDIR ? ReadStatus::Missing
                                                           : ReadStatus::Damaged;
}

// Reads a whole regular file into any byte container of one-byte elements.
template <typename Container>
ReadResult<Container> ReadWhole(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    using Result = ReadResult<Container>;
    ScopedDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        return Result::Failure(StatusForOpenError(errno), Describe("open", path, errno));
    }
    struct stat info {};
    // Asks the descriptor, not the path, so the checks apply to the very file that is read even if
    // the path is replaced meanwhile.
    if (fstat(file.Get(), &info) != 0) {
        return Result::Failure(ReadStatus::Damaged, Describe("inspect", path, errno));
    }
    // Needed because opening a folder for reading succeeds.
    if (!S_ISREG(info.st_mode)) {
        return Result::Failure(ReadStatus::Damaged,
                               fmt::format("'{}' is not a regular file", path.string()));
    }
    // A file of exactly maxBytes is accepted: with a limit of 10, 10 bytes pass and 11 are
    // refused.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Result::Failure(ReadStatus::Refused,
                               fmt::format("'{}' is {} bytes, over the limit of {}", path.string(),
                                           info.st_size, maxBytes));
    }
    Container content;
    // Only saves reallocations; the loop reads to the end of the file whatever size was reported.
    content.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        ssize_t count = read(file.Get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Result::Failure(ReadStatus::Damaged, Describe("read", path, errno));
        }
        if (count == 0) {
            break;
        }
        // The size checked above can grow while we read; the limit holds regardless.
        if (content.size() + static_cast<std::size_t>(count) > maxBytes) {
            return Result::Failure(
                ReadStatus::Refused,
                fmt::format("'{}' grew over the limit of {} bytes", path.string(), maxBytes));
        }
        content.insert(content.end(), chunk.data(), chunk.data() + count);
    }
    return Result::Success(std::move(content));
}

WriteResult WriteAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    AtomicFile file(path);
    // On failure the AtomicFile destructor removes the partial file and the old target remains.
    if (WriteResult opened = file.Open(); !opened.Ok()) {
        return opened;
    }
    if (WriteResult appended = file.Append(bytes); !appended.Ok()) {
        return appended;
    }
    return file.Commit(ReplaceMode::Overwrite);
}

}  // namespace

WriteResult Files::WriteText(const std::filesystem::path& path, std::string_view text) {
    // Views the text as bytes without copying; an empty text produces an empty file.
    return WriteAtomically(path, std::as_bytes(std::span(text.data(), text.size())));
}

WriteResult Files::WriteBytes(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, std::as_bytes(bytes));
}

ReadResult<std::string> Files::ReadText(const std::filesystem::path& path,
                                        std::uintmax_t maxBytes) {
    return ReadWhole<std::string>(path, maxBytes);
}

ReadResult<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path,
                                                       std::uintmax_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // An error while checking also gives false, so false does not prove that the path is free.
    return std::filesystem::exists(path, error);
}

WriteResult Files::CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is not an error.
    if (error) {
        return WriteResult::Failure(
            fmt::format("cannot create folder '{}': {}", folder.string(), error.message()));
    }
    return WriteResult::Success();
}

WriteResult Files::Copy(const std::filesystem::path& from, const std::filesystem::path& to,
                        ReplaceMode mode) {
    // Spares the whole copy when the target is already there; Commit checks again for one that
    // appeared during it.
    if (mode == ReplaceMode::KeepExisting && Exists(to)) {
        return WriteResult::Failure(fmt::format("'{}' already exists", to.string()));
    }
    // Opened before the destination, so a missing source creates neither a folder nor a temporary
    // file. Copying a file onto itself also works, as the target is replaced only in Commit.
    ScopedDescriptor source(open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.Get() < 0) {
        return WriteResult::Failure(Describe("open", from, errno));
    }
    AtomicFile destination(to);
    if (WriteResult opened = destination.Open(); !opened.Ok()) {
        return opened;
    }
    // Memory use stays at one 64 KiB chunk whatever the file size, and no read limit applies here.
    std::array<std::byte, 64 * 1024> chunk{};
    for (;;) {
        ssize_t count = read(source.Get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return WriteResult::Failure(Describe("read", from, errno));
        }
        if (count == 0) {
            break;
        }
        WriteResult appended =
            destination.Append(std::span(chunk.data(), static_cast<std::size_t>(count)));
        if (!appended.Ok()) {
            return appended;
        }
    }
    // The new file has the mode AtomicFile creates it with, not the permissions of the source.
    return destination.Commit(mode);
}

WriteResult Files::Delete(const std::filesystem::path& path) {
    std::error_code error;
    // remove returns false without setting an error when nothing is there, so only the error code
    // decides. A folder with content sets it.
    std::filesystem::remove(path, error);
    if (error) {
        return WriteResult::Failure(
            fmt::format("cannot delete '{}': {}", path.string(), error.message()));
    }
    return WriteResult::Success();
}

}  // namespace engine
