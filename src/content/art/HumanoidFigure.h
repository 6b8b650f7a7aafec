#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class GameObject;
class Skeleton;
class Transform;
}  // namespace engine

namespace content {

// The colours of a figure's body and its plain clothes.
struct HumanoidLook {
    engine::Color skin{0.86f, 0.66f, 0.52f, 1.0f};
    engine::Color hair{0.18f, 0.12f, 0.08f, 1.0f};
    engine::Color shirt{0.80f, 0.16f, 0.12f, 1.0f};
    engine::Color trousers{0.16f, 0.22f, 0.38f, 1.0f};
    engine::Color shoes{0.12f, 0.12f, 0.12f, 1.0f};
    engine::Color eyes{0.06f, 0.05f, 0.05f, 1.0f};
    float height = 1.75f;
};

// Where garments and accessories attach: empty objects on the bones, placed
// where the thing sits in the rest pose (a helmet's centre, the bridge of the
// glasses), so an attachment is parented to its slot with no offset.
enum class HumanoidSlot { Helmet, Glasses, Jacket, Trousers, LeftShoe, RightShoe, Backpack };

// A humanoid built from rigid rounded segments, each a mesh renderer on its
// bone, so the animator and the IK move it bone by bone: head with hair and
// eyes, neck, a torso of three pieces, pelvis, upper and lower limbs, hands
// with three-jointed fingers and thumbs, feet with toes.
class HumanoidFigure {
public:
    // A root object (standing on its origin, facing +z) with a built Skeleton,
    // the segments and the slots. No animator: the caller adds its own.
    static engine::GameObject* Create(const std::string& name, const HumanoidLook& look = {});

    // Null when the figure has no such slot (not made by Create).
    static engine::Transform* Slot(const engine::Skeleton& skeleton, HumanoidSlot slot);
    static std::string SlotName(HumanoidSlot slot);
    // The name of the object that draws a bone's segment ("LeftUpperArm Segment").
    static std::string SegmentName(engine::HumanBone bone);
};

}  // namespace content
