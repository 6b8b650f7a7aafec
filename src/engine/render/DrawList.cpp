/*
 * Turns a list of renderers into the ordered draws of one pass. Collect culls the renderers,
 * AddRenderer splits each survivor into items, and the items are then parted into opaque and
 * transparent ones. Opaque items are sorted so that equal ones lie side by side, joined into
 * instanced batches, ordered by distance and passed to the merger. All batches index one shared
 * matrix list, which is filled in step with them, so a batch's instances must stay contiguous. The
 * results hold until the next Collect, which clears them.
 */
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

// Modes other than Off and ShadowsOnly draw in both passes.
bool DrawsInPass(const Renderer& renderer, DrawList::Pass pass) {
    if (pass == DrawList::Pass::Shadow) {
        return renderer.shadowCastingMode != ShadowCastingMode::Off;
    }
    return renderer.shadowCastingMode != ShadowCastingMode::ShadowsOnly;
}

// Squares are compared to spare a root; a box just touching the radius counts as reached, and an
// empty light list reaches nothing.
bool InReachOfAny(const Bounds& bounds, const std::vector<LightTiles::Reach>& lights) {
    return std::any_of(lights.begin(), lights.end(), [&](const LightTiles::Reach& light) {
        return bounds.SqrDistance(light.center) <= light.radius * light.radius;
    });
}

// One shared material stands in for every opaque caster's own, so casters of the same mesh compare
// equal by address and can share a batch.
const Material& ShadowCasterKey() {
    static const Material key;
    return key;
}

// Whether every sub-mesh of the renderer draws with an opaque material, so
// that as a shadow caster it can be drawn whole.
bool AllOpaque(const std::vector<std::shared_ptr<Material>>& materials) {
    // A null material also answers false, which sends the renderer down the path that goes
    // sub-mesh by sub-mesh and skips the empty slot.
    return std::all_of(materials.begin(), materials.end(), [](const auto& material) {
        return material && !material->isTransparent();
    });
}

int IndexCountOf(const Mesh& mesh, int firstSubMesh, int subMeshCount) {
    int count = 0;
    for (int subMesh = firstSubMesh; subMesh < firstSubMesh + subMeshCount; ++subMesh) {
        count += static_cast<int>(mesh.GetTriangles(subMesh).size());
    }
    return count;
}

}  // namespace

void DrawList::Collect(const std::vector<Renderer*>& renderers, Camera& camera,
                       const Frustum& frustum, Pass pass, const PassReach& reach,
                       uint64_t measureSerial) {
    opaque_.clear();
    transparent_.clear();
    matrices_.clear();
    std::vector<Item>& items = items_;
    items.clear();
    // Distances are measured from the camera in both passes, even where the frustum passed in is
    // not the camera's own.
    const Vector3 eye = camera.transform().position();
    for (Renderer* renderer : renderers) {
        if (!DrawsInPass(*renderer, pass) ||
            !LayerMask::Contains(camera.cullingMask, renderer->gameObject()->layer())) {
            continue;
        }
        const Bounds bounds = renderer->MeasuredBounds(measureSerial);
        if (frustum.Intersects(bounds)) {
            AddRenderer(*renderer, camera, {bounds, eye, pass, reach}, items);
        }
    }
    auto firstTransparent = std::stable_partition(items.begin(), items.end(), [](const Item& item) {
        return !item.material->isTransparent();
    });
    // The transparent items are copied out before the erase drops them from the opaque list. In a
    // shadow pass they go no further, so see-through surfaces cast no shadow.
    transparentItems_.assign(firstTransparent, items.end());
    items.erase(firstTransparent, items.end());
    BuildOpaqueBatches(items);
    if (pass == Pass::Main) {
        BuildTransparentBatches(transparentItems_);
    }
}

void DrawList::AddRenderer(Renderer& renderer, Camera& camera, const Placement& placement,
                           std::vector<Item>& items) {
    const Pass pass = placement.pass;
    const auto& materials = renderer.sharedMaterials();
    if (materials.empty()) {
        return;
    }
    const Mesh* mesh = pass == Pass::Shadow ? renderer.ShadowMeshForCamera(camera)
                                            : renderer.MeshForCamera(camera);
    if (!mesh || mesh->subMeshCount() == 0) {
        return;
    }
    const Matrix4x4 model = renderer.DrawMatrix();
    const Bounds& bounds = placement.bounds;
    const PassReach& reach = placement.reach;
    const float distance = Distance(bounds.center, placement.eye);
    // Both flags stay false in a shadow pass, where they would only split batches that could be
    // drawn together.
    const bool inLightReach = pass == Pass::Main && InReachOfAny(bounds, reach.lights);
    const bool receivesShadows =
        pass == Pass::Main && reach.shadowVolume && reach.shadowVolume->Intersects(bounds);
    // Shadow casters batch by mesh alone: their materials do not matter, and
    // a caster without see-through surfaces draws all its sub-meshes at once.
    if (pass == Pass::Shadow && AllOpaque(materials)) {
        // The index start just past the last sub-mesh serves as the mesh's total index count; at
        // zero there is nothing to draw.
        if (mesh->IndexStart(mesh->subMeshCount()) == 0) {
            return;
        }
        items.push_back({mesh, 0, mesh->subMeshCount(), &ShadowCasterKey(), nullptr, model,
                         distance, inLightReach, receivesShadows});
        return;
    }
    // The shorter list repeats its last entry. One material on three sub-meshes covers all three;
    // three materials on one sub-mesh draw it three times, once with each.
    const int draws = std::max(static_cast<int>(materials.size()), mesh->subMeshCount());
    for (int i = 0; i < draws; ++i) {
        const Material* material =
            materials[static_cast<size_t>(std::min(i, static_cast<int>(materials.size()) - 1))]
                .get();
        if (!material) {
            continue;
        }
        const int subMesh = std::min(i, mesh->subMeshCount() - 1);
        if (mesh->GetTriangles(subMesh).empty()) {
            continue;
        }
        const MaterialPropertyBlock* properties =
            pass == Pass::Main
                ? renderer.PropertyBlockFor(std::min(i, static_cast<int>(materials.size()) - 1))
                : nullptr;
        // In a renderer of mixed materials the opaque parts still batch as plain casters. A
        // transparent part keeps its own material, by which Collect sorts it out afterwards.
        if (pass == Pass::Shadow && !material->isTransparent()) {
            material = &ShadowCasterKey();
        }
        items.push_back(
            {mesh,     subMesh,  1,           material,       properties,
             model,    distance, inLightReach, receivesShadows});
    }
}

// The item's distance becomes the batch's nearest one, so the item that opens a batch must be its
// closest. The instance count is left at zero for the caller to raise.
DrawBatch DrawList::BatchOf(const Item& item, int firstInstance) {
    DrawBatch batch;
    batch.mesh = item.mesh;
    batch.subMesh = item.subMesh;
    batch.subMeshCount = item.subMeshCount;
    batch.indexStart = item.mesh->IndexStart(item.subMesh);
    batch.indexCount = IndexCountOf(*item.mesh, item.subMesh, item.subMeshCount);
    batch.material = item.material;
    batch.properties = item.properties;
    batch.firstInstance = firstInstance;
    batch.nearestDistance = item.distance;
    batch.inLightReach = item.inLightReach;
    batch.receivesShadows = item.receivesShadows;
    return batch;
}

void DrawList::BuildOpaqueBatches(const std::vector<Item>& items) {
    // Nearest first within each batch, so the depth test spares the pixels
    // behind. The small keys are sorted, not the items with their matrices.
    std::vector<SortKey>& keys = sortKeys_;
    keys.clear();
    for (uint32_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        keys.push_back({item.mesh->id(), item.subMesh, item.subMeshCount, item.material,
                        item.properties, item.inLightReach, item.receivesShadows, item.distance,
                        i});
    }
    // The fields that part batches come first, so items that can share a draw end up adjacent, and
    // distance orders them within that run. The item index comes last to settle ties, which keeps
    // the order repeatable although the sort is not stable.
    auto order = [](const SortKey& key) {
        return std::make_tuple(key.mesh, key.subMesh, key.subMeshCount, key.material, key.properties,
                               key.inLightReach, key.receivesShadows, key.distance, key.item);
    };
    std::sort(keys.begin(), keys.end(),
              [&](const SortKey& a, const SortKey& b) { return order(a) < order(b); });
    for (const SortKey& key : keys) {
        const Item& item = items[key.item];
        // Comparing with the last batch is enough, since the sort put equal items next to each
        // other. Property overrides on either side, or a material without instancing, force a new
        // batch.
        const bool joins =
            !opaque_.empty() && item.material->enableInstancing && !item.properties &&
            !opaque_.back().properties && opaque_.back().mesh == item.mesh &&
            opaque_.back().subMesh == item.subMesh &&
            opaque_.back().subMeshCount == item.subMeshCount &&
            opaque_.back().material == item.material &&
            opaque_.back().inLightReach == item.inLightReach &&
            opaque_.back().receivesShadows == item.receivesShadows;
        if (!joins) {
            opaque_.push_back(BatchOf(item, static_cast<int>(matrices_.size())));
        }
        // Only the last batch ever grows, so its matrices stay contiguous. Three like items at
        // distances 3, 5 and 9 give one batch with three instances and a nearest distance of 3.
        matrices_.push_back(item.model);
        ++opaque_.back().instanceCount;
    }
    // Each batch keeps its own run of matrices, so reordering them is free.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawBatch& a, const DrawBatch& b) {
        return a.nearestDistance < b.nearestDistance;
    });
    // Merging comes after the distance sort, as it relies on that order to place each merged
    // batch. It may append an identity matrix, so the matrix count can exceed the item count.
    merger_.Merge(opaque_, matrices_);
}

void DrawList::BuildTransparentBatches(std::vector<Item>& items) {
    // Farthest first, so that nearer surfaces blend over those behind. Equal distances keep their
    // collected order, which leaves the several materials of one renderer in slot order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    for (const Item& item : items) {
        // Instances are never joined here, since that could break the order by depth. The first
        // instance is read from the list's current size, which already counts the opaque matrices
        // and any identity the merger added.
        transparent_.push_back(BatchOf(item, static_cast<int>(matrices_.size())));
        transparent_.back().instanceCount = 1;
        matrices_.push_back(item.model);
    }
}

}  // namespace engine
