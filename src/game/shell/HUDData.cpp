/*
 * Turns a saved control layout into JSON text and back, and carries that text to and from disk.
 * Writing goes from vectors to text to an atomic file; reading checks the file size first, then
 * parses, then tests each entry, and one bad entry discards the whole layout. The helpers report
 * failure by returning false, and the reason travels up through `error` to ReadFile, which logs
 * it.
 */
#include "game/shell/HUDData.h"

#include "game/shell/HUDScale.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

namespace game {

namespace {

using nlohmann::json;

json VectorList(const std::vector<engine::Vector3>& vectors) {
    json list = json::array();
    for (const engine::Vector3& v : vectors) {
        list.push_back({{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
    return list;
}

// Whole numbers and fractions both count as numbers here. The finite check comes after the
// narrowing to float, so a value that became infinite on the way is refused too.
bool ReadNumber(const json& object, const char* member, float& value) {
    auto found = object.find(member);
    if (found == object.end() || !found->is_number()) {
        return false;
    }
    value = found->get<float>();
    return std::isfinite(value);
}

bool ReadVector(const json& entry, engine::Vector3& vector) {
    return entry.is_object() && ReadNumber(entry, "x", vector.x) &&
           ReadNumber(entry, "y", vector.y) && ReadNumber(entry, "z", vector.z);
}

// Only x and y are held to the range; z has just passed the finite check in ReadNumber.
bool IsPosition(const engine::Vector3& p) {
    return std::fabs(p.x) <= HUDData::kMaxCoordinate && std::fabs(p.y) <= HUDData::kMaxCoordinate;
}

bool IsScale(const engine::Vector3& s) {
    return HUDScale::IsWithinLimits(s.x) && HUDScale::IsWithinLimits(s.y) &&
           HUDScale::IsWithinLimits(s.z);
}

// A missing member is not an error and leaves `into` empty, so positions and scales can differ in
// length and users of the data must not assume they match. On failure `into` may hold the entries
// read so far; FromJsonText drops them with the rest.
bool ReadList(const json& document, const char* member, bool (*valid)(const engine::Vector3&),
              std::vector<engine::Vector3>& into, std::string& error) {
    auto found = document.find(member);
    if (found == document.end()) {
        return true;
    }
    if (!found->is_array() || found->size() > HUDData::kMaxElements) {
        error = std::string("'") + member + "' is not a list of at most " +
                std::to_string(HUDData::kMaxElements) + " entries";
        return false;
    }
    for (const json& entry : *found) {
        engine::Vector3 vector{0.0f};
        if (!ReadVector(entry, vector) || !valid(vector)) {
            // Good entries are already in `into`, so its size is the index of the bad one: after
            // two good entries this reports entry 2.
            error = std::string("entry ") + std::to_string(into.size()) + " of '" + member +
                    "' is not a sane vector: " + entry.dump().substr(0, 80);
            return false;
        }
        into.push_back(vector);
    }
    return true;
}

}  // namespace

std::string HUDData::ToJsonText() const {
    return json{{"positions", VectorList(positions)}, {"scales", VectorList(scales)}}.dump();
}

std::optional<HUDData> HUDData::FromJsonText(const std::string& text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    HUDData data;
    if (!ReadList(document, "positions", IsPosition, data.positions, error) ||
        !ReadList(document, "scales", IsScale, data.scales, error)) {
        return std::nullopt;
    }
    return data;
}

bool HUDData::WriteFile(const std::filesystem::path& file) const {
    const std::string text = ToJsonText();
    engine::AtomicFile atomic(file);
    // Each step runs only if the one before succeeded, so `result` still holds the first failure
    // when it is logged.
    engine::WriteResult result = atomic.Open();
    if (result.Ok()) {
        result = atomic.Append(std::as_bytes(std::span(text.data(), text.size())));
    }
    if (result.Ok()) {
        // A layout lost to a power cut reads as damaged and comes back as the default one.
        result = atomic.Commit(engine::ReplaceMode::Overwrite,
                               engine::Durability::SurvivesCrashOfTheGame);
    }
    if (!result.Ok()) {
        engine::Log::Error("The on-screen layout could not be saved to {}: {}", file.string(),
                           result.error);
    }
    return result.Ok();
}

std::optional<HUDData> HUDData::ReadFile(const std::filesystem::path& file) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(file, status)) {
        return std::nullopt;
    }
    // The size is checked before reading, so a file above 262144 bytes is never loaded into
    // memory.
    const std::uintmax_t bytes = std::filesystem::file_size(file, status);
    if (status || bytes > kMaxFileBytes) {
        engine::Log::Warning("{} is not an on-screen layout ({} bytes); the default is used",
                             file.string(), status ? 0 : bytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // An empty or unreadable file leaves the text empty, which FromJsonText refuses.
    text << in.rdbuf();
    std::string error;
    std::optional<HUDData> data = FromJsonText(text.str(), error);
    if (!data) {
        engine::Log::Warning("{} is not an on-screen layout ({}); the default is used",
                             file.string(), error);
    }
    return data;
}

}  // namespace game
