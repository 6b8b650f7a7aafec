#pragma once

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class AnimationCamera;
class MotorcycleStatus;
}  // namespace game

namespace content {

// The garage menu's 3D stage: a showroom floor with a turntable for the motorcycles and one for
// the cars, every catalogue vehicle standing on its turntable (hidden until the menu shows it,
// a still copy whose engine, sound and physics are off), the playable characters beside them,
// lights, and the menu camera with its viewpoints and the two paths between them.
struct GarageShowroom {
    std::vector<game::MotorcycleStatus*> motorcycles;
    std::vector<game::MotorcycleStatus*> cars;
    std::vector<engine::GameObject*> characters;
    engine::Transform* motorcycleTurntable = nullptr;
    engine::Transform* carTurntable = nullptr;
    engine::Transform* camera = nullptr;
    game::AnimationCamera* cameraRig = nullptr;

    static GarageShowroom Build();
};

}  // namespace content
