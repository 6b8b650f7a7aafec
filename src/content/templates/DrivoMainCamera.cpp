/*
 * Assembles the camera object that shows the game and hears its sound, with a brain that blends
 * between virtual cameras over 0.6 seconds by default. The template object is created on the first
 * call and shared by later callers.
 */
#include "content/templates/DrivoMainCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"

namespace content {
namespace {

engine::GameObject* BuildMainCamera() {
    engine::GameObject* camera = engine::GameObject::Create("DrivoMainCamera");
    // The tag marks this object as the scene's main camera, so changing it would hide the camera
    // from lookups by tag.
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->nearClipPlane = 0.1f;
    lens->farClipPlane = 1000.0f;
    camera->AddComponent<engine::AudioListener>();
    // Getting on and off a vehicle eases between the walking and riding shots.
    camera->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::BlendStyle::EaseInOut,
                                                                 0.6f};
    return camera;
}

}  // namespace

const engine::Template& DrivoMainCamera() {
    static const engine::Template made("DrivoMainCamera", BuildMainCamera);
    return made;
}

}  // namespace content
