#include "content/templates/CharacterCameraTemplate.h"

#include "content/templates/CharacterTemplate.h"
#include "game/character/ThirdPersonCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/vcam/ThirdPersonFollow.h"
#include "engine/vcam/VirtualCamera.h"

namespace content {
namespace {

using engine::Vector3;

// Below the vehicle rig's shot, so riding takes the picture over.
constexpr int kWalkingPriority = 10;

game::Cameras WalkingFramings() {
    game::Cameras set;
    set.name = "On foot";
    // First person, over the right shoulder, a wider view from behind.
    set.ShoulderOffset = {Vector3(0.0f), Vector3(0.45f, 0.05f, 0.0f), Vector3(0.3f, 0.4f, 0.0f)};
    set.CameraDistance = {0.0f, 3.6f, 6.0f};
    set.CameraSide = {0.5f, 0.75f, 0.6f};
    set.CameraIndex = 1;
    return set;
}

engine::GameObject* BuildCamera() {
    engine::GameObject* object = engine::GameObject::Create("CharacterCamera");
    auto* follow = object->AddComponent<engine::ThirdPersonFollow>();
    follow->verticalArmLength = 0.2f;
    follow->damping = {0.05f, 0.2f, 0.15f};
    // The character itself never pushes the camera in.
    follow->obstacleMask = engine::LayerMask::kDefaultQueryMask & ~(1 << kPlayerLayer);
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->priority = kWalkingPriority;
    camera->lens.fieldOfView = 60.0f;
    auto* view = object->AddComponent<game::ThirdPersonCamera>();
    view->virtualCamera = camera;
    view->Orvik3rdPersonFollow = follow;
    view->UseCamera = {WalkingFramings(), WalkingFramings()};
    return object;
}

}  // namespace

const engine::Template& CharacterCameraTemplate() {
    static const engine::Template made("CharacterCamera", BuildCamera);
    return made;
}

}  // namespace content
