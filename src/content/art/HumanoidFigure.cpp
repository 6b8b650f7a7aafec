/*
 * Builds a jointed human figure out of capsules, bevelled boxes and spheres hung on the bones of a
 * skeleton. A fixed list of shapes, written for a 1.75 m person, is made once and shared; Create
 * builds the skeleton for the wanted height, then turns the list into scaled mesh objects under
 * the bones and adds empty marker objects for garments. The skeleton has to be built first,
 * because pieces and markers are parented to its bones. Markers are found again by bone and name,
 * so creation and lookup use the same place and name functions.
 */
#include "content/art/HumanoidFigure.h"

#include "content/art/ArtMaterials.h"
#include "content/art/DetailLevels.h"
#include "content/art/ProceduralMeshes.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace content {
namespace {

using engine::HumanBone;
using engine::Vector3;
using enum engine::HumanBone;

// Dimensions below are for the reference height; a figure scales them.
constexpr float kReferenceHeight = 1.75f;

// The values index the palette, so their order must match the list in MakePalette. Count stays
// last, as it gives the palette its size.
enum class Part { Skin, Hair, Shirt, Trousers, Shoes, Eyes, Count };

enum class ShapeKind { Limb, Box, Ball };

// One rigid piece on a bone. A limb piece is a capsule from the bone to
// `toward` (or along the bone's own offset when it has no child to reach),
// overlapping the joints by part of its radius; boxes and balls sit at
// `offset` in the bone's space.
struct Shape {
    // Lengths in a shape are metres at the reference height; AddShape scales them.
    HumanBone bone;
    ShapeKind kind;
    Part part;
    // Used by limbs and balls; a box leaves it at zero and uses `size` instead.
    float radius = 0.0f;
    std::optional<HumanBone> toward;
    Vector3 size{0.0f};
    Vector3 offset{0.0f};
    // Ends the piece's object name. The default agrees with SegmentName, so a bone's main piece
    // keeps it and extra pieces on the same bone, such as the hair and nose, bring their own.
    const char* suffix = "Segment";
};

// Leaves size, offset and suffix at their defaults: a limb's place comes from the skeleton, not
// from the shape.
Shape Limb(HumanBone bone, std::optional<HumanBone> toward, float radius, Part part) {
    return {bone, ShapeKind::Limb, part, radius, toward};
}

Shape Box(HumanBone bone, Vector3 size, Vector3 offset, Part part, const char* suffix = "Segment") {
    return {bone, ShapeKind::Box, part, 0.0f, std::nullopt, size, offset, suffix};
}

Shape Ball(HumanBone bone, float radius, Vector3 offset, Part part,
           const char* suffix = "Segment") {
    return {bone, ShapeKind::Ball, part, radius, std::nullopt, Vector3{0.0f}, offset, suffix};
}

void AddTrunk(std::vector<Shape>& shapes) {
    shapes.push_back(Box(Hips, {0.33f, 0.20f, 0.21f}, {0.0f, -0.03f, 0.0f}, Part::Trousers));
    shapes.push_back(Box(Spine, {0.29f, 0.16f, 0.18f}, {0.0f, 0.07f, 0.0f}, Part::Shirt));
    shapes.push_back(Box(Chest, {0.33f, 0.16f, 0.20f}, {0.0f, 0.07f, 0.005f}, Part::Shirt));
    shapes.push_back(Box(UpperChest, {0.38f, 0.18f, 0.21f}, {0.0f, 0.07f, 0.0f}, Part::Shirt));
    shapes.push_back(Limb(Neck, Head, 0.05f, Part::Skin));
    shapes.push_back(Ball(Head, 0.103f, {0.0f, 0.055f, 0.012f}, Part::Skin));
    // Slightly larger than the skin ball but set higher and further back, so hair covers the crown
    // (0.188 against 0.158 m) while the face stays in front (0.115 against 0.108 m).
    shapes.push_back(Ball(Head, 0.108f, {0.0f, 0.08f, 0.0f}, Part::Hair, "Hair"));
    shapes.push_back(
        Box(Head, {0.025f, 0.035f, 0.03f}, {0.0f, 0.045f, 0.108f}, Part::Skin, "Nose"));
    shapes.push_back(Ball(LeftEye, 0.014f, {0.0f, 0.0f, 0.02f}, Part::Eyes));
    shapes.push_back(Ball(RightEye, 0.014f, {0.0f, 0.0f, 0.02f}, Part::Eyes));
}

// Bone order within a side: shoulder, upper arm, lower arm, hand, then five
// fingers of three phalanges (thumb first).
void AddArm(std::vector<Shape>& shapes, HumanBone shoulder) {
    // Reaches the other bones by counting on from the shoulder, so one function serves both sides.
    // It relies on HumanBone keeping a side's bones consecutive and in the order above; a bone
    // inserted between them would shift the later pieces onto wrong joints.
    const int first = engine::BoneIndex(shoulder);
    auto bone = [first](int offset) { return static_cast<HumanBone>(first + offset); };
    shapes.push_back(Limb(bone(0), bone(1), 0.05f, Part::Shirt));
    shapes.push_back(Limb(bone(1), bone(2), 0.045f, Part::Shirt));
    shapes.push_back(Limb(bone(2), bone(3), 0.037f, Part::Skin));
    shapes.push_back(Box(bone(3), {0.03f, 0.09f, 0.075f}, {0.0f, -0.045f, 0.0f}, Part::Skin));
    for (int finger = 0; finger < 5; ++finger) {
        // The thumb starts at offset 4, the next finger at 7 and the last at 16, whose tip is 18.
        const int proximal = 4 + finger * 3;
        const float radius = finger == 0 ? 0.011f : 0.009f;
        shapes.push_back(Limb(bone(proximal), bone(proximal + 1), radius, Part::Skin));
        shapes.push_back(Limb(bone(proximal + 1), bone(proximal + 2), radius, Part::Skin));
        // A fingertip has no child bone to reach for, so AddShape extends it along its own rest
        // offset.
        shapes.push_back(Limb(bone(proximal + 2), std::nullopt, radius, Part::Skin));
    }
}

// Counts on from the upper leg as AddArm does from the shoulder: upper leg, lower leg, foot, toes.
void AddLeg(std::vector<Shape>& shapes, HumanBone upperLeg) {
    const int first = engine::BoneIndex(upperLeg);
    auto bone = [first](int offset) { return static_cast<HumanBone>(first + offset); };
    shapes.push_back(Limb(bone(0), bone(1), 0.075f, Part::Trousers));
    shapes.push_back(Limb(bone(1), bone(2), 0.055f, Part::Trousers));
    // From the heel to the ball of the foot, sole on the ground.
    shapes.push_back(Box(bone(2), {0.09f, 0.075f, 0.17f}, {0.0f, -0.0425f, 0.045f}, Part::Shoes));
    shapes.push_back(Box(bone(3), {0.09f, 0.04f, 0.07f}, {0.0f, 0.0f, 0.035f}, Part::Shoes));
}

// Built on the first call and then shared by the figures, so nothing that depends on one figure's
// height or colours may go in here.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> all;
        AddTrunk(all);
        AddArm(all, LeftShoulder);
        AddArm(all, RightShoulder);
        AddLeg(all, LeftUpperLeg);
        AddLeg(all, RightUpperLeg);
        return all;
    }();
    return shapes;
}

// A marker's bone and its offset in that bone's space, in metres at the reference height.
struct SlotPlace {
    HumanBone bone;
    Vector3 offset;
};

// Both AddSlots and Slot ask here, which keeps the lookup on the bone where the marker was put.
SlotPlace PlaceOf(HumanoidSlot slot) {
    switch (slot) {
        case HumanoidSlot::Helmet:
            return {Head, {0.0f, 0.07f, 0.0f}};
        case HumanoidSlot::Glasses:
            return {Head, {0.0f, 0.07f, 0.1f}};
        case HumanoidSlot::Jacket:
            return {UpperChest, {0.0f, 0.0f, 0.0f}};
        case HumanoidSlot::Trousers:
            return {Hips, {0.0f, 0.0f, 0.0f}};
        case HumanoidSlot::LeftShoe:
            return {LeftFoot, {0.0f, -0.04f, 0.04f}};
        case HumanoidSlot::RightShoe:
            return {RightFoot, {0.0f, -0.04f, 0.04f}};
        case HumanoidSlot::Backpack:
            return {UpperChest, {0.0f, 0.02f, -0.12f}};
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new slot lacks a case.
    return {Hips, {0.0f, 0.0f, 0.0f}};
}

// AddSlots walks this list, so a slot missing from it gets no marker even if it has a place and a
// name.
constexpr std::array<HumanoidSlot, 7> kSlots{
    HumanoidSlot::Helmet,   HumanoidSlot::Glasses,   HumanoidSlot::Jacket,  HumanoidSlot::Trousers,
    HumanoidSlot::LeftShoe, HumanoidSlot::RightShoe, HumanoidSlot::Backpack};

using Palette = std::array<std::shared_ptr<engine::Material>, static_cast<int>(Part::Count)>;

// Skin and shoes take a soft highlight, cloth and hair none, as the art style has it.
Palette MakePalette(const HumanoidLook& look) {
    // In the order of Part. The pieces of one part in a figure share one material.
    return {ArtMaterials::Plastic(look.skin), ArtMaterials::Matte(look.hair),
            ArtMaterials::Matte(look.shirt),  ArtMaterials::Matte(look.trousers),
            ArtMaterials::Plastic(look.shoes), ArtMaterials::Plastic(look.eyes)};
}

// Facets in proportion to size keep the whole figure within its budget of
// 6,000 triangles: fingers are small, limbs read from the chase camera.
std::shared_ptr<engine::Mesh> LimbMesh(float radius, float length) {
    // Tested on the scaled radius: fingers fall below it and limbs above at normal heights, but a
    // figure under about 0.95 m would have its forearms (0.037 m at full size) drawn with finger
    // facets.
    const bool small = radius < 0.02f;
    // A capsule cannot be shorter than its two round caps, so a very short bone gives a ball.
    return ProceduralMeshes::Capsule(radius, std::max(length, 2.0f * radius), small ? 6 : 12,
                                     small ? 1 : 3);
}

void AddShape(const Shape& shape, const engine::SkeletonLayout& layout, float scale,
              engine::Transform& bone, const Palette& palette) {
    engine::GameObject* piece =
        engine::GameObject::Create(std::string(engine::BoneName(shape.bone)) + " " + shape.suffix);
    piece->SetLayer(bone.gameObject()->layer());
    // Parented without keeping the world pose, so the local positions set below are read in the
    // bone's space.
    piece->transform().SetParent(&bone, false);
    std::shared_ptr<engine::Mesh> mesh;
    switch (shape.kind) {
        case ShapeKind::Limb: {
            // Rest rotations are the identity, so a child's rest offset is the
            // bone's direction in its own space.
            const Vector3 span = layout.RestPosition(shape.toward.value_or(shape.bone));
            // Only the radius needs the scale, as the layout was already made for this figure's
            // height.
            const float radius = shape.radius * scale;
            // The extra radius is split between the ends. A 0.25 m bone with a 0.037 m radius gets
            // a 0.287 m capsule, reaching 1.85 cm past each joint so that no gap opens when it
            // bends.
            mesh = LimbMesh(radius, engine::Magnitude(span) + radius);
            piece->transform().SetLocalPosition(span * 0.5f);
            piece->transform().SetLocalRotation(engine::FromToRotation(engine::Vectors::up, span));
            break;
        }
        case ShapeKind::Box:
            // A bevel of 0.3 of the shortest side leaves a flat strip between opposite bevels: the
            // nose, 2.5 cm wide, gets 7.5 mm bevels and keeps 1 cm.
            mesh = ProceduralMeshes::BevelledBox(
                shape.size * scale,
                0.3f * scale * std::min({shape.size.x, shape.size.y, shape.size.z}));
            piece->transform().SetLocalPosition(shape.offset * scale);
            break;
        case ShapeKind::Ball:
            mesh = shape.radius < 0.02f ? ProceduralMeshes::Sphere(shape.radius * scale, 8, 5)
                                        : ProceduralMeshes::Sphere(shape.radius * scale, 16, 10);
            piece->transform().SetLocalPosition(shape.offset * scale);
            break;
    }
    auto* renderer = piece->AddComponent<engine::MeshRenderer>(
        mesh, palette[static_cast<int>(shape.part)]);
    // The result may be null, when clustering saved nothing or lost too much, and is passed on as
    // it is.
    renderer->SetShadowMesh(detail_levels::CoarseCopy(*mesh, detail_levels::kShadowCell));
}

// Expects a skeleton with a bone for every slot, as the bone is used without a null check; Slot
// does check, since callers may hand it another skeleton.
void AddSlots(const engine::Skeleton& skeleton, float scale) {
    for (const HumanoidSlot slot : kSlots) {
        const SlotPlace place = PlaceOf(slot);
        engine::GameObject* marker = engine::GameObject::Create(HumanoidFigure::SlotName(slot));
        engine::Transform* bone = skeleton.GetBoneTransform(place.bone);
        marker->SetLayer(bone->gameObject()->layer());
        marker->transform().SetParent(bone, false);
        marker->transform().SetLocalPosition(place.offset * scale);
    }
}

}  // namespace

engine::GameObject* HumanoidFigure::Create(const std::string& name, const HumanoidLook& look) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* skeleton = root->AddComponent<engine::Skeleton>();
    skeleton->Build(engine::SkeletonLayout::Humanoid(look.height));
    // A height of 2.1 m gives 1.2, so the 0.103 m head ball becomes about 0.124 m.
    const float scale = look.height / kReferenceHeight;
    const Palette palette = MakePalette(look);
    for (const Shape& shape : Shapes()) {
        AddShape(shape, skeleton->layout(), scale, *skeleton->GetBoneTransform(shape.bone),
                 palette);
    }
    AddSlots(*skeleton, scale);
    return root;
}

// Searches under the slot's bone by name, so renaming a marker or moving it to another bone hides
// it from this lookup.
engine::Transform* HumanoidFigure::Slot(const engine::Skeleton& skeleton, HumanoidSlot slot) {
    engine::Transform* bone = skeleton.GetBoneTransform(PlaceOf(slot).bone);
    return bone != nullptr ? bone->Find(SlotName(slot)) : nullptr;
}

std::string HumanoidFigure::SlotName(HumanoidSlot slot) {
    // Indexed by the enum's value, so the names must stay in the order of HumanoidSlot.
    static constexpr std::array<const char*, 7> kNames{
        "Helmet Slot",   "Glasses Slot",   "Jacket Slot",  "Trousers Slot",
        "LeftShoe Slot", "RightShoe Slot", "Backpack Slot"};
    return kNames[static_cast<int>(slot)];
}

// Must spell the name as AddShape does: bone name, space, default suffix. It only forms the text
// and does not check that the bone has a piece.
std::string HumanoidFigure::SegmentName(HumanBone bone) {
    return std::string(engine::BoneName(bone)) + " Segment";
}

}  // namespace content
