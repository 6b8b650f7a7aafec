#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

// What the canvas groups above an element allow it, multiplied and combined
// from the element up to the first group that ignores its parents.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades, disables or lets pointers through a whole subtree at once: menus fade
// in and out with alpha, and a panel under a pop-up stops taking input.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of the enabled groups on `element` and its ancestors.
    static CanvasGroupState Resolve(const Transform& element);
};

}  // namespace engine
