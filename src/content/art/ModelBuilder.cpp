/*
 * Gathers many small meshes into one model mesh with a submesh per material, then hangs it on a
 * game object. Add moves geometry from the model's space into the builder's frame and appends it
 * to the part of its material; tubes and beams are shapes that go through Add too. Build joins the
 * parts and bakes occlusion, and Attach places the result back in the model at that frame with
 * coarser meshes for shadows and distance. The lists of parts and materials run in parallel, and
 * their shared index becomes the submesh number, so they must grow together and keep their order.
 */
#include "content/art/ModelBuilder.h"

#include "content/art/DetailLevels.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/VertexOcclusion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/LodMeshRenderer.h"

#include <algorithm>

namespace content {

using engine::Vector3;

namespace {

// Compared with the shorter side of a beam's cross-section.
constexpr float kSmallestBevelledBar = 0.03f;

}  // namespace

// Takes only position and rotation. A scale on the frame is dropped, which lets Add undo the frame
// with just an inverse rotation and a subtraction.
ModelBuilder::ModelBuilder(const Placement& frame) : frame_{frame.position, frame.rotation} {}

// Compares pointers, not looks: two separate materials with equal settings make two parts and so
// two submeshes.
ModelBuilder::Part& ModelBuilder::PartFor(const std::shared_ptr<engine::Material>& material) {
    const auto found = std::find(materials_.begin(), materials_.end(), material);
    if (found != materials_.end()) {
        return parts_[static_cast<size_t>(found - materials_.begin())];
    }
    materials_.push_back(material);
    return parts_.emplace_back();
}

void ModelBuilder::Add(const engine::Mesh& mesh,
                       const std::shared_ptr<engine::Material>& material,
                       const Placement& placement) {
    Part& part = PartFor(material);
    // Taken before the vertices are appended, to shift the mesh's indices: if the part holds 24
    // vertices, the mesh's corner 0 becomes 24.
    const auto first = static_cast<uint32_t>(part.positions.size());
    // No component may be zero, since the normals are divided by it.
    const Vector3 scale = placement.scale;
    // From the model's space into the part's frame.
    const engine::Quaternion intoFrame = engine::Inverse(frame_.rotation);
    const engine::Quaternion rotation = intoFrame * placement.rotation;
    // With an unrotated frame at height 1, something placed at height 1.5 is stored at 0.5.
    const Vector3 position = intoFrame * (placement.position - frame_.position);
    // The mesh needs a normal and a uv for each vertex, as the three lists are read with one
    // index.
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const auto at = static_cast<size_t>(i);
        part.positions.push_back(position + rotation * (mesh.vertices()[at] * scale));
        // Normals scale by the inverse, so that a squashed sphere still shades round.
        part.normals.push_back(engine::Normalized(rotation * (mesh.normals()[at] / scale)));
        part.uvs.push_back(mesh.uv()[at]);
    }
    // A mirroring scale turns every face inside out unless its corners swap.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    // The source mesh's own submeshes are merged here, as the whole mesh takes one material.
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<uint32_t>& indices = mesh.GetTriangles(subMesh);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            part.indices.push_back(first + indices[i]);
            // A scale of (-1, 1, 1) turns corners 0, 1, 2 into 0, 2, 1. Two negative axes amount
            // to a half turn, so their product is positive and the order stays.
            part.indices.push_back(first + indices[mirrored ? i + 2 : i + 1]);
            part.indices.push_back(first + indices[mirrored ? i + 1 : i + 2]);
        }
    }
}

void ModelBuilder::AddTube(Vector3 from, Vector3 to, float radius,
                           const std::shared_ptr<engine::Material>& material, int segments) {
    const Vector3 along = to - from;
    const float length = engine::Magnitude(along);
    // Leaves before the division by length below, and before Add could open an empty part for the
    // material.
    if (length <= 0.0f) {
        return;
    }
    Add(*ProceduralMeshes::Cylinder(radius, length, segments), material,
        {.position = (from + to) * 0.5f,
         .rotation = engine::FromToRotation(engine::Vectors::up, along / length)});
}

// The beam's length runs along its local z, with section.x across and section.y towards `up`. `up`
// must not be parallel to the beam, or its roll is undefined.
void ModelBuilder::AddBeam(Vector3 from, Vector3 to, engine::Vector2 section,
                           const std::shared_ptr<engine::Material>& material, Vector3 up) {
    const Vector3 along = to - from;
    const float length = engine::Magnitude(along);
    if (length <= 0.0f) {
        return;
    }
    // Bars thinner than a bevel can show are plain boxes: a tenth of the triangles.
    const float thinnest = std::min(section.x, section.y);
    const Vector3 size{section.x, section.y, length};
    // A 4 x 10 cm bar gets 1 cm bevels, while a 2 x 10 cm bar stays a plain box.
    const auto bar = thinnest >= kSmallestBevelledBar
                         ? ProceduralMeshes::BevelledBox(size, thinnest * 0.25f)
                         : ProceduralMeshes::Box(size);
    Add(*bar, material,
        {.position = (from + to) * 0.5f, .rotation = engine::LookRotation(along / length, up)});
}

int ModelBuilder::triangleCount() const {
    size_t indices = 0;
    for (const Part& part : parts_) {
        indices += part.indices.size();
    }
    return static_cast<int>(indices / 3);
}

// Copies the parts and leaves the builder unchanged, so it can be called again, or after more has
// been added.
std::shared_ptr<engine::Mesh> ModelBuilder::Build(const Occlusion& occlusion) const {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<std::vector<uint32_t>> subMeshes;
    for (const Part& part : parts_) {
        const auto first = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), part.positions.begin(), part.positions.end());
        normals.insert(normals.end(), part.normals.begin(), part.normals.end());
        uvs.insert(uvs.end(), part.uvs.begin(), part.uvs.end());
        std::vector<uint32_t>& indices = subMeshes.emplace_back();
        for (uint32_t index : part.indices) {
            // Part indices start from zero, but the mesh has one vertex list: after a first part
            // of 100 vertices, index 3 of the second becomes 103.
            indices.push_back(first + index);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    // Read before the positions are moved away, as the vector's size cannot be relied on
    // afterwards.
    const size_t vertexCount = positions.size();
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::vector<engine::Color32>(vertexCount, engine::Color32{255, 255, 255, 255}));
    for (size_t i = 0; i < subMeshes.size(); ++i) {
        mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    }
    VertexOcclusion::Bake(*mesh, occlusion.reach, occlusion.strength);
    mesh->RecalculateBounds();
    return mesh;
}

engine::GameObject* ModelBuilder::Attach(engine::GameObject& parent, const char* name,
                                         const engine::GameObject& model,
                                         const Occlusion& occlusion) const {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    const engine::Transform& space = model.transform();
    // The frame is given in the model's space, so the world pose comes from `model`, even when
    // `parent` is a different object. It is set after parenting, which would otherwise shift it.
    object->transform().SetPositionAndRotation(space.TransformPoint(frame_.position),
                                               space.rotation() * frame_.rotation);
    auto* renderer = object->AddComponent<engine::LodMeshRenderer>();
    std::shared_ptr<engine::Mesh> mesh = Build(occlusion);
    renderer->SetShadowMesh(detail_levels::CoarseCopy(*mesh, detail_levels::kShadowCell));
    // Counts the whole object over its materials: 299 triangles keep one mesh, 300 try for a far
    // one. The copy may still be refused, and then the renderer's far settings are left alone.
    if (triangleCount() >= detail_levels::kSmallestFarPart) {
        if (auto far = detail_levels::CoarseCopy(*mesh, detail_levels::kFarCell)) {
            renderer->SetFarMesh(std::move(far));
            renderer->farDistance = detail_levels::kFarDistance;
        }
    }
    // Gives up the local pointer, so this has to follow the coarse copies made from it.
    renderer->SetSharedMesh(std::move(mesh));
    // In the order of the submeshes, since Build numbers them by part.
    renderer->SetSharedMaterials(materials_);
    return object;
}

}  // namespace content
