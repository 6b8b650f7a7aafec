#pragma once

#include "game/common/Singleton.h"
#include "game/vehicle/GroundConfig.h"
#include "game/vehicle/IGroundEntity.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The scene's one authority on surfaces: hands out the config of each surface
// kind and finds (once per object) which ground entity an object carries.
class GroundDetection : public Singleton<GroundDetection> {
public:
    game::GroundType DefaultGroundType = game::GroundType::Asphalt;
    std::vector<GroundConfig> Configs;

    // The default surface's config; makes the instance from the settings'
    // ground-detection template when the scene has none.
    static std::shared_ptr<const GroundConfig> GetDefaultGroundConfig();
    // The config of a kind, else the default one.
    static std::shared_ptr<const GroundConfig> GetGroundConfig(game::GroundType type);
    // The object's ground entity (or null), looked up once per object.
    static IGroundEntity* GetGroundEntity(engine::GameObject* object);

    const std::map<game::GroundType, std::shared_ptr<const GroundConfig>>& ConfigsDict() const {
        return configsDict_;
    }
    const std::shared_ptr<const GroundConfig>& DefaultGroundConfig() const {
        return defaultGroundConfig_;
    }

protected:
    void AwakeSingleton() override;

private:
    std::shared_ptr<const GroundConfig> ConfigOf(game::GroundType type) const;
    IGroundEntity* EntityOf(engine::GameObject& object);
    static GroundDetection* RequireInstance();

    std::map<game::GroundType, std::shared_ptr<const GroundConfig>> configsDict_;
    std::shared_ptr<const GroundConfig> defaultGroundConfig_;
    // Keyed by instance id: ids are never reused, addresses may be.
    std::unordered_map<uint64_t, engine::Ref<IGroundEntity>> groundsDictionary_;
};

}  // namespace game
