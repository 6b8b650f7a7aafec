#pragma once

#include "engine/math/Vector.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The on-screen layout as saved in HUDSave.json: per editable element in order its anchored
// position (x, y, 0) and its local scale, each an object with "x", "y" and "z".
struct HUDData {
    // More than this many elements is not a layout of ours.
    static constexpr size_t kMaxElements = 256;
    // Positions beyond this many canvas units from their anchor are off any screen.
    static constexpr float kMaxCoordinate = 100000.0f;
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> scales;

    std::string ToJsonText() const;
    // Nothing (with the reason in `error`) when the text is not a layout: malformed, too many
    // entries, or a value that is not a finite number in range.
    static std::optional<HUDData> FromJsonText(const std::string& text, std::string& error);

    // Written atomically; false (logged) when it could not be.
    bool WriteFile(const std::filesystem::path& file) const;
    // Nothing when the file is missing (silently) or not a valid layout (logged).
    static std::optional<HUDData> ReadFile(const std::filesystem::path& file);
};

}  // namespace game
