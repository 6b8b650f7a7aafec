#pragma once

#include "engine/math/Vector.h"
#include "engine/render/GpuVertex.h"

#include <cstdint>
#include <vector>

namespace engine {

struct DrawBatch;
class Material;

// Small opaque batches sharing a material are drawn as one: their vertices
// are carried into the world on the CPU and appended to one stream of
// geometry, which draws with the identity matrix. A draw call costs far more
// than the few hundred vertices of a lever, a finger or a lamp, above all on
// a software renderer, which shades and bins every draw on the submitting
// thread; so a rider's forty-odd rigid parts or a car's lamps, needles and
// wheels go down in a handful of draws. Batches are merged only with others
// of the same material and the same reach of lights and shadows, so the
// picture stays as it was; a renderer's own colour overrides keep its batch
// apart. Instanced batches already draw at once, and large ones cost more to
// carry on the CPU than their draw call: both are left as they are.
class BatchMerger {
public:
    // A single-instance batch of at most this many indices merges.
    static constexpr int kMaxMergedIndices = 768;

    // Replaces each group of two or more small batches in `batches` with one
    // merged batch (its instance matrix, the identity, appended to
    // `matrices`), placed where the group's nearest member was. The merged
    // geometry stays readable until the next call.
    void Merge(std::vector<DrawBatch>& batches, std::vector<Matrix4x4>& matrices);

    const std::vector<GpuVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    struct Candidate {
        const Material* material;
        bool inLightReach;
        bool receivesShadows;
        // Index of the batch in the list being merged.
        uint32_t batch;
    };

    static bool Mergeable(const DrawBatch& batch);
    // Appends the batch's sub-meshes, placed by `model`, to the stream.
    void Append(const DrawBatch& batch, const Matrix4x4& model);

    std::vector<GpuVertex> vertices_;
    std::vector<uint32_t> indices_;
    // Working lists, kept so that their storage is reused from pass to pass.
    std::vector<Candidate> candidates_;
    std::vector<DrawBatch> kept_;
    // Mesh vertex -> stream vertex while one instance is appended; unset
    // entries hold kUnmapped.
    std::vector<uint32_t> remap_;
    std::vector<uint32_t> used_;
};

}  // namespace engine
