#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent.
// World values are computed from the hierarchy on demand and cached until the
// object or one of its ancestors moves.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    // Each angle in [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 angles);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 angles);
    // The world scale, exact while no ancestor combines rotation with
    // non-uniform scale.
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);
    void SetForward(Vector3 direction);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only: unaffected by scale and position.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale, no position.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vectors::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vectors::up);

    Transform* parent() const { return parent_; }
    // Re-parents this transform (null makes it a root of its scene). With
    // `worldPositionStays` the world pose is kept, else the local one. A parent
    // inside this transform's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (with an error logged) when the index is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name or by path "child/grandchild"; null when absent.
    Transform* Find(std::string_view path) const;
    // True for this transform itself and for every descendant of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Visits this transform and all its descendants, parents before children.
    void VisitSubtree(const std::function<void(Transform&)>& visit);

private:
    friend class Runtime;

    void MarkWorldDirty();
    void AttachAsLastSibling();
    void DetachFromSiblings();
    void UpdateWorld() const;
    std::vector<Transform*>& Siblings() const;
    Transform* FindChild(std::string_view name) const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool worldDirty_ = true;
    mutable Matrix4x4 localToWorld_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 worldScale_{1.0f};
};

}  // namespace engine

#include "engine/core/HierarchyLookups.h"
