/*
 * Mixes two camera states field by field into a new one: position, field of view and far plane by
 * linear interpolation, rotation by spherical interpolation, which turns at an even rate.
 */
#include "engine/vcam/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float weight) {
    CameraState blended;
    blended.position = Lerp(from.position, to.position, weight);
    blended.rotation = Slerp(from.rotation, to.rotation, weight);
    blended.lens.fieldOfView = Mathf::Lerp(from.lens.fieldOfView, to.lens.fieldOfView, weight);
    blended.lens.farClipPlane = Mathf::Lerp(from.lens.farClipPlane, to.lens.farClipPlane, weight);
    return blended;
}

}  // namespace engine
