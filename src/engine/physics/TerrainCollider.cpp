/*
 * Stores a grid of terrain heights after checking that the whole request makes sense, and
 * describes it to the physics side through a geometry that points at the stored heights.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Log.h"

namespace engine {

void TerrainCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights,
                                 float sizeX, float sizeZ) {
    const bool fills = samplesX >= 2 && samplesZ >= 2 &&
                       heights.size() == static_cast<size_t>(samplesX) * samplesZ;
    // Written as negated comparisons so that NaN sizes are refused too. The check precedes every
    // assignment, so a refused call leaves the former terrain in place.
    if (!fills || !(sizeX > 0.0f) || !(sizeZ > 0.0f)) {
        Log::Error("TerrainCollider on '{}' refused {} heights for a {}x{} grid of {}x{} m", name(),
                   heights.size(), samplesX, samplesZ, sizeX, sizeZ);
        return;
    }
    heights_ = std::move(heights);
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
    GeometryChanged();
}

ColliderGeometry TerrainCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Heightfield;
    geometry.heights = &heights_;
    geometry.samplesX = samplesX_;
    geometry.samplesZ = samplesZ_;
    geometry.size = Vector3(sizeX_, 0.0f, sizeZ_);
    return geometry;
}

}  // namespace engine
