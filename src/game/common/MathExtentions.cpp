#include "game/common/MathExtentions.h"

#include "engine/math/Mathf.h"

#include <cstdint>

namespace game {

int MathExtentions::ToInt(float value) {
    return engine::Mathf::RoundToInt(value);
}

int MathExtentions::Repeat(int value, int min, int max) {
    // Modulo instead of repeated steps: same result, and no endless loop when
    // the range is empty or the value is far outside it.
    const int64_t range = static_cast<int64_t>(max) - static_cast<int64_t>(min) + 1;
    if (range <= 0) {
        return min;
    }
    const int64_t offset = (static_cast<int64_t>(value) - min) % range;
    return static_cast<int>(min + (offset < 0 ? offset + range : offset));
}

float MathExtentions::Abs(float value) {
    return engine::Mathf::Abs(value);
}

float MathExtentions::Clamp(float value) {
    return engine::Mathf::Clamp01(value);
}

float MathExtentions::Clamp(float value, float min, float max) {
    return engine::Mathf::Clamp(value, min, max);
}

float MathExtentions::AbsClamp(float value) {
    return engine::Mathf::Min(engine::Mathf::Abs(value), 1.0f);
}

}  // namespace game
