#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/anim/SkeletonLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {

class Transform;

// The humanoid bones of a character as a transform hierarchy below the
// object that carries this component. Each bone is a child object named after
// the bone ("LeftUpperArm"), so attachments can be parented to it.
class Skeleton : public Component {
public:
    // Makes the bone objects in their rest pose. Building twice is refused.
    void Build(const SkeletonLayout& layout = SkeletonLayout::Humanoid());

    // Null for a bone that does not exist (not built yet, or destroyed).
    Transform* GetBoneTransform(HumanBone bone) const;
    // Every humanoid bone exists.
    bool isHuman() const;
    const SkeletonLayout& layout() const { return layout_; }

    // Puts every bone back to its rest local pose.
    void ResetToRest();

private:
    SkeletonLayout layout_;
    std::array<Ref<Transform>, kHumanBoneCount> bones_{};
    bool built_ = false;
};

}  // namespace engine
