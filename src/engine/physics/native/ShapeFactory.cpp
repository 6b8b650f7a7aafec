/*
 * Converts a collider description and a scale into a Bullet shape, plus the volume, inertia per
 * kilogram and frame offset that go with it. Build picks a builder by kind: boxes, spheres and
 * capsules are made around their own middle and then moved by the scaled centre, while meshes and
 * heightfields come back with the placement their builder gave them and no volume or inertia.
 * Contains answers point tests from the description alone, without building a shape. Vertex, index
 * and height arrays are handed to Bullet by pointer, so they must stay in place as long as the
 * built shape is used.
 */
#include "engine/physics/native/ShapeFactory.h"

#include "engine/core/Log.h"
#include "engine/physics/native/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Below this a dimension would give Bullet a degenerate shape.
constexpr float kMinimumDimension = 1e-4f;

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

float CapsuleRadius(const ColliderGeometry& geometry, Vector3 scale) {
    const int a = (geometry.direction + 1) % 3;
    const int b = (geometry.direction + 2) % 3;
    return std::max(geometry.radius * MaxAbs(scale[a], scale[b]), kMinimumDimension);
}

float CapsuleCylinderLength(const ColliderGeometry& geometry, Vector3 scale) {
    const float length = geometry.height * std::abs(scale[geometry.direction]);
    return std::max(length - 2.0f * CapsuleRadius(geometry, scale), 0.0f);
}

BuiltShape BuildBox(const ColliderGeometry& geometry, Vector3 scale) {
    // The absolute value lets a mirrored (negative) scale give the same box, and a flat axis is
    // raised to the minimum dimension. Size (2, 4, 6) gives half extents (1, 2, 3) and a volume of
    // 48.
    const Vector3 half =
        glm::max(glm::abs(geometry.size * scale) * 0.5f, Vector3(kMinimumDimension));
    BuiltShape built;
    built.shape = std::make_unique<btBoxShape>(ToBullet(half));
    built.volume = 8.0f * half.x * half.y * half.z;
    built.unitInertia =
        btVector3(half.y * half.y + half.z * half.z, half.x * half.x + half.z * half.z,
                  half.x * half.x + half.y * half.y) /
        3.0f;
    return built;
}

BuiltShape BuildSphere(const ColliderGeometry& geometry, Vector3 scale) {
    // A sphere cannot be stretched, so the largest of the three axis scales sets its radius.
    const float radius = std::max(
        geometry.radius * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z)), kMinimumDimension);
    BuiltShape built;
    built.shape = std::make_unique<btSphereShape>(radius);
    built.volume = 4.0f / 3.0f * kPi * radius * radius * radius;
    const float inertia = 0.4f * radius * radius;
    built.unitInertia = btVector3(inertia, inertia, inertia);
    return built;
}

BuiltShape BuildCapsule(const ColliderGeometry& geometry, Vector3 scale) {
    const float radius = CapsuleRadius(geometry, scale);
    const float cylinder = CapsuleCylinderLength(geometry, scale);
    BuiltShape built;
    // Bullet has one capsule class per axis, the plain one standing along y. Their second argument
    // is the length between the cap centres, not the full height.
    switch (geometry.direction) {
        case 0:
            built.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            break;
        case 2:
            built.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        default:
            built.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
    }
    // The two caps together make one whole sphere. Radius 0.5 and cylinder 1 give about 1.309.
    built.volume = kPi * radius * radius * (cylinder + 4.0f / 3.0f * radius);
    // A solid cylinder plus two half spheres about the capsule's middle.
    const float cylinderShare = cylinder / (cylinder + 4.0f / 3.0f * radius);
    // The shares split one kilogram by volume. Radius 0.5 and cylinder 1 give 0.6 to the cylinder
    // and 0.4 to the caps. The radius is never below the minimum dimension, so the division holds
    // even without a cylinder.
    const float capShare = 1.0f - cylinderShare;
    const float alongAxis =
        cylinderShare * 0.5f * radius * radius + capShare * 0.4f * radius * radius;
    // Each half sphere sits half a cylinder away from the middle with its mass leaning outwards,
    // which adds the squared-length and the mixed length-radius terms. For radius 0.5 and cylinder
    // 1 this gives 0.6 * 0.1458 + 0.4 * 0.5375, about 0.3025, against 0.115 along the axis.
    const float across = cylinderShare * (radius * radius / 4.0f + cylinder * cylinder / 12.0f) +
                         capShare * (0.4f * radius * radius + cylinder * cylinder / 4.0f +
                                     3.0f / 8.0f * cylinder * radius);
    built.unitInertia = btVector3(across, across, across);
    built.unitInertia[geometry.direction] = alongAxis;
    return built;
}

BuiltShape BuildMesh(const ColliderGeometry& geometry, Vector3 scale) {
    BuiltShape built;
    // An empty shape instead of a null pointer gives the caller something valid to attach.
    if (geometry.vertices == nullptr || geometry.indices == nullptr ||
        geometry.indices->size() < 3) {
        Log::Warning("MeshCollider has no triangles; it collides with nothing");
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    // Only a view of the collider's arrays: Bullet reads the vertices and indices where they lie.
    // Resizing or freeing either array would leave the shape with dangling pointers.
    btIndexedMesh mesh;
    // Integer division drops an incomplete last triangle; 7 indices make 2 triangles.
    mesh.m_numTriangles = static_cast<int>(geometry.indices->size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(geometry.indices->data());
    mesh.m_triangleIndexStride = 3 * sizeof(int32_t);
    mesh.m_numVertices = static_cast<int>(geometry.vertices->size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(geometry.vertices->data());
    mesh.m_vertexStride = sizeof(Vector3);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    built.meshData = std::make_unique<btTriangleIndexVertexArray>();
    built.meshData->addIndexedMesh(mesh, PHY_INTEGER);
    // The shape keeps a plain pointer to the index view, which is why both travel together in
    // BuiltShape.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(built.meshData.get(), true);
    shape->setLocalScaling(ToBullet(scale));
    built.shape = std::move(shape);
    return built;
}

BuiltShape BuildHeightfield(const ColliderGeometry& geometry, Vector3 scale) {
    BuiltShape built;
    // Two samples per side are the least that make a cell, and the spacing below divides by the
    // count minus one. The cast widens the product before it is compared, since Bullet will read
    // exactly that many heights.
    const bool complete =
        geometry.heights != nullptr && geometry.samplesX >= 2 && geometry.samplesZ >= 2 &&
        geometry.heights->size() == static_cast<size_t>(geometry.samplesX) * geometry.samplesZ;
    if (!complete) {
        Log::Warning("TerrainCollider heights do not fill its grid; it collides with nothing");
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    const auto [lowest, highest] =
        std::minmax_element(geometry.heights->begin(), geometry.heights->end());
    auto shape = std::make_unique<btHeightfieldTerrainShape>(
        geometry.samplesX, geometry.samplesZ, geometry.heights->data(), 1.0f, *lowest, *highest, 1,
        PHY_FLOAT, false);
    // A grid has one cell fewer than samples: size 100 with 101 samples puts them 1 apart. Heights
    // are used unscaled except for scale.y. Because Bullet centres between the lowest and highest,
    // heights from 2 to 10 need the offset below to lift the shape by 6.
    shape->setLocalScaling(btVector3(geometry.size.x / (geometry.samplesX - 1) * scale.x, scale.y,
                                     geometry.size.z / (geometry.samplesZ - 1) * scale.z));
    // Bullet centres the grid on its bounding box; ours starts at the object's origin.
    built.offset.setOrigin(btVector3(0.5f * geometry.size.x * scale.x,
                                     0.5f * (*lowest + *highest) * scale.y,
                                     0.5f * geometry.size.z * scale.z));
    built.shape = std::move(shape);
    return built;
}

}  // namespace

// Meshes and heightfields return from inside the switch, so the centre is not applied to them;
// falling through would overwrite the heightfield's own offset.
BuiltShape ShapeFactory::Build(const ColliderGeometry& geometry, Vector3 scale) {
    BuiltShape built;
    switch (geometry.kind) {
        case ColliderGeometry::Kind::Box:
            built = BuildBox(geometry, scale);
            break;
        case ColliderGeometry::Kind::Sphere:
            built = BuildSphere(geometry, scale);
            break;
        case ColliderGeometry::Kind::Capsule:
            built = BuildCapsule(geometry, scale);
            break;
        case ColliderGeometry::Kind::Mesh:
            return BuildMesh(geometry, scale);
        case ColliderGeometry::Kind::Heightfield:
            return BuildHeightfield(geometry, scale);
    }
    built.offset.setOrigin(ToBullet(geometry.center * scale));
    return built;
}

bool ShapeFactory::Contains(const ColliderGeometry& geometry, Vector3 scale, Vector3 localPoint) {
    // Subtracting the centre before scaling matches the offset Build sets, centre times scale. The
    // point is then compared in scaled units: centre 1, scale 2 and point 1.5 give 1.
    const Vector3 p = (localPoint - geometry.center) * scale;
    switch (geometry.kind) {
        case ColliderGeometry::Kind::Box: {
            const Vector3 half = glm::abs(geometry.size * scale) * 0.5f;
            return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y && std::abs(p.z) <= half.z;
        }
        case ColliderGeometry::Kind::Sphere: {
            const float radius =
                geometry.radius * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
            return SqrMagnitude(p) <= radius * radius;
        }
        case ColliderGeometry::Kind::Capsule: {
            const float radius = CapsuleRadius(geometry, scale);
            const float halfCylinder = 0.5f * CapsuleCylinderLength(geometry, scale);
            // The capsule is all points within its radius of a line segment. Clamping the point's
            // axial coordinate finds the nearest spot on that segment, and points exactly on the
            // surface count as inside.
            Vector3 nearestOnAxis(0.0f);
            nearestOnAxis[geometry.direction] =
                std::clamp(p[geometry.direction], -halfCylinder, halfCylinder);
            return SqrMagnitude(p - nearestOnAxis) <= radius * radius;
        }
        case ColliderGeometry::Kind::Mesh:
        case ColliderGeometry::Kind::Heightfield:
            return false;
    }
    return false;
}

}  // namespace engine
