#pragma once

namespace engine {

// How two materials' values meet in a contact. When the two sides ask for
// different modes the later one in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface properties of a collider: friction (one coefficient, used while
// sliding and at rest) and bounciness (0 keeps nothing of the approach speed,
// 1 keeps all of it).
class PhysicMaterial {
public:
    float friction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);
};

}  // namespace engine
