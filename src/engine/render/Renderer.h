#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Mesh;

enum class ShadowCastingMode { Off, On, ShadowsOnly };

// Base of everything that draws: it holds the materials, the shadow settings
// and the visibility the cameras found in the last rendered frame.
class Renderer : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The materials shared with other renderers; changing one changes them all.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies: the first call replaces every shared material
    // with an instance, so later changes touch this renderer alone.
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();

    // Colours this renderer draws with over its materials' own, without
    // copying them: for every material, or for the one at an index (which
    // wins over the block for all). An empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    // The block set for that index (or for all materials without an index);
    // an empty block when there is none.
    MaterialPropertyBlock GetPropertyBlock() const;
    MaterialPropertyBlock GetPropertyBlock(int materialIndex) const;
    bool HasPropertyBlock() const { return allMaterialsBlock_ || !materialBlocks_.empty(); }
    // What the material at that index is drawn with: its own block, else the
    // block for all, else null.
    const MaterialPropertyBlock* PropertyBlockFor(int materialIndex) const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Seen by at least one active camera in the last rendered frame (headless
    // runs compute it too).
    bool isVisible() const { return visible_; }
    // The world-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;
    // The box measured once per measuring pass: a visibility pass numbers
    // itself (RenderWorld::measureSerial), and the passes drawn after it in
    // the same frame, before anything moves, reuse its boxes. Serial 0
    // always measures anew.
    Bounds MeasuredBounds(uint64_t serial);

    // The geometry to draw for a camera and the matrix placing it in the world;
    // null draws nothing.
    virtual const Mesh* MeshForCamera(const Camera& camera) = 0;
    // The geometry the sun's shadow map draws for a camera: by default what
    // the camera itself draws.
    virtual const Mesh* ShadowMeshForCamera(const Camera& camera) { return MeshForCamera(camera); }
    virtual Matrix4x4 DrawMatrix() const;

private:
    friend class RenderWorld;

    std::vector<std::shared_ptr<Material>> materials_;
    std::optional<MaterialPropertyBlock> allMaterialsBlock_;
    std::map<int, MaterialPropertyBlock> materialBlocks_;
    bool instanced_ = false;
    bool visible_ = false;
    Bounds measuredBounds_;
    uint64_t measuredSerial_ = 0;
};

}  // namespace engine
