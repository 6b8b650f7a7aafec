/*
 * Checks transform arithmetic and hierarchy rules: world against local poses, reparenting, sibling
 * order, path lookup, rotation and the effect of deactivation. Most pose tests start from Pair,
 * whose parent is moved, turned and scaled so that a mistake in any one of those shows up in the
 * child's coordinates. World values are derived from the parent chain, so moving a parent changes
 * what its children report. Expected vectors rely on yaw turning +z towards +x.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The child starts unparented, so each test chooses how it joins the parent. The world comes first
// because the references below are initialised from objects created in it.
struct Pair {
    HeadlessWorld world;
    Transform& parent = GameObject::Create("Parent")->transform();
    Transform& child = GameObject::Create("Child")->transform();
    Pair() {
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(engine::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
    }
};

TEST(Transform, WorldPoseFollowsTheParent) {
    Pair p;
    // Passing false keeps the child's local values as they are, so its world pose changes to
    // follow the parent.
    p.child.SetParent(&p.parent, false);
    p.child.SetLocalPosition({0, 0, 1});
    // Forward of a parent yawed 90 degrees is +x; scale 2 doubles the offset.
    ExpectNear(p.child.position(), {12, 0, 0});
    ExpectNear(p.child.forward(), {1, 0, 0});
    ExpectNear(p.child.lossyScale(), {2, 2, 2});
    // The inverse undoes each stage in turn: 12 - 10 leaves 2 along x, removing the yaw makes that
    // 2 along z, and dividing by scale 2 gives 1.
    ExpectNear(p.parent.InverseTransformPoint(p.child.position()), {0, 0, 1});
    ExpectNear(p.parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    // A vector takes on rotation and scale, giving length 2, while the direction above is only
    // rotated and keeps length 1. Neither includes the parent's position.
    ExpectNear(p.parent.TransformVector({0, 0, 1}), {2, 0, 0});

    p.parent.SetPosition({0, 5, 0});
    // The child's offset of (2, 0, 0) is unchanged and is now added to the parent's new position.
    ExpectNear(p.child.position(), {2, 5, 0});
}

TEST(Transform, SetParentKeepsOrResetsTheWorldPose) {
    Pair p;
    p.child.SetPosition({3, 4, 5});
    p.child.SetParent(&p.parent, true);
    ExpectNear(p.child.position(), {3, 4, 5});
    // The world scale stays 1 under a parent of scale 2, so the child's local scale must have been
    // reduced to 0.5.
    ExpectNear(p.child.lossyScale(), {1, 1, 1});

    p.child.SetParent(nullptr, true);
    ExpectNear(p.child.position(), {3, 4, 5});

    p.child.SetParent(&p.parent, false);
    // While detached, local and world values were the same. Joining with false reuses those
    // numbers as the local position.
    ExpectNear(p.child.localPosition(), {3, 4, 5});
}

TEST(Transform, RefusesACycle) {
    Pair p;
    p.child.SetParent(&p.parent);
    p.parent.SetParent(&p.child);
    // The refused call leaves the hierarchy as it was: the parent is still a root.
    EXPECT_EQ(p.parent.parent(), nullptr);
    EXPECT_TRUE(p.world.log().Contains(engine::LogLevel::Error, "descendant"));
}

TEST(Transform, FindsChildrenByPathAndOrdersSiblings) {
    HeadlessWorld world;
    Transform& root = GameObject::Create("Root")->transform();
    Transform& a = GameObject::Create("A")->transform();
    Transform& b = GameObject::Create("B")->transform();
    Transform& leaf = GameObject::Create("Leaf")->transform();
    a.SetParent(&root);
    b.SetParent(&root);
    leaf.SetParent(&b);

    EXPECT_EQ(root.Find("B/Leaf"), &leaf);
    EXPECT_EQ(root.Find("Leaf"), nullptr) << "Find looks at direct children path by path";
    // The object lookup accepts a full path from the root and also a bare name at any depth,
    // unlike the transform lookup above.
    EXPECT_EQ(GameObject::Find("Root/B/Leaf"), leaf.gameObject());
    EXPECT_EQ(GameObject::Find("Leaf"), leaf.gameObject());
    EXPECT_EQ(&leaf.root(), &root);
    EXPECT_EQ(root.GetChild(1), &b);
    // An index past the last child gives null.
    EXPECT_EQ(root.GetChild(2), nullptr);

    a.SetAsLastSibling();
    // Moving A to the end shifts B down to index 0, so sibling indices must not be kept across a
    // reorder.
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
}

TEST(Transform, LookAtRotateAndRotateAround) {
    HeadlessWorld world;
    Transform& t = GameObject::Create("T")->transform();
    t.LookAt({5, 0, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.eulerAngles(), {0, 90, 0});

    // The quaternion takes w first, so this is the identity rotation.
    t.SetRotation(Quaternion(1, 0, 0, 0));
    t.Rotate({0, -90, 0});
    // Euler angles read back in [0, 360).
    ExpectNear(t.eulerAngles(), {0, 270, 0});

    t.SetPosition({1, 0, 0});
    t.SetRotation(Quaternion(1, 0, 0, 0));
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A 90 degree turn about +y carries +x to -z. The object's own orientation turns too, so its
    // forward goes from +z to +x.
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.forward(), {1, 0, 0});
}

TEST(Transform, DeactivatedParentHidesChildrenFromLookups) {
    HeadlessWorld world;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Transform>(), nullptr);
    // Once inactive objects are allowed, the search begins with the starting object, so its own
    // Transform is returned before the child's.
    EXPECT_EQ(parent->GetComponentInChildren<Transform>(true), &parent->transform());
    EXPECT_EQ(parent->GetComponentsInChildren<Transform>(true).size(), 2u);
}

}  // namespace
