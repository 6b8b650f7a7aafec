#pragma once

namespace engine {

class Component;
class GameObject;
class Transform;

// Brings components' hook state in line with their object's activation and
// their own enabled flag: Awake on first activation, OnEnable/OnDisable on each
// change, registration for updates, and the end of their sequences.
class Lifecycle {
public:
    // Recomputes activeInHierarchy below `top` and refreshes every object there.
    static void RefreshSubtree(Transform& top);
    // Refreshes the components of one object (deferred while constructing).
    static void Refresh(GameObject& object);
    // Refreshes at once, whatever is being constructed.
    static void RefreshNow(GameObject& object);

    // The first half of destruction: OnDisable where enabled, then OnDestroy
    // where awoken. The memory is released later by the Runtime.
    static void Teardown(GameObject& object);
    static void Teardown(Component& component);

private:
    static void RefreshComponent(Component& component);
    static void UpdateActiveInHierarchy(Transform& top);
};

}  // namespace engine
