#pragma once

#include "engine/store/FileResults.h"

#include <cstddef>
#include <filesystem>
#include <span>

namespace engine {

enum class ReplaceMode { Overwrite, KeepExisting };

// How far a committed file is guarded. Either way readers see the old or the whole new content
// and a crash of the game changes nothing; only SurvivesPowerCut waits for the disk (two syncs,
// milliseconds on a slow disk), which a file that is cheap to lose and is checked when read, such
// as an on-screen layout, need not pay.
enum class Durability { SurvivesPowerCut, SurvivesCrashOfTheGame };

// Writes a file so that readers only ever see the old content or the complete new content: the
// bytes go to a temporary file beside the target, are flushed to disk, and the temporary file is
// then renamed over the target. A writer that dies half-way leaves the target untouched.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // removes the temporary file unless Commit succeeded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the target's folder when missing and opens the temporary file.
    WriteResult Open();
    WriteResult Append(std::span<const std::byte> bytes);
    WriteResult Commit(ReplaceMode mode, Durability durability = Durability::SurvivesPowerCut);

    const std::filesystem::path& Target() const { return target_; }

private:
    WriteResult Fail(const char* action, int errorNumber);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
};

}  // namespace engine
