#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Skeleton;
class Transform;
enum class Limb;

// The upper, lower and end bones of a limb.
struct TwoBoneChain {
    Transform* upper = nullptr;
    Transform* lower = nullptr;
    Transform* end = nullptr;

    static TwoBoneChain Of(const Skeleton& skeleton, Limb limb);
    bool valid() const { return upper != nullptr && lower != nullptr && end != nullptr; }
};

struct TwoBoneGoal {
    Vector3 target{0.0f};
    float positionWeight = 0.0f;
    // The middle joint (elbow, knee) bends towards this point, by `bendWeight`;
    // with 0 it keeps the bend direction the animation gave it.
    Vector3 bendGoal{0.0f};
    float bendWeight = 0.0f;
    // Where the middle joint folds when the animation left the limb straight:
    // the character's forward for knees, its back for elbows.
    Vector3 foldDirection{0.0f, 0.0f, 1.0f};
};

// The fold direction a limb has in a character facing `forward`.
Vector3 NaturalFold(Limb limb, Vector3 forward);

// Analytic two-bone solve: turns the upper and lower bones so the end bone
// reaches the weighted target, straight towards it when it is out of reach.
void SolveTwoBone(const TwoBoneChain& chain, const TwoBoneGoal& goal);

// Turns the end bone towards a world rotation by `weight`.
void RotateEnd(const TwoBoneChain& chain, Quaternion rotation, float weight);

}  // namespace engine
