/*
 * Keeps a tree of local poses and derives world poses from it on demand. Local setters store a
 * value and mark the subtree dirty; world getters go through UpdateWorld, which refreshes the
 * ancestors first and then caches matrix, rotation and scale. World setters convert into the
 * parent's space and end in the local setters. A transform sits in exactly one sibling list, its
 * parent's children or its scene's roots, so parent_ and that list have to change together.
 */
#include "engine/core/Transform.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized so that rounding doesn't build up when rotations are multiplied again and again.
    localRotation_ = Normalize(rotation);
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

Vector3 Transform::localEulerAngles() const {
    return EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
    SetLocalRotation(Euler(angles));
}

void Transform::MarkWorldDirty() {
    // A dirty transform always has dirty descendants, so a dirty one ends the walk.
    if (worldDirty_) {
        return;
    }
    worldDirty_ = true;
    for (Transform* child : children_) {
        child->MarkWorldDirty();
    }
}

void Transform::UpdateWorld() const {
    // Marking reaches every descendant, so a clean transform has clean ancestors and the parent
    // needs no check here.
    if (!worldDirty_) {
        return;
    }
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(Matrix4x4(1.0f), localScale_);
    if (parent_ != nullptr) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = Normalize(parent_->worldRotation_ * localRotation_);
        // A plain product per axis: the skew of a rotated child under an uneven parent scale shows
        // in the matrix but not in this value.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3(localToWorld_[3]);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse has to stand on the left.
    SetLocalRotation(parent_ != nullptr ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::eulerAngles() const {
    return EulerAngles(rotation());
}

void Transform::SetEulerAngles(Vector3 angles) {
    SetRotation(Euler(angles));
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

Vector3 Transform::right() const {
    return rotation() * Vectors::right;
}

Vector3 Transform::up() const {
    return rotation() * Vectors::up;
}

Vector3 Transform::forward() const {
    return rotation() * Vectors::forward;
}

void Transform::SetRight(Vector3 direction) {
    // The turn starts from the unrotated axis and not from the current pose, so the previous
    // rotation is replaced, including any roll about the new direction.
    SetRotation(FromToRotation(Vectors::right, direction));
}

void Transform::SetUp(Vector3 direction) {
    SetRotation(FromToRotation(Vectors::up, direction));
}

void Transform::SetForward(Vector3 direction) {
    SetRotation(LookRotation(direction));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Inverted anew on each call; only the forward matrix is cached.
    return glm::affineInverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // The w of 1 brings in the translation; the vector versions use 0, which drops it but keeps
    // rotation and scale.
    return Vector3(localToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return Vector3(worldToLocalMatrix() * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    // Applies the rotation alone, so the length stays the same under any scale.
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    return Vector3(localToWorldMatrix() * Vector4(localVector, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return Vector3(worldToLocalMatrix() * Vector4(worldVector, 0.0f));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Self space turns the translation without scaling it, so a length of 1 moves one world unit
    // even under a scaled parent.
    Vector3 world = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + world);
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    Quaternion turn = Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion turn = AngleAxis(angle, axis);
    // The offset from the point is turned, then added back: a half turn about the y axis through
    // (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (SqrMagnitude(direction) < 1e-12f) {
        return;
    }
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.position(), worldUp);
}

std::vector<Transform*>& Transform::Siblings() const {
    // The list is chosen by the current parent_, so callers that change the parent must detach
    // before and attach after.
    return parent_ != nullptr ? parent_->children_ : gameObject()->scene()->roots_;
}

void Transform::AttachAsLastSibling() {
    if (parent_ != nullptr) {
        Scene* parentScene = parent_->gameObject()->scene();
        // The whole subtree takes the parent's scene. Without a parent the scene is unchanged, and
        // the object becomes a root there.
        VisitSubtree([parentScene](Transform& node) { node.gameObject()->scene_ = parentScene; });
    }
    Siblings().push_back(this);
}

void Transform::DetachFromSiblings() {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

namespace {

// The local scale that gives `worldScale` under a parent of `parentScale`.
Vector3 ScaleUnder(Vector3 worldScale, Vector3 parentScale) {
    Vector3 local = worldScale;
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under a parent scale of 2 gives 3. An axis with parent scale 0 can't
        // be divided and keeps the world value.
        if (parentScale[axis] != 0.0f) {
            local[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    return local;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // IsChildOf counts the transform itself, so this also refuses making an object its own parent.
    // A cycle would make the walks up the parents endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("'{}' can't become a child of its own descendant '{}'", name(), parent->name());
        return;
    }
    // Read while the old parent is still linked; afterwards the old world pose could no longer be
    // derived.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromSiblings();
    parent_ = parent;
    AttachAsLastSibling();

    // If the world pose needn't stay, the local values are left alone and the object takes up the
    // same offset under its new parent.
    if (worldPositionStays && parent_ != nullptr) {
        localPosition_ = parent_->InverseTransformPoint(worldPosition);
        localRotation_ = Normalize(Inverse(parent_->rotation()) * worldRotation);
        localScale_ = ScaleUnder(worldScale, parent_->lossyScale());
    } else if (worldPositionStays) {
        localPosition_ = worldPosition;
        localRotation_ = worldRotation;
        localScale_ = worldScale;
    }
    // MarkWorldDirty stops at a dirty transform, so the flag is cleared to make the walk reach the
    // children.
    worldDirty_ = false;
    MarkWorldDirty();
    // Comes last, when links, scene and pose are all in their final state.
    Lifecycle::RefreshSubtree(*this);
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return *node;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Child index {} is out of range for '{}' with {} children", index, name(),
                   childCount());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::FindChild(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->name() == childName) {
            return child;
        }
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (node != nullptr && !path.empty()) {
        size_t slash = path.find('/');
        // For "a/b" the first round finds child "a" and leaves "b"; the second finds "b" and
        // leaves an empty path, which ends the loop. A missing name makes node null and ends it
        // too.
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and counts as not found.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    while (!children_.empty()) {
        // SetParent takes the child out of children_, which is what ends this loop.
        children_.back()->SetParent(nullptr, true);
    }
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    auto found = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts among the siblings left after the removal: moving A in [A, B, C] to 2 gives
    // [B, C, A]. SetAsLastSibling passes 3 here, which is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::VisitSubtree(const std::function<void(Transform&)>& visit) {
    visit(*this);
    // Parents come before their children. The size is read again each round, so children appended
    // by the visitor are visited as well.
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->VisitSubtree(visit);
    }
}

}  // namespace engine
