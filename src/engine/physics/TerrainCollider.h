#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A static heightfield: `samplesX` by `samplesZ` heights (metres, row by row
// along x) spread over `sizeX` by `sizeZ` metres from the object's origin
// towards +x and +z.
class TerrainCollider : public Collider {
public:
    // Refused (with an error) when the heights do not fill the grid.
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, float sizeX,
                    float sizeZ);
    const std::vector<float>& heights() const { return heights_; }

    ColliderGeometry Geometry() const override;
    bool CanJoinRigidbody() const override { return false; }

private:
    std::vector<float> heights_;
    int samplesX_ = 0;
    int samplesZ_ = 0;
    float sizeX_ = 0.0f;
    float sizeZ_ = 0.0f;
};

}  // namespace engine
