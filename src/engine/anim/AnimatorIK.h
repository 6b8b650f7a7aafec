#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

class Skeleton;

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

// The goals set during an animator's IK pass and their solve onto the pose.
// Weights start each pass at zero, so a goal acts only in the frames it is set.
class AnimatorIK {
public:
    struct Goal {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 hintPosition{0.0f};
        float hintWeight = 0.0f;
    };

    struct LookAt {
        Vector3 position{0.0f};
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        // 0 lets the look turn freely, 0.5 up to 90 degrees from the animated
        // look direction, 1 not at all.
        float clampWeight = 0.5f;
    };

    // Reads the animated pose into the goals (positions and rotations of the
    // hands and feet) and zeroes every weight.
    void BeginPass(const Skeleton& skeleton);
    // Look-at first, as it turns the chest the arms hang from; then the limbs.
    void Solve(const Skeleton& skeleton, Vector3 characterForward) const;

    Goal& goal(AvatarIKGoal which) { return goals_[static_cast<int>(which)]; }
    const Goal& goal(AvatarIKGoal which) const { return goals_[static_cast<int>(which)]; }
    Goal& hintGoal(AvatarIKHint which) { return goals_[static_cast<int>(which)]; }
    LookAt& lookAt() { return lookAt_; }

private:
    void SolveLookAt(const Skeleton& skeleton) const;
    void SolveLimbs(const Skeleton& skeleton, Vector3 characterForward) const;

    std::array<Goal, 4> goals_{};
    LookAt lookAt_;
};

}  // namespace engine
