/*
 * Resolves where a node stands, falling back to its own object when Path is empty.
 */
#include "game/ai/PathPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

engine::Transform& PathPoint::Point() const {
    engine::Transform* path = Path.get();
    return path != nullptr ? *path : gameObject()->transform();
}

}  // namespace game
