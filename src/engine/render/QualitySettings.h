#pragma once

#include <string>
#include <vector>

namespace engine {

// One named set of rendering costs the player can pick.
struct QualityLevel {
    std::string name;
    // Side of the sun's square shadow map in texels; 0 turns shadows off.
    int shadowResolution = 1024;
    // How far from the camera shadows are drawn.
    float shadowDistance = 60.0f;
    // Fraction of the output resolution the scene is drawn at.
    float renderScale = 1.0f;
    bool anisotropicFiltering = false;
    // Soft suns filter four shadow-map comparisons per pixel; without, every
    // sun's shadow takes one (a hard, 2x2 texel edge) at a quarter of the cost.
    bool softShadows = true;
};

// The quality levels and the settings in force. Choosing a level copies its
// values into the live settings; the game may then override any of them (a
// shadow setting chosen by the player survives a later level change only if
// the game applies it again after the change).
class QualitySettings {
public:
    QualitySettings();

    int count() const { return static_cast<int>(levels_.size()); }
    std::vector<std::string> names() const;
    int currentLevel() const { return current_; }
    // An index out of range logs an error and changes nothing.
    void SetQualityLevel(int index);
    const QualityLevel& level(int index) const;
    // Replaces the levels (at least one) and applies the first.
    void SetLevels(std::vector<QualityLevel> levels);

    int shadowResolution = 1024;
    float shadowDistance = 60.0f;
    // Clamped to [0.1, 2] by the renderer.
    float renderScale = 1.0f;
    bool anisotropicFiltering = false;
    bool softShadows = true;

    // Frames per second the window backend aims for; 0 or less runs as fast as
    // the display allows.
    int targetFrameRate = 60;
    // Waits for the display's refresh at each swap.
    bool vSync = true;

private:
    std::vector<QualityLevel> levels_;
    int current_ = 0;
};

}  // namespace engine
