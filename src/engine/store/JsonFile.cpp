/*
 * Turns files into JSON documents and back, on top of Files for the bytes and ParseJson and
 * DumpJson for the text. A read passes two gates, the capped read of the text and then the parse,
 * and a failure at either ends it with its own status. The results carry the error text on, so a
 * caller can show what was logged.
 */
#include "engine/store/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/store/Files.h"

#include <fmt/format.h>

namespace engine {

ReadResult<Json> JsonFile::Read(const std::filesystem::path& path) {
    ReadResult<std::string> text = Files::ReadText(path, kMaxBytes);
    if (text.status == ReadStatus::Missing) {
        Log::Info("No JSON file at '{}'", path.string());
        return ReadResult<Json>::Failure(text.status, text.error);
    }
    if (!text.Ok()) {
        Log::Warning("The JSON file '{}' cannot be read: {}", path.string(), text.error);
        return ReadResult<Json>::Failure(text.status, text.error);
    }
    std::optional<Json> json = ParseJson(text.value);
    if (!json) {
        std::string error = fmt::format("'{}' is not valid JSON", path.string());
        Log::Warning("The JSON file {}; it is treated as absent", error);
        // Damaged is set here because the bytes were read and only their content failed to parse.
        return ReadResult<Json>::Failure(ReadStatus::Damaged, error);
    }
    return ReadResult<Json>::Success(std::move(*json));
}

WriteResult JsonFile::Write(const std::filesystem::path& path, const Json& json, int indent) {
    WriteResult written = Files::WriteText(path, DumpJson(json, indent));
    if (!written.Ok()) {
        Log::Error("Cannot write the JSON file '{}': {}", path.string(), written.error);
    }
    return written;
}

}  // namespace engine
