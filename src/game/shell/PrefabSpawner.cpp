/*
 * Creates pop-ups from one template and places each under those still showing. ShowMessage is the
 * full path: it finds the spawner and the parent, spawns a copy, sets its message and starts its
 * fade. The shared instance is claimed in Awake if free and taken over in Start, so the last
 * spawner to start is the one used.
 */
#include "game/shell/PrefabSpawner.h"

#include "game/shell/MessageDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PrefabSpawner::Awake() {
    engine::Behaviour::Awake();
    // A pop-up raised by another component's Awake or Start finds the spawner already.
    if (!instance_) {
        // An instance already set is left alone here; Start replaces it without asking.
        instance_ = this;
    }
}

void PrefabSpawner::Start() {
    instance_ = this;
}

engine::GameObject* PrefabSpawner::SpawnPrefab(engine::Transform* parent) {
    if (parent == nullptr) {
        engine::Log::Error("A pop-up needs a parent to be spawned under");
        return nullptr;
    }
    if (!prefab.valid()) {
        engine::Log::Error("The pop-up spawner has no template");
        return nullptr;
    }
    engine::GameObject* copy = Instantiate(prefab, parent, false);
    StackBelowEarlierOnes(*copy);
    return copy;
}

void PrefabSpawner::StackBelowEarlierOnes(engine::GameObject& copy) {
    auto* placed = dynamic_cast<engine::RectTransform*>(&copy.transform());
    const engine::Transform* parent = copy.transform().parent();
    if (placed == nullptr || parent == nullptr) {
        return;
    }
    float below = 0.0f;
    for (int i = 0; i < parent->childCount(); ++i) {
        const auto* earlier = dynamic_cast<const engine::RectTransform*>(parent->GetChild(i));
        // Only siblings ahead of the copy push it down, so the sum stops on reaching it.
        if (earlier == placed) {
            break;
        }
        // Children without a RectTransform have no height to add and are passed over.
        if (earlier != nullptr) {
            below += earlier->rect().height + kStackGap;
        }
    }
    // Two earlier pop-ups 100 high give 2 * (100 + 12) = 224, taken off the template's own y
    // position.
    placed->SetAnchoredPosition(placed->anchoredPosition() - engine::Vector2(0.0f, below));
}

MessageDisplay* PrefabSpawner::ShowMessage(int message, int icon) {
    PrefabSpawner* spawner = Instance();
    engine::GameObject* parent = engine::GameObject::Find(kPopUpParent);
    if (spawner == nullptr || parent == nullptr) {
        engine::Log::Error("Pop-up message {} cannot be shown: the scene has no {}", message,
                           spawner == nullptr ? "pop-up spawner" : "\"Pop-Up\" object");
        return nullptr;
    }
    engine::GameObject* popUp = spawner->SpawnPrefab(&parent->transform());
    MessageDisplay* display = popUp ? popUp->GetComponent<MessageDisplay>() : nullptr;
    if (display == nullptr) {
        engine::Log::Error("The pop-up template has no MessageDisplay");
        return nullptr;
    }
    // The message is set before the fade starts. A refused message number does not stop the fade,
    // so the copy is still removed.
    display->SetIndex(message, icon);
    display->SetFade();
    return display;
}

}  // namespace game
