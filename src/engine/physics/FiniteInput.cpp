/*
 * Screens numbers for the physics setters: each overload passes a value only if every component is
 * finite, and otherwise logs one warning with the setter's name and returns false. It changes
 * nothing itself, so the caller must test the result before storing.
 */
#include "engine/physics/FiniteInput.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

bool AcceptFinite(std::string_view setter, float value) {
    if (std::isfinite(value)) {
        return true;
    }
    Log::Warning("{}: refused the non-finite value {}", setter, value);
    return false;
}

bool AcceptFinite(std::string_view setter, Vector3 value) {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) {
        return true;
    }
    Log::Warning("{}: refused the non-finite value ({}, {}, {})", setter, value.x, value.y,
                 value.z);
    return false;
}

bool AcceptFinite(std::string_view setter, Quaternion value) {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
        std::isfinite(value.w)) {
        return true;
    }
    // Logged as w, x, y, z, unlike the order tested above.
    Log::Warning("{}: refused the non-finite value ({}, {}, {}, {})", setter, value.w, value.x,
                 value.y, value.z);
    return false;
}

}  // namespace engine
