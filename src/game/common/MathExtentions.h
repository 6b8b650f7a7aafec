#pragma once

namespace game {

// Small numeric helpers shared by the vehicle code and the interface.
struct MathExtentions {
    // Nearest integer, halves to the even neighbour.
    static int ToInt(float value);
    // Wraps value into [min, max] (both included), as cycling through cameras
    // or cars does. An empty range (max < min) answers min.
    static int Repeat(int value, int min, int max);
    static float Abs(float value);
    // Clamped to [0, 1].
    static float Clamp(float value);
    static float Clamp(float value, float min, float max);
    // min(|value|, 1).
    static float AbsClamp(float value);
};

}  // namespace game
