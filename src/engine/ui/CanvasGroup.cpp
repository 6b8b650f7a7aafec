#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

// Folds in the enabled groups from the element upwards: alphas multiply, so 0.5 inside 0.5 gives
// 0.25, and one false flag is enough to make the result false.
CanvasGroupState CanvasGroup::Resolve(const Transform& element) {
    CanvasGroupState state;
    for (const Transform* at = &element; at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the inner loop, so the other groups on the same object still count.
        if (stop) {
            break;
        }
    }
    return state;
}

}  // namespace engine
