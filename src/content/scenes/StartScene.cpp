/*
 * Sets up the start scene as two objects: a camera tagged MainCamera, and a Services object
 * carrying PrivacyManager, Doideira and AnalyticsSetup, added in that order, which are left to run
 * whatever happens next.
 */
#include "content/scenes/StartScene.h"

#include "game/services/AnalyticsSetup.h"
#include "game/services/Doideira.h"
#include "game/services/PrivacyManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content {

void BuildStartScene(engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<game::PrivacyManager>();
    services->AddComponent<game::Doideira>();
    services->AddComponent<game::AnalyticsSetup>();
}

}  // namespace content
