#pragma once

#include "engine/core/LayerMask.h"

#include <cstdint>

namespace game {

struct MaskExtentions {
    // A layer outside 0..31 is in no mask (shifting by it would be undefined).
    static bool LayerInMask(int32_t mask, int layer) {
        return engine::LayerMask::Contains(mask, layer);
    }
};

}  // namespace game
