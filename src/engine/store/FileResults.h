#pragma once

#include <string>
#include <utility>

namespace engine {

// How a read went. Absence and damage are ordinary outcomes that callers branch on, so they are
// values rather than exceptions.
enum class ReadStatus {
    Ok,
    Missing,  // nothing at that path
    Damaged,  // present but unreadable or not in the expected format
    Refused,  // not even tried: over a size limit or outside the folder it must stay in
};

const char* ToString(ReadStatus status);

template <typename T>
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    T value{};
    std::string error;  // what went wrong, for the caller's own log message; empty when Ok

    bool Ok() const { return status == ReadStatus::Ok; }

    static ReadResult Success(T value) { return {ReadStatus::Ok, std::move(value), {}}; }
    static ReadResult Failure(ReadStatus status, std::string error) {
        return {status, T{}, std::move(error)};
    }
};

// Outcome of a write, copy or delete. The message is kept so that game code can log it in its
// own words.
struct WriteResult {
    bool ok = false;
    std::string error;

    bool Ok() const { return ok; }

    static WriteResult Success() { return {true, {}}; }
    static WriteResult Failure(std::string error) { return {false, std::move(error)}; }
};

}  // namespace engine
