/*
 * Turns a layout of rest offsets into a tree of bone objects and keeps references to them, through
 * which the other methods look bones up, check them and put them back to rest.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void Skeleton::Build(const SkeletonLayout& layout) {
    if (built_) {
        Log::Warning("Skeleton on '{}' is already built", name());
        return;
    }
    layout_ = layout;
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        GameObject* object = GameObject::Create(std::string(BoneName(bone)));
        object->SetLayer(gameObject()->layer());
        std::optional<HumanBone> parent = ParentBone(bone);
        // A bone's parent must have a lower index than the bone itself, because bones_ is only
        // filled up to here; a bone without a parent hangs from this component's own transform.
        Transform* parentTransform = parent ? bones_[BoneIndex(*parent)].get() : &transform();
        object->transform().SetParent(parentTransform, false);
        object->transform().SetLocalPosition(layout.RestPosition(bone));
        bones_[i] = &object->transform();
    }
    built_ = true;
}

Transform* Skeleton::GetBoneTransform(HumanBone bone) const {
    // Count is one past the last bone, so indexing with it would run off the array.
    if (bone == HumanBone::Count) {
        return nullptr;
    }
    return bones_[BoneIndex(bone)].get();
}

bool Skeleton::isHuman() const {
    for (const Ref<Transform>& bone : bones_) {
        if (!bone) {
            return false;
        }
    }
    return true;
}

void Skeleton::ResetToRest() {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (Transform* bone = bones_[i].get()) {
            bone->SetLocalPosition(layout_.restPositions[i]);
            bone->SetLocalRotation(Quaternions::identity);
        }
    }
}

}  // namespace engine
