/*
 * Answers which surface lies under a world position on a painted terrain. Awake does the costly
 * part once, reducing the layer weights to one dominant layer per cell and indexing the configured
 * surface kinds by layer. Later queries turn the position into a cell, the cell into a layer and
 * the layer into a surface kind, whose config comes from GroundDetection.
 */
#include "game/vehicle/TerrainGroundEntity.h"

#include "game/vehicle/GroundDetection.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void TerrainGroundEntity::Awake() {
    IGroundEntity::Awake();
    terrain_ = GetComponent<engine::TerrainCollider>();
    // The origin is captured once, so lookups do not follow a terrain that is moved afterwards.
    terrainPos_ = transform().position();
    BuildGroundConfigsDictionary();
    CacheDominantTextures();
}

void TerrainGroundEntity::BuildGroundConfigsDictionary() {
    for (const auto& config : GroundConfigs) {
        // emplace does not overwrite, so for a repeated texture index the first entry stays and
        // the later one is only logged.
        if (!groundConfigsDictionary_.emplace(config.TextureIndex, config.GroundType).second) {
            engine::Log::Error(
                "[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the "
                "dictionary",
                static_cast<int>(config.TextureIndex));
        }
    }
}

void TerrainGroundEntity::CacheDominantTextures() {
    resolution_ = TerrainData.resolution > 0 ? TerrainData.resolution : 0;
    dominateTextures_.assign(static_cast<size_t>(resolution_) * static_cast<size_t>(resolution_),
                             0);
    // Without a grid the steps keep their initial 0, which GroundTypeAt takes as a sign to answer
    // with DefaultType.
    if (resolution_ > 0) {
        stepX_ = TerrainData.width / static_cast<float>(resolution_);
        stepZ_ = TerrainData.length / static_cast<float>(resolution_);
    }
    for (int x = 0; x < resolution_; ++x) {
        for (int z = 0; z < resolution_; ++z) {
            // GroundTypeAt reads with the same x * resolution_ + z order; the two must change
            // together.
            dominateTextures_[static_cast<size_t>(x * resolution_ + z)] = DominantLayer(x, z);
        }
    }
    engine::Log::Info("Dominant textures cached");
}

uint8_t TerrainGroundEntity::DominantLayer(int x, int z) const {
    // Strictly larger wins, so the first layer keeps ties and all-zero cells read layer 0.
    int best = 0;
    float bestWeight = TerrainData.Weight(x, z, 0);
    // The result is stored in a byte, so layers from 256 on are not considered.
    for (int layer = 1; layer < TerrainData.layerCount && layer < 256; ++layer) {
        const float weight = TerrainData.Weight(x, z, layer);
        if (weight > bestWeight) {
            best = layer;
            bestWeight = weight;
        }
    }
    return static_cast<uint8_t>(best);
}

game::GroundType TerrainGroundEntity::GroundTypeAt(engine::Vector3 position) const {
    if (stepX_ <= 0.0f || stepZ_ <= 0.0f) {
        return DefaultType;
    }
    // Floored rather than truncated, so points just before the origin are outside too.
    const int x = engine::Mathf::FloorToInt((position.x - terrainPos_.x) / stepX_);
    // With an origin of 10 and a step of 2, z = 17 gives cell 3, while z = 9.5 gives -0.25 and
    // floors to -1, outside the grid.
    const int z = engine::Mathf::FloorToInt((position.z - terrainPos_.z) / stepZ_);
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) {
        return DefaultType;
    }
    const uint8_t texture = dominateTextures_[static_cast<size_t>(x * resolution_ + z)];
    auto found = groundConfigsDictionary_.find(texture);
    // A dominant layer with no configured surface also falls back to DefaultType.
    return found != groundConfigsDictionary_.end() ? found->second : DefaultType;
}

std::shared_ptr<const GroundConfig> TerrainGroundEntity::GetGroundConfig(
    engine::Vector3 position) const {
    return GroundDetection::GetGroundConfig(GroundTypeAt(position));
}

}  // namespace game
