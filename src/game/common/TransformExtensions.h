#pragma once

namespace engine {
class RectTransform;
}

namespace game {

struct TransformExtensions {
    // Replaces the anchored y position and keeps x; a missing transform is ignored.
    static void SetAnchoredY(engine::RectTransform* rectTransform, float y);
};

}  // namespace game
