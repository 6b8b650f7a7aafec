#pragma once

namespace content {

// Where the test track's straight lies, for the dressing along it.
struct StraightLayout {
    float startZ;
    float length;
    float width;
};

// The test track dressed in the game's style while the city does not exist:
// red and white kerbs along the straight, distance boards counting down the
// hundreds, cone slaloms beside it and grass fields round the paved ground
// out to the haze. All of it is drawn only: nothing here collides.
class TestTrackDressing {
public:
    static void Build(const StraightLayout& straight);
};

}  // namespace content
