/*
 * Turns elapsed time into the incoming camera's weight; cuts return early, which also keeps the
 * division away from zero.
 */
#include "engine/vcam/CameraBlend.h"

#include "engine/math/Mathf.h"

namespace engine {

float CameraBlend::WeightAt(float elapsed) const {
    if (IsCut()) {
        return 1.0f;
    }
    const float t = Mathf::Clamp01(elapsed / time);
    if (style == BlendStyle::Linear) {
        return t;
    }
    // A quarter of the way through, the weight is 0.0625 * 2.5 = 0.156.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
