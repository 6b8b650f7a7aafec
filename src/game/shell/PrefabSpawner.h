#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MessageDisplay;

// The scene's one maker of pop-up messages: it becomes Instance before its first frame and
// creates copies of its pop-up template.
class PrefabSpawner : public engine::Behaviour {
public:
    // The scene object pop-ups are spawned under.
    static constexpr const char* kPopUpParent = "Pop-Up";

    static PrefabSpawner* Instance() { return instance_.get(); }

    engine::Template prefab;

    void Awake() override;
    void Start() override;

    // Canvas units between pop-ups shown at the same time.
    static constexpr float kStackGap = 12.0f;

    // A copy of the template inside `parent`, below the pop-ups already there; null (logged)
    // without a parent or a template.
    engine::GameObject* SpawnPrefab(engine::Transform* parent);

    // What every caller does: spawn under "Pop-Up", set the message and icon, fade it. Null
    // (logged) when the scene has no spawner, no "Pop-Up" object or the copy no MessageDisplay.
    static MessageDisplay* ShowMessage(int message, int icon);

private:
    static void StackBelowEarlierOnes(engine::GameObject& copy);

    static inline engine::Ref<PrefabSpawner> instance_;
};

}  // namespace game
