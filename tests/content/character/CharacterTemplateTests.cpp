/*
 * Instantiates the character template in a headless world and inspects the resulting object tree.
 * The tests cover its layer and tag, the references in its Play record, and the triangle total of
 * its meshes. Each one creates its world first and then its own copy of the character.
 */
#include "content/templates/CharacterTemplate.h"
#include "game/character/Play.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace content_tests {
namespace {

// Visits the given object itself first, then its descendants depth first, so the character's root
// is checked along with its parts.
void ForEachBelow(engine::Transform& parent,
                  const std::function<void(engine::GameObject&)>& visit) {
    visit(*parent.gameObject());
    for (int i = 0; i < parent.childCount(); ++i) {
        ForEachBelow(*parent.GetChild(i), visit);
    }
}

TEST(CharacterTemplate, TheWholeCharacterIsOnThePlayerLayer) {
    testing_support::HeadlessWorld world;
    engine::GameObject* character = engine::Object::Instantiate(content::CharacterTemplate());
    int objects = 0;
    ForEachBelow(character->transform(), [&](engine::GameObject& object) {
        ++objects;
        EXPECT_EQ(object.layer(), content::kPlayerLayer) << object.name();
    });
    // Keeps the layer check from passing on a tree that came out nearly empty.
    EXPECT_GT(objects, 60);
    EXPECT_TRUE(character->CompareTag("Player"));
}

TEST(CharacterTemplate, ThePlayRecordNamesEveryPoint) {
    testing_support::HeadlessWorld world;
    engine::GameObject* character = engine::Object::Instantiate(content::CharacterTemplate());
    const auto* record = character->GetComponent<game::Play>();
    ASSERT_NE(record, nullptr);
    // The reference must lead to this copy; one still pointing at the template's object would fail
    // here.
    EXPECT_EQ(record->Player.get(), character);
    for (const engine::Transform* point :
         {record->RightFoot.get(), record->LeftFoot.get(), record->Hips.get(),
          record->FirstPerson.get(), record->PlayerRoot.get(), record->hipIKTarget.get(),
          record->PlayerRootThird.get(), record->PlayerRootFirst.get(), record->CarRoot.get(),
          record->PhotoRoot.get()}) {
        ASSERT_NE(point, nullptr);
        // Being set is not enough: a point that belongs to another hierarchy, such as the
        // template's, is rejected.
        EXPECT_TRUE(point->IsChildOf(character->transform()));
    }
    EXPECT_EQ(record->PlayerRoot->parent(), record->PlayerRootThird.get());
    EXPECT_TRUE(record->IKperson && record->First && record->ThirdPersonController &&
                record->characterController && record->VelmoInputs && record->PlayerInput &&
                record->BzRagdoll && record->Head_end);
}

// The art style's budget for the walking figure.
TEST(CharacterTemplate, TheFigureKeepsWithinItsTriangleBudget) {
    testing_support::HeadlessWorld world;
    engine::GameObject* character = engine::Object::Instantiate(content::CharacterTemplate());
    size_t triangles = 0;
    for (const engine::MeshRenderer* renderer :
         character->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Mesh& mesh = *renderer->sharedMesh();
        for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
            // Three indices make one triangle, so a submesh with 300 indices counts as 100.
            triangles += mesh.GetTriangles(sub).size() / 3;
        }
    }
    // The lower bound catches a figure whose meshes are missing or almost empty, which would meet
    // the upper limit trivially.
    EXPECT_GT(triangles, 1000u);
    EXPECT_LE(triangles, 6000u);
}

}  // namespace
}  // namespace content_tests
