#pragma once

#include "content/art/ModelBuilder.h"

namespace content {

// Wheels in the game's style, added to a part's builder around `centre` with
// the axle along x: a tyre lathed with round shoulders, a rim, spokes and a
// hub. Everything here spins with the wheel; calipers and forks do not, so
// they belong to the parts that hold the wheel.
class WheelArt {
public:
    struct Size {
        // To the outside of the tread.
        float radius;
        // The tyre's width across the tread.
        float width;
        // The rim's radius as a share of the wheel's.
        float rimShare = 0.68f;
    };

    // A cast motorcycle wheel: `spokes` flat spokes, a brake disc on each side
    // given (the left one too for a front wheel) and a sprocket on the left
    // for a driven rear wheel.
    static void CastMotorcycleWheel(ModelBuilder& part, engine::Vector3 centre, const Size& size,
                                    int spokes, bool twinDiscs, bool sprocket);
    // A bicycle wheel: a narrow rim, thin wire spokes laced from both hub flanges.
    static void WireWheel(ModelBuilder& part, engine::Vector3 centre, const Size& size);
    // A car wheel: a wide tyre with a five-spoke alloy seen on the side `outside`
    // (+1 right, -1 left) and a brake disc behind it.
    static void AlloyCarWheel(ModelBuilder& part, engine::Vector3 centre, const Size& size,
                              float outside);
};

}  // namespace content
