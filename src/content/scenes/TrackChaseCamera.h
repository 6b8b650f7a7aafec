#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace content {

// A plain chase camera for test scenes: follows a target from behind and
// above, turning with it, with some lag so speed and drifts can be seen.
class TrackChaseCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 7.5f;
    float height = 2.6f;
    // Fraction of the way to the wanted pose per second.
    float followRate = 4.0f;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 WantedPosition() const;
};

}  // namespace content
