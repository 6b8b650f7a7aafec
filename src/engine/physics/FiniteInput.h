#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <string_view>

namespace engine {

// Whether a value handed to a physics setter is usable. A NaN or infinite
// value is refused with one warning naming the setter and the value; the
// caller then keeps what it had.
bool AcceptFinite(std::string_view setter, float value);
bool AcceptFinite(std::string_view setter, Vector3 value);
bool AcceptFinite(std::string_view setter, Quaternion value);

}  // namespace engine
