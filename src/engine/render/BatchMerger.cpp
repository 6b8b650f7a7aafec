/*
 * Rewrites a sorted batch list so that small batches alike in material and reach become one draw
 * of pre-transformed geometry. Merge picks candidates, sorts them into groups by key, and has
 * Append bake each member's vertices into a shared stream. The caller must pass batches nearest
 * first, since a merged batch inherits the slot and distance of its group's first member. Groups
 * of one stay untouched.
 */
#include "engine/render/BatchMerger.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine {

namespace {

constexpr uint32_t kUnmapped = std::numeric_limits<uint32_t>::max();

// Normals go through the cofactor matrix (the inverse transpose up to a
// positive factor), turned round for mirroring transforms, as the surface
// shader carries them for an instance.
glm::mat3 NormalMatrix(const Matrix4x4& model) {
    const glm::mat3 m(model);
    // For a scale of (2, 1, 1) the columns become (1, 0, 0), (0, 2, 0) and (0, 0, 2), so a normal
    // (1, 1, 0) turns to (1, 2, 0), still at right angles to the stretched surface.
    const glm::mat3 cofactor(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]),
                             glm::cross(m[0], m[1]));
    return glm::dot(m[0], glm::cross(m[1], m[2])) < 0.0f ? -cofactor : cofactor;
}

Vector3 UnitOrZero(Vector3 vector) {
    // A transform that flattens the mesh can give a zero normal; it is kept as zero, since
    // dividing would yield NaN.
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length : vector;
}

}  // namespace

// The mesh test also keeps already merged batches out of Append, which dereferences the mesh. The
// index limit is inclusive.
bool BatchMerger::Mergeable(const DrawBatch& batch) {
    return !batch.merged && batch.mesh && batch.instanceCount == 1 && !batch.properties &&
           batch.material->enableInstancing && !batch.material->isTransparent() &&
           batch.indexCount <= kMaxMergedIndices;
}

void BatchMerger::Merge(std::vector<DrawBatch>& batches, std::vector<Matrix4x4>& matrices) {
    vertices_.clear();
    indices_.clear();
    candidates_.clear();
    for (uint32_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& batch = batches[i];
        if (Mergeable(batch)) {
            candidates_.push_back({batch.material, batch.inLightReach, batch.receivesShadows, i});
        }
    }
    // Stable: within a group the members stay in list order, nearest first.
    auto key = [](const Candidate& candidate) {
        return std::make_tuple(candidate.material, candidate.inLightReach,
                               candidate.receivesShadows);
    };
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
    int identity = -1;
    for (size_t first = 0; first < candidates_.size();) {
        size_t end = first + 1;
        while (end < candidates_.size() && key(candidates_[end]) == key(candidates_[first])) {
            ++end;
        }
        if (end - first >= 2) {
            // One identity matrix serves all groups of a call and is added only once a group needs
            // it. It goes in before any member is appended, because growing the list could
            // invalidate the matrix reference handed to Append.
            if (identity < 0) {
                identity = static_cast<int>(matrices.size());
                matrices.push_back(Matrix4x4(1.0f));
            }
            DrawBatch merged = batches[candidates_[first].batch];
            merged.mesh = nullptr;
            merged.subMesh = 0;
            merged.subMeshCount = 0;
            merged.merged = true;
            merged.firstInstance = identity;
            merged.instanceCount = 1;
            // Groups lie end to end in the stream: members of 36 and 60 indices give start 0 and
            // count 96, and the next group starts at 96.
            merged.indexStart = static_cast<int>(indices_.size());
            for (size_t member = first; member < end; ++member) {
                DrawBatch& batch = batches[candidates_[member].batch];
                Append(batch, matrices[static_cast<size_t>(batch.firstInstance)]);
                // Marked for removal: no mesh and not merged.
                batch.mesh = nullptr;
            }
            merged.indexCount = static_cast<int>(indices_.size()) - merged.indexStart;
            // The group's first member was its nearest: the merged batch takes its place.
            batches[candidates_[first].batch] = merged;
        }
        first = end;
    }
    std::erase_if(batches, [](const DrawBatch& batch) { return !batch.mesh && !batch.merged; });
}

void BatchMerger::Append(const DrawBatch& batch, const Matrix4x4& model) {
    const Mesh& mesh = *batch.mesh;
    if (remap_.size() < static_cast<size_t>(mesh.vertexCount())) {
        remap_.resize(static_cast<size_t>(mesh.vertexCount()), kUnmapped);
    }
    const glm::mat3 normalMatrix = NormalMatrix(model);
    for (int subMesh = batch.subMesh; subMesh < batch.subMesh + batch.subMeshCount; ++subMesh) {
        for (uint32_t index : mesh.GetTriangles(subMesh)) {
            // Each mesh vertex is transformed once per appended batch, and later indices reuse its
            // slot, even across sub-meshes.
            uint32_t& slot = remap_[index];
            if (slot == kUnmapped) {
                slot = static_cast<uint32_t>(vertices_.size());
                used_.push_back(index);
                vertices_.push_back({Vector3(model * Vector4(mesh.vertices()[index], 1.0f)),
                                     UnitOrZero(normalMatrix * mesh.normals()[index]),
                                     mesh.uv()[index], mesh.colors()[index]});
            }
            indices_.push_back(slot);
        }
    }
    // Only the touched entries are reset, so the cost follows the vertices used, not the largest
    // mesh seen. A leftover entry would point the next batch at this one's vertices.
    for (uint32_t index : used_) {
        remap_[index] = kUnmapped;
    }
    used_.clear();
}

}  // namespace engine
