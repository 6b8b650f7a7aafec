#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/render/BatchMerger.h"
#include "engine/render/Frustum.h"
#include "engine/render/LightTiles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;

// One instanced draw: a run of a mesh's sub-meshes (one, or all of a shadow
// caster's) with one material, for a run of instance matrices; or a merged
// batch, drawn once from the pass's merged geometry.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    int subMeshCount = 1;
    // The run's indices within the mesh's (or the merged geometry's) index buffer.
    int indexStart = 0;
    int indexCount = 0;
    bool merged = false;
    const Material* material = nullptr;
    // The renderer's colour overrides; a batch with them holds that renderer alone.
    const MaterialPropertyBlock* properties = nullptr;
    int firstInstance = 0;
    int instanceCount = 0;
    // From the camera to the nearest instance's bounds centre.
    float nearestDistance = 0.0f;
    // Some point or spot light in view can reach these instances; the others
    // are shaded without walking the lights at all.
    bool inLightReach = false;
    // These instances lie in the sun's shadow map; the others are shaded
    // without looking it up.
    bool receivesShadows = false;
};

// What a main pass shades its surfaces with beyond the sun and the sky, so
// that the surfaces out of its reach skip that work.
struct PassReach {
    std::vector<LightTiles::Reach> lights;
    // The volume the sun's shadow map covers, when one is drawn.
    std::optional<Frustum> shadowVolume;
};

// What one pass of one camera draws. Opaque surfaces sharing a mesh and a
// material become one batch, and batches go nearest first so that the depth
// test rejects what they hide before it is shaded; transparent ones are drawn
// one by one from the farthest in; shadow casters batch by mesh alone. In the
// main pass, surfaces batch apart by what reaches them: some point or spot
// light or none, the shadow map or not. A shadow caster whose surfaces are all
// opaque is drawn whole, its sub-meshes in one call. Small batches sharing a
// material are then merged into one draw (see BatchMerger).
class DrawList {
public:
    enum class Pass { Main, Shadow };

    // Collects every renderer that passes the frustum and the culling mask;
    // with a measuring pass's serial, their boxes as that pass measured them.
    void Collect(const std::vector<Renderer*>& renderers, Camera& camera, const Frustum& frustum,
                 Pass pass, const PassReach& reach = {}, uint64_t measureSerial = 0);

    const std::vector<DrawBatch>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& transparent() const { return transparent_; }
    const std::vector<Matrix4x4>& matrices() const { return matrices_; }
    // The geometry the merged batches draw, in world space.
    const BatchMerger& merged() const { return merger_; }

private:
    struct Item {
        const Mesh* mesh;
        int subMesh;
        int subMeshCount;
        const Material* material;
        const MaterialPropertyBlock* properties;
        Matrix4x4 model;
        float distance;
        bool inLightReach;
        bool receivesShadows;
    };

    // What opaque items are ordered by; sorted in place of the items and their matrices.
    struct SortKey {
        uint64_t mesh;
        int subMesh;
        int subMeshCount;
        const Material* material;
        const MaterialPropertyBlock* properties;
        bool inLightReach;
        bool receivesShadows;
        float distance;
        uint32_t item;
    };

    // Where a renderer that passed the culling stands in this pass.
    struct Placement {
        Bounds bounds;
        Vector3 eye;
        Pass pass;
        const PassReach& reach;
    };

    void AddRenderer(Renderer& renderer, Camera& camera, const Placement& placement,
                     std::vector<Item>& items);
    // The batch of one item, its instances from `firstInstance` on (none counted yet).
    static DrawBatch BatchOf(const Item& item, int firstInstance);
    void BuildOpaqueBatches(const std::vector<Item>& items);
    void BuildTransparentBatches(std::vector<Item>& items);

    // Working lists, kept so that their storage is reused from pass to pass.
    std::vector<Item> items_;
    std::vector<Item> transparentItems_;
    std::vector<SortKey> sortKeys_;
    std::vector<DrawBatch> opaque_;
    std::vector<DrawBatch> transparent_;
    std::vector<Matrix4x4> matrices_;
    BatchMerger merger_;
};

}  // namespace engine
