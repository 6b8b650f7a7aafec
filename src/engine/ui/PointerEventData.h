#pragma once

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What one pointer (the mouse or a finger) is doing, as handed to the
// interface's handlers. Object pointers are valid for the call only.
struct PointerEventData {
    // The mouse pointer's id; fingers use their touch ids (0 and up).
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    // Screen pixels from the bottom-left corner.
    Vector2 position{0.0f};
    // Movement since the pointer's previous frame.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // Accumulated scroll wheel movement of this frame (mouse only).
    Vector2 scrollDelta{0.0f};
    // The element the pointer is over (the top-most raycast target), if any.
    GameObject* pointerCurrentRaycast = nullptr;
    // The element that took the press, and the one that takes the drag.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    // A press target may turn this off in its down handler to drag at once
    // (a slider follows the finger from the first pixel).
    bool useDragThreshold = true;
    bool eligibleForClick = false;
};

}  // namespace engine
