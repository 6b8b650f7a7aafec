#pragma once

namespace game {

// One object layer as a value; reads as its int wherever a layer is expected.
struct Layer {
    int value = 0;

    operator int() const { return value; }
};

}  // namespace game
