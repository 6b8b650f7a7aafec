#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

#include <optional>

namespace engine {

class Transform;

// Clips everything below it to its rectangle, for drawing and for pointers
// alike: the viewport of a scrolling list. Rotated masks clip to their
// screen-aligned bounds.
class RectMask2D : public Behaviour {
public:
    // The screen rectangle an element is clipped to by the enabled masks on it
    // and above it; nothing when no mask applies.
    static std::optional<Rect> ClipFor(const Transform& element);
};

}  // namespace engine
