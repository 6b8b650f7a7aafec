/*
 * Places the camera at its wanted spot at once in Start, then eases towards that spot in
 * LateUpdate.
 */
#include "content/scenes/TrackChaseCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace content {

engine::Vector3 TrackChaseCamera::WantedPosition() const {
    engine::Vector3 back = target->forward();
    // Dropping the vertical part keeps the camera from swinging up or down when the target
    // pitches.
    back.y = 0.0f;
    back = engine::Normalized(back);
    return target->position() - back * distance + engine::Vectors::up * height;
}

void TrackChaseCamera::Start() {
    if (target) {
        transform().SetPosition(WantedPosition());
        transform().LookAt(target->position() + engine::Vectors::up * 0.8f);
    }
}

void TrackChaseCamera::LateUpdate() {
    if (!target) {
        return;
    }
    // At 60 frames a second t is about 0.067; the clamp stops a frame longer than 0.25 s from
    // overshooting.
    const float t = engine::Mathf::Clamp01(followRate * engine::Time::deltaTime());
    transform().SetPosition(engine::Lerp(transform().position(), WantedPosition(), t));
    transform().LookAt(target->position() + engine::Vectors::up * 0.8f);
}

}  // namespace content
