#pragma once

#include "engine/store/FileResults.h"

#include <ostream>

namespace engine {

// Lets test failures name the status instead of printing a number.
inline void PrintTo(ReadStatus status, std::ostream* out) {
    *out << ToString(status);
}

}  // namespace engine
