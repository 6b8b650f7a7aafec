#pragma once

namespace engine {

enum class BlendStyle { Cut, Linear, EaseInOut };

// How the brain goes from one live virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    // Seconds; zero or less cuts.
    float time = 1.0f;

    bool IsCut() const { return style == BlendStyle::Cut || time <= 0.0f; }
    // The weight of the incoming camera after `elapsed` seconds, 0..1.
    float WeightAt(float elapsed) const;
};

}  // namespace engine
