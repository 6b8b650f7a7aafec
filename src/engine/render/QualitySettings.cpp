/*
 * Holds the selectable quality levels and copies the chosen one into the live settings. Replacing
 * the list goes through the same copy, so the live values follow the new first level; frame rate
 * and vertical sync belong to no level and stay as they are.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

namespace engine {

QualitySettings::QualitySettings() {
    // Medium and High leave out the last value and so take the default, soft shadows on.
    SetLevels({
        {"Low", 512, 40.0f, 0.75f, false, false},
        {"Medium", 1024, 60.0f, 1.0f, false},
        {"High", 2048, 80.0f, 1.0f, true},
    });
    SetQualityLevel(1);
}

std::vector<std::string> QualitySettings::names() const {
    std::vector<std::string> result;
    for (const auto& level : levels_) {
        result.push_back(level.name);
    }
    return result;
}

void QualitySettings::SetQualityLevel(int index) {
    if (index < 0 || index >= count()) {
        Log::Error("Quality level {} does not exist ({} levels)", index, count());
        return;
    }
    current_ = index;
    const QualityLevel& chosen = levels_[static_cast<size_t>(index)];
    shadowResolution = chosen.shadowResolution;
    shadowDistance = chosen.shadowDistance;
    renderScale = chosen.renderScale;
    anisotropicFiltering = chosen.anisotropicFiltering;
    softShadows = chosen.softShadows;
}

const QualityLevel& QualitySettings::level(int index) const {
    if (index < 0 || index >= count()) {
        // An index out of range yields the current level instead of an error.
        return levels_[static_cast<size_t>(current_)];
    }
    return levels_[static_cast<size_t>(index)];
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    if (levels.empty()) {
        Log::Error("Quality settings need at least one level");
        return;
    }
    levels_ = std::move(levels);
    current_ = 0;
    SetQualityLevel(0);
}

}  // namespace engine
