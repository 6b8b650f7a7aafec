#pragma once

#include "engine/anim/Limb.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>

namespace engine {

class GroundRaycaster;
class Skeleton;
struct GroundHit;

// Plants a walking character's feet on the ground under them. After the
// animator each frame, a ray below each foot finds the ground; the foot keeps
// the height the clip lifts it by above that ground, the pelvis drops when one
// foot must reach lower than the character's root, and each foot turns to lie
// on the ground's slope. The game only switches it on and off.
class FootIK : public Behaviour {
public:
    void SetRaycaster(std::shared_ptr<const GroundRaycaster> raycaster);

    // Rays start this far above the character's root and look this far below it.
    float rayStartHeight = 0.5f;
    float maxStepDown = 0.5f;
    int layerMask = LayerMask::kDefaultQueryMask;
    float weight = 1.0f;
    // How fast the pelvis follows the ground, in metres per second.
    float pelvisSpeed = 1.5f;
    // Off for a seated character: the pelvis stays on the seat (easing back
    // if it had sunk) and each foot reaches down only as far as its leg does.
    bool movesPelvis = true;

    float pelvisOffset() const { return pelvisOffset_; }

    void OnEnable() override;
    void OnDisable() override;

    // The AnimationSystem calls this after the animators.
    void Solve();

private:
    struct FootPlan {
        Vector3 target{0.0f};
        Vector3 normal{0.0f, 1.0f, 0.0f};
        float offset = 0.0f;
        bool grounded = false;
    };

    Skeleton* skeleton();
    FootPlan PlanFoot(const Skeleton& bones, Limb leg) const;
    void PlaceFoot(const Skeleton& bones, Limb leg, const FootPlan& plan) const;
    void MovePelvis(Skeleton& bones, const FootPlan& left, const FootPlan& right);

    std::shared_ptr<const GroundRaycaster> raycaster_;
    Ref<Skeleton> skeleton_;
    float pelvisOffset_ = 0.0f;
    bool reportedNoGround_ = false;
};

}  // namespace engine
