#pragma once

namespace engine {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
