#pragma once

namespace engine {

// What a virtual camera asks of the real camera's lens.
struct LensSettings {
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float farClipPlane = 1000.0f;
};

}  // namespace engine
