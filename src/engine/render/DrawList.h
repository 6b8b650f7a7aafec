#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Frustum.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;

// One instanced draw: a sub-mesh with one material, for a run of instance matrices.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    int firstInstance = 0;
    int instanceCount = 0;
    // From the camera to the nearest instance's bounds centre.
    float nearestDistance = 0.0f;
};

// What one pass of one camera draws. Opaque surfaces sharing a mesh and a
// material become one batch, and batches go nearest first so that the depth
// test rejects what they hide before it is shaded; transparent ones are drawn
// one by one from the farthest in; shadow casters batch by mesh alone.
class DrawList {
public:
    enum class Pass { Main, Shadow };

    // Collects every renderer that passes the frustum and the culling mask.
    void Collect(const std::vector<Renderer*>& renderers, Camera& camera, const Frustum& frustum,
                 Pass pass);

    const std::vector<DrawBatch>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& transparent() const { return transparent_; }
    const std::vector<Matrix4x4>& matrices() const { return matrices_; }

private:
    struct Item {
        const Mesh* mesh;
        int subMesh;
        const Material* material;
        Matrix4x4 model;
        float distance;
    };

    void AddRenderer(Renderer& renderer, Camera& camera, Pass pass, std::vector<Item>& items);
    void BuildOpaqueBatches(std::vector<Item>& items);
    void BuildTransparentBatches(std::vector<Item>& items);

    std::vector<DrawBatch> opaque_;
    std::vector<DrawBatch> transparent_;
    std::vector<Matrix4x4> matrices_;
};

}  // namespace engine
