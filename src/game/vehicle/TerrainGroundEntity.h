#pragma once

#include "game/vehicle/IGroundEntity.h"
#include "game/vehicle/TerrainData.h"

#include "engine/core/Ref.h"
#include "engine/physics/TerrainCollider.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// Which painted terrain layer is which surface.
struct TerrainGroundConfig {
    std::string Caption;
    uint8_t TextureIndex = 0;
    game::GroundType GroundType = game::GroundType::Default;
};

// A terrain whose surface at a point is the kind of its dominant painted
// layer there; the dominant layers are worked out once, when it is created.
class TerrainGroundEntity : public IGroundEntity {
public:
    game::GroundType DefaultType = game::GroundType::Default;
    std::vector<TerrainGroundConfig> GroundConfigs;
    game::TerrainData TerrainData;

    void Awake() override;

    std::shared_ptr<const GroundConfig> GetGroundConfig(engine::Vector3 position) const override;
    // The surface kind at a point; outside the painted grid it is DefaultType.
    game::GroundType GroundTypeAt(engine::Vector3 position) const;

    const std::vector<uint8_t>& DominateTextures() const { return dominateTextures_; }
    float StepX() const { return stepX_; }
    float StepZ() const { return stepZ_; }
    engine::Vector3 TerrainPos() const { return terrainPos_; }

private:
    void BuildGroundConfigsDictionary();
    void CacheDominantTextures();
    uint8_t DominantLayer(int x, int z) const;

    std::map<uint8_t, game::GroundType> groundConfigsDictionary_;
    std::vector<uint8_t> dominateTextures_;
    engine::Ref<engine::TerrainCollider> terrain_;
    float stepX_ = 0.0f;
    float stepZ_ = 0.0f;
    int resolution_ = 0;
    engine::Vector3 terrainPos_{0.0f};
};

}  // namespace game
