#pragma once

#include "engine/store/FileResults.h"
#include "engine/store/JsonRecord.h"

#include <filesystem>

namespace engine {

// JSON documents on disk. Writes are atomic (see AtomicFile); a file that is missing or damaged
// reads as absent. Both are logged here, so callers only branch on the result.
class JsonFile {
public:
    static ReadResult<Json> Read(const std::filesystem::path& path);
    static WriteResult Write(const std::filesystem::path& path, const Json& json, int indent = 2);

    // Reads a record saved by Save. False, leaving the record as it was, when the file is
    // absent, damaged or not an object.
    template <typename Record>
    static bool Load(const std::filesystem::path& path, Record& record) {
        ReadResult<Json> json = Read(path);
        return json.Ok() && json.value.is_object() && ReadJsonValue(json.value, record);
    }

    template <typename Record>
    static WriteResult Save(const std::filesystem::path& path, const Record& record) {
        return Write(path, ToJsonValue(record));
    }

    // Data files are edited by hand; anything bigger than this is not one of ours.
    static constexpr std::uintmax_t kMaxBytes = 64ull * 1024 * 1024;
};

}  // namespace engine
