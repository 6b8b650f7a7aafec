#pragma once

// Keeps fast bodies out of static geometry. Bullet's discrete step moves a
// body by its whole velocity at once: a vehicle at motorway speed covers more
// than a barrier's thickness in one step and comes out behind it. After the
// solver each fast body's parts are swept from where they stood to where the
// step put them; when one of them met a surface it moves into and would end
// deeper behind it than the solver resolves, the body is put back where that
// part touched, its velocity into the surface taken away. Internal to the
// physics module.

#include "engine/physics/native/PhysicsWorldNative.h"

namespace engine {

class Rigidbody;

class SweptMotion {
public:
    // Below this motion in one step (m) the solver's own contacts hold.
    static constexpr float kMinMotion = 0.1f;
    // Deeper than this behind a surface (m) the solver may push a part out
    // on the wrong side.
    static constexpr float kAllowedPenetration = 0.08f;
    // How far in front of the surface a caught part is left (m).
    static constexpr float kContactGap = 0.01f;

    // Undoes the part of this step's motion that went through static geometry.
    // True when the body was put back.
    static bool Clamp(PhysicsWorld::Native& world, Rigidbody& body);
};

}  // namespace engine
