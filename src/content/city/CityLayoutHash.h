#pragma once

#include "content/city/CityLayout.h"

#include <cstdint>

namespace content {

// A fingerprint of a whole layout: every position, size, kind and name, each
// length rounded to the millimetre, folded with FNV-1a. Two layouts with the
// same fingerprint are the same city.
class CityLayoutHash {
public:
    static uint64_t Of(const CityLayout& layout);
};

}  // namespace content
