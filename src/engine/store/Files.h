#pragma once

#include "engine/store/AtomicFile.h"
#include "engine/store/FileResults.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file operations for the game's own files. Nothing here throws and nothing here logs:
// each call returns its outcome with a message, and the caller logs it in its own words.
class Files {
public:
    // Both writes go through AtomicFile and create the target's folder when it is missing.
    static WriteResult WriteText(const std::filesystem::path& path, std::string_view text);
    static WriteResult WriteBytes(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> bytes);

    // Missing when nothing is there; Damaged when something is there but cannot be read as a
    // file (a folder, no permission, an I/O error); Refused when larger than maxBytes.
    static ReadResult<std::string> ReadText(const std::filesystem::path& path,
                                            std::uintmax_t maxBytes = kDefaultReadLimit);
    static ReadResult<std::vector<std::uint8_t>> ReadBytes(
        const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultReadLimit);

    static bool Exists(const std::filesystem::path& path);
    static WriteResult CreateFolders(const std::filesystem::path& folder);

    // The copy is written atomically, so an interrupted copy never leaves half a file at the
    // destination. With KeepExisting an existing destination is left alone and reported.
    static WriteResult Copy(const std::filesystem::path& from, const std::filesystem::path& to,
                            ReplaceMode mode);

    // Deletes a file or an empty folder. Deleting what is already gone succeeds.
    static WriteResult Delete(const std::filesystem::path& path);

    static constexpr std::uintmax_t kDefaultReadLimit = 256ull * 1024 * 1024;
};

}  // namespace engine
