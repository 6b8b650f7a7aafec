/*
 * Holds a renderer's materials, its property overrides and its last measured box, and keeps it
 * registered with the render world while enabled. Materials count as shared until materials() or
 * material() is first called, which swaps them for copies owned by this renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::OnEnable() {
    Behaviour::OnEnable();
    RenderWorld::Get().Register(*this);
}

void Renderer::OnDisable() {
    Behaviour::OnDisable();
    // Once unregistered, the renderer is skipped by visibility passes, so an old true would
    // otherwise stick.
    visible_ = false;
    RenderWorld::Get().Unregister(*this);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // The new list counts as shared again, so the next materials() call copies it afresh.
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    // Copies are made once per assigned list; later calls return the same ones. Null slots stay
    // null.
    if (!instanced_) {
        for (auto& material : materials_) {
            if (material) {
                material = std::make_shared<Material>(*material);
                material->name += " (Instance)";
            }
        }
        instanced_ = true;
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    // An empty list first gets a default material, because front() needs an element. The result
    // can still be null when the first slot is.
    if (materials_.empty()) {
        SetSharedMaterial(std::make_shared<Material>());
    }
    return materials().front();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block.isEmpty()) {
        allMaterialsBlock_.reset();
    } else {
        allMaterialsBlock_ = block;
    }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    // An empty block drops this index's override, so the block for all materials applies to it
    // again.
    if (block.isEmpty()) {
        materialBlocks_.erase(materialIndex);
    } else {
        materialBlocks_.insert_or_assign(materialIndex, block);
    }
}

MaterialPropertyBlock Renderer::GetPropertyBlock() const {
    return allMaterialsBlock_.value_or(MaterialPropertyBlock{});
}

MaterialPropertyBlock Renderer::GetPropertyBlock(int materialIndex) const {
    auto found = materialBlocks_.find(materialIndex);
    return found != materialBlocks_.end() ? found->second : MaterialPropertyBlock{};
}

// A block for the index replaces the general one outright; the two aren't merged. The pointer
// refers to the renderer's own storage, so it lasts only until that block is changed or removed.
const MaterialPropertyBlock* Renderer::PropertyBlockFor(int materialIndex) const {
    auto found = materialBlocks_.find(materialIndex);
    if (found != materialBlocks_.end()) {
        return &found->second;
    }
    return allMaterialsBlock_ ? &*allMaterialsBlock_ : nullptr;
}

Bounds Renderer::MeasuredBounds(uint64_t serial) {
    // Asking twice with serial 7 calls bounds() once; serial 0 measures every time, and makes the
    // next call with 7 measure again.
    if (serial == 0 || serial != measuredSerial_) {
        measuredBounds_ = bounds();
        measuredSerial_ = serial;
    }
    return measuredBounds_;
}

Matrix4x4 Renderer::DrawMatrix() const {
    return transform().localToWorldMatrix();
}

}  // namespace engine
