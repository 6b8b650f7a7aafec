#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// Darkens the picture towards its edges.
struct Vignette {
    bool active = false;
    Color color = Colors::black;
    // 0..1: how dark the corners get.
    float intensity = 0.35f;
    // 0..1: how soft the falloff is.
    float smoothness = 0.4f;
};

// A thin-lens camera: objects away from the focus distance blur by how far the
// lens' circle of confusion spreads them.
struct DepthOfField {
    bool active = false;
    // Metres from the camera that are sharp.
    float focusDistance = 10.0f;
    // Millimetres; longer lenses blur more.
    float focalLength = 50.0f;
    // f-number; smaller apertures (larger numbers) blur less.
    float aperture = 5.6f;
};

// The picture's overall grading.
struct ColorAdjustments {
    bool active = false;
    // In stops: +1 doubles the brightness.
    float postExposure = 0.0f;
    // -100..100: 0 leaves the picture as it is, -100 flattens it to mid grey.
    float contrast = 0.0f;
    // -100..100: -100 is black and white, +100 twice as colourful.
    float saturation = 0.0f;
    // Multiplies every pixel.
    Color colorFilter = Colors::white;
};

// Full-screen effects applied to every camera that renders to the screen
// while the volume is enabled on an active object. With several, the one
// enabled last wins.
class PostProcessVolume : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // 0..1: how much of the effects applies.
    float weight = 1.0f;
    Vignette vignette;
    DepthOfField depthOfField;
    ColorAdjustments colorAdjustments;

    // Some effect is switched on with a weight that shows it; otherwise the
    // renderer skips the full-screen pass.
    bool changesThePicture() const;
};

}  // namespace engine
