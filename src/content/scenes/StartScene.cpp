/*
 * Gives the start scene one object, whose only behaviour writes a line to the log from Start, so
 * the log shows that the scene ran.
 */
#include "content/scenes/StartScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace content {
namespace {

class StartAnnouncer : public engine::Behaviour {
public:
    void Start() override { engine::Log::Info("Start scene started"); }
};

}  // namespace

void BuildStartScene(engine::Scene&) {
    engine::GameObject::Create("Start")->AddComponent<StartAnnouncer>();
}

}  // namespace content
