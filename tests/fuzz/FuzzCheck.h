#pragma once

#include <cmath>
#include <cstdlib>
#include <initializer_list>

// What every fuzzer asserts with: a broken promise stops the run where libFuzzer sees it.
namespace fuzz_check {

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline void RequireFinite(std::initializer_list<float> values) {
    for (float value : values) {
        Require(std::isfinite(value));
    }
}

}  // namespace fuzz_check
