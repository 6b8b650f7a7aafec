/*
 * Builds the player's walking character around a humanoid figure. BuildCharacter adds the
 * components in dependency order: animator and capsule first, then IK, helmet, locomotion,
 * crouching and the first-person body, and finally the Play record, which looks up what was added
 * before it. Small empty child objects, made by Point, mark the places that IK, climbing and
 * cameras aim at. The character's own layer ties the parts together: the ground mask leaves it
 * out, and the last step puts it on the character. The two templates differ only in name and in
 * the colours from PlayableLook.
 */
#include "content/templates/CharacterTemplate.h"

#include "content/art/ArtMaterials.h"
#include "content/art/HumanoidFigure.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "game/camera/RiderPose.h"
#include "game/character/BzRagdoll.h"
#include "game/character/CharacterKeys.h"
#include "game/character/Crouch.h"
#include "game/character/FirstPerson.h"
#include "game/character/IKPerson.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/PhysicsGroundRaycaster.h"
#include "game/character/RiderKeys.h"
#include "game/character/Play.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/VelmoInputs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/FootIK.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace content {
namespace {

using engine::GameObject;
using engine::HumanBone;
using engine::Transform;
using engine::Vector3;

constexpr float kStandingHeight = 1.8f;
constexpr float kCrouchedHeight = 1.2f;
constexpr float kCapsuleRadius = 0.3f;
constexpr float kSkinWidth = 0.03f;
// Walls, ledges and ground: every layer but "Ignore Raycast" and the character's own.
constexpr int kGroundLayers =
    ~((1 << engine::LayerMask::kIgnoreRaycastLayer) | (1 << kPlayerLayer));

// The capsule's centre keeps its bottom on the root once the skin is counted.
Vector3 CapsuleCentre(float height) {
    // Half the height plus the skin: 0.9 + 0.03 = 0.93 standing and 0.6 + 0.03 = 0.63 crouched.
    // The capsule's lower end is thus 0.03 above the root in both poses.
    return {0.0f, height * 0.5f + kSkinWidth, 0.0f};
}

// Makes an empty marker object under `parent`. The position is set after the parent because it is
// meant in the parent's axes.
Transform& Point(const char* name, Transform& parent, Vector3 localPosition) {
    Transform& point = GameObject::Create(name)->transform();
    point.SetParent(&parent, false);
    point.SetLocalPosition(localPosition);
    return point;
}

// The capsule starts in the standing size, the same height and centre that AddCrouch stores as its
// first entry.
engine::CharacterController& AddCapsule(GameObject& root) {
    auto* capsule = root.AddComponent<engine::CharacterController>();
    capsule->SetHeight(kStandingHeight);
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetSkinWidth(kSkinWidth);
    capsule->SetCenter(CapsuleCentre(kStandingHeight));
    capsule->SetStepOffset(0.45f);
    capsule->SetSlopeLimit(50.0f);
    return *capsule;
}

void AddIK(GameObject& root, game::IKPerson& person, Transform& hips) {
    auto* ik = root.AddComponent<engine::BipedIK>();
    for (const engine::Limb arm : {engine::Limb::LeftArm, engine::Limb::RightArm}) {
        ik->chain(arm).reach = 0.3f;
        // The arms start with no mapping weight, unlike the body effector below, which gets its
        // target at once.
        ik->chain(arm).mappingWeight = 0.0f;
    }
    // The body's target is a child of the hips, so it travels with them at a small fixed offset
    // until something moves it.
    person.IkBank = &Point("IkBank", hips, {0.0f, -0.017f, -0.018f});
    ik->effector(engine::BipedIK::Effector::Body).target = person.IkBank;
    auto* feet = root.AddComponent<engine::FootIK>();
    feet->SetRaycaster(std::make_shared<game::PhysicsGroundRaycaster>());
    // The same mask the locomotion uses, so feet and walking agree on what ground is, and the
    // character's own layer counts for neither.
    feet->layerMask = kGroundLayers;
    person.IKVolante = ik;
    person.FootIK = feet;
}

// The ledge anchor with the hand targets, the elbow goals and the climb
// waypoints: at the edge, knees on it, on top, a step further in.
void AddClimbPoints(Transform& root, game::ThirdPersonController& walker) {
    // The hand targets, elbow goals and waypoints are children of this anchor, so moving it to a
    // ledge carries the whole set along. The hands sit at walker.Distance to either side; the
    // value is read here once, so a later change to it does not move them.
    Transform& anchor = Point("Pivo", root, {0.0f, 1.0f, 0.6f});
    walker.Pivo = &anchor;
    walker.left = &Point("LeftHandOnLedge", anchor, {-walker.Distance, 0.0f, 0.0f});
    walker.right = &Point("RightHandOnLedge", anchor, {walker.Distance, 0.0f, 0.0f});
    walker.TargetLeft = &Point("LeftElbowGoal", anchor, {-0.7f, -0.5f, -0.5f});
    walker.TargetRight = &Point("RightElbowGoal", anchor, {0.7f, -0.5f, -0.5f});
    // Offsets from the ledge, in climbing order, and the list keeps that order. The first lies
    // 1.05 below the edge and 0.34 back from it, where the body still hangs in front of the wall;
    // the last is level with the top and 0.5 in.
    const Vector3 waypoints[game::ThirdPersonController::kClimbWaypoints] = {
        {0.0f, -1.05f, -0.34f}, {0.0f, -0.45f, -0.14f}, {0.0f, 0.0f, 0.35f}, {0.0f, 0.0f, 0.5f}};
    for (const Vector3& place : waypoints) {
        walker.Parametros.emplace_back(&Point("ClimbWaypoint", anchor, place));
    }
    walker.Cubo = &Point("Cubo", root, {0.0f, 1.0f, 0.1f});
}

game::ThirdPersonController& AddLocomotion(GameObject& root) {
    auto* walker = root.AddComponent<game::ThirdPersonController>();
    walker->GroundLayers = kGroundLayers;
    // The ledge probe: a wall within reach at knee-to-hip height, looked
    // over from 3.6 m up. Tops 1.0 to 2.2 m below that are high climbs.
    walker->rayDistance = 0.75f;
    walker->upwardRayDistance = 2.6f;
    walker->downwardRayDistance = 4.0f;
    walker->upwardRayOffset = 0.15f;
    AddClimbPoints(root.transform(), *walker);
    return *walker;
}

// Points for the first-person view hang on the head bone and move with the animation. The
// third-person, car and photo points hang on the root at fixed heights, so the head's motion does
// not reach them.
void AddCameraPoints(game::Play& record, Transform& root, const engine::Skeleton& bones) {
    Transform& head = *bones.GetBoneTransform(HumanBone::Head);
    Transform& third = Point("PlayerRootThird", root, {0.0f, 1.5f, 0.0f});
    record.PlayerRootThird = &third;
    record.PlayerRoot = &Point("PlayerRoot", third, Vector3(0.0f));
    record.PlayerRootFirst = &Point("PlayerRootFirst", head, {0.0f, 0.08f, 0.12f});
    record.FirstPerson = &Point("FirstPerson", head, {0.0f, 0.08f, 0.1f});
    record.Head_end = Point("Head_end", head, {0.0f, 0.2f, 0.0f}).gameObject();
    record.CarRoot = &Point("CarRoot", root, {0.0f, 1.6f, 0.0f});
    record.PhotoRoot = &Point("PhotoRoot", root, {0.0f, 1.2f, 0.0f});
}

// Finds the components on the root by type, so it must run after they have been added; one added
// later would be missing from the record.
void FillRecord(game::Play& record, GameObject& root, const engine::Skeleton& bones) {
    record.Player = &root;
    record.RightFoot = bones.GetBoneTransform(HumanBone::RightFoot);
    record.LeftFoot = bones.GetBoneTransform(HumanBone::LeftFoot);
    record.Hips = bones.GetBoneTransform(HumanBone::Hips);
    record.hipIKTarget = &Point("hipIKTarget", *record.Hips, Vector3(0.0f));
    record.IKperson = root.GetComponent<game::IKPerson>();
    record.First = root.GetComponent<game::FirstPerson>();
    record.ThirdPersonController = root.GetComponent<game::ThirdPersonController>();
    record.characterController = root.GetComponent<engine::CharacterController>();
    record.VelmoInputs = root.GetComponent<game::VelmoInputs>();
    record.PlayerInput = root.GetComponent<engine::PlayerInput>();
    record.BzRagdoll = root.GetComponent<game::BzRagdoll>();
    record.InteractionVehicle = root.GetComponent<game::InteractionVehicle>();
    AddCameraPoints(record, root.transform(), bones);
}

void AddFirstPersonBody(GameObject& root) {
    auto* body = root.AddComponent<game::FirstPerson>();
    // Takes the mesh renderers present at this moment. Meshes attached after this call are not in
    // the list, which is why the helmet is put on earlier.
    for (engine::MeshRenderer* renderer :
         root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        body->RenderersBody.emplace_back(renderer);
    }
}

void AddCrouch(GameObject& root, engine::CharacterController& capsule) {
    auto* crouch = root.AddComponent<game::Crouch>();
    // Entry 0 is standing and entry 1 crouched in both lists. Height and centre belong together:
    // going from 1.8 to 1.2 with the centre left at 0.93 would lift the capsule's lower end from
    // 0.03 to 0.33.
    crouch->Chis = {CapsuleCentre(kStandingHeight), CapsuleCentre(kCrouchedHeight)};
    crouch->This = {kStandingHeight, kCrouchedHeight};
    crouch->Erick = &capsule;
}

// A full-face helmet on the head's slot, worn or not as the helmet button says.
void AddHelmet(game::IKPerson& person, const engine::Skeleton& bones) {
    Transform* slot = HumanoidFigure::Slot(bones, HumanoidSlot::Helmet);
    // A figure with no helmet slot gets no helmet, and ObjCapacete is left unset here.
    if (slot == nullptr) {
        return;
    }
    GameObject* helmet = GameObject::Create("Helmet");
    helmet->transform().SetParent(slot, false);
    Shape(*helmet, "Shell", {0.0f, 0.01f, -0.005f}, ProceduralMeshes::Sphere(0.145f, 20, 14),
          ArtMaterials::Painted({0.85f, 0.12f, 0.1f, 1.0f}));
    Shape(*helmet, "Visor", {0.0f, 0.0f, 0.1f}, ProceduralMeshes::BevelledBox({0.2f, 0.08f, 0.07f}, 0.02f),
          ArtMaterials::Glass());
    person.ObjCapacete = &helmet->transform();
}

GameObject* BuildCharacter(const HumanoidLook& look) {
    // Names the layer only if it has no name yet. The call at the end of this function finds the
    // layer by that name.
    if (engine::LayerMask::LayerToName(kPlayerLayer).empty()) {
        engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    }
    GameObject* root = HumanoidFigure::Create("Character", look);
    root->SetTag("Player");
    auto* animator = root->AddComponent<engine::Animator>();
    animator->LoadController("character");
    // The skeleton comes with the figure and is used unchecked, as are its hips and head, so a
    // figure must have all three.
    const engine::Skeleton& bones = *root->GetComponent<engine::Skeleton>();
    engine::CharacterController& capsule = AddCapsule(*root);
    root->AddComponent<engine::PlayerInput>();
    auto* inputs = root->AddComponent<game::VelmoInputs>();
    inputs->Box = animator;
    auto* person = root->AddComponent<game::IKPerson>();
    person->Box = animator;
    AddIK(*root, *person, *bones.GetBoneTransform(HumanBone::Hips));
    AddHelmet(*person, bones);
    root->AddComponent<game::BzRagdoll>()->AudioSource =
        TemplateSounds::AddSource(*root, Sound::Fall);
    game::ThirdPersonController& walker = AddLocomotion(*root);
    AddCrouch(*root, capsule);
    AddFirstPersonBody(*root);
    root->AddComponent<game::InteractionVehicle>();
    root->AddComponent<game::RiderPose>();
    root->AddComponent<game::RiderKeys>();
    auto* record = root->AddComponent<game::Play>();
    FillRecord(*record, *root, bones);
    // PlayerRoot exists only once FillRecord has run, so the walker gets its camera target here
    // and not in AddLocomotion.
    walker.OrvikCameraTarget = record->PlayerRoot;
    // The camera starts looking a little down at the character.
    walker._orvikTargetPitch = 14.0f;
    auto* keys = root->AddComponent<game::CharacterKeys>();
    keys->Locomotion = &walker;
    keys->Crouch = root->GetComponent<game::Crouch>();
    // Kept for last so that the points, helmet and other children made above are there to receive
    // the layer.
    game::Play::DefinirCamadaParaFilhos(root->transform(), "Player");
    return root;
}

}  // namespace

// Only 1 selects the second look; any other number gives the first. The first sets shirt and
// trousers alone and keeps HumanoidLook's defaults for the rest.
HumanoidLook PlayableLook(int character) {
    HumanoidLook look;
    if (character == 1) {
        look.skin = {0.55f, 0.38f, 0.26f, 1.0f};
        look.hair = {0.06f, 0.05f, 0.05f, 1.0f};
        look.shirt = {0.92f, 0.74f, 0.20f, 1.0f};
        look.trousers = {0.10f, 0.10f, 0.12f, 1.0f};
        look.shoes = {0.85f, 0.85f, 0.82f, 1.0f};
    } else {
        look.shirt = {0.16f, 0.42f, 0.62f, 1.0f};
        look.trousers = {0.22f, 0.22f, 0.26f, 1.0f};
    }
    return look;
}

const engine::Template& CharacterTemplate() {
    // Built on the first call and then shared; the look is worked out anew whenever the lambda
    // runs.
    static const engine::Template made("Character", [] { return BuildCharacter(PlayableLook(0)); });
    return made;
}

const engine::Template& SecondCharacterTemplate() {
    static const engine::Template made("Character-2",
                                       [] { return BuildCharacter(PlayableLook(1)); });
    return made;
}

}  // namespace content
