/*
 * Looks through the bodies after a step, in debug builds, and logs the first one holding a NaN or
 * infinite number. Reading stops at that body, and a flag kept between calls then turns later
 * checks into an immediate return.
 */
#include "engine/physics/FiniteStateCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {
namespace {

bool IsFinite(std::initializer_list<float> values) {
    for (float value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// The first of the body's quantities that is not finite, or null.
const char* NonFiniteQuantity(const Rigidbody& body) {
    const Vector3 position = body.position();
    const Quaternion rotation = body.rotation();
    const Vector3 velocity = body.velocity();
    const Vector3 spin = body.angularVelocity();
    // The order decides the name reported: a body whose position and velocity are both NaN is
    // logged under position.
    if (!IsFinite({position.x, position.y, position.z})) {
        return "position";
    }
    if (!IsFinite({rotation.x, rotation.y, rotation.z, rotation.w})) {
        return "rotation";
    }
    if (!IsFinite({velocity.x, velocity.y, velocity.z})) {
        return "velocity";
    }
    return IsFinite({spin.x, spin.y, spin.z}) ? nullptr : "angular velocity";
}

}  // namespace

void FiniteStateCheck::AfterStep([[maybe_unused]] const std::vector<Rigidbody*>& bodies,
                                 [[maybe_unused]] double time) {
#ifndef NDEBUG
    if (reported_) {
        return;
    }
    for (const Rigidbody* body : bodies) {
        if (const char* quantity = NonFiniteQuantity(*body)) {
            Log::Error("Physics: '{}' was the first to go non-finite: its {} at {:.3f} s",
                       body->gameObject()->name(), quantity, time);
            // Non-finite values tend to spread through contacts and joints, so later reports would
            // bury the body that came first.
            reported_ = true;
            return;
        }
    }
#endif
}

}  // namespace engine
