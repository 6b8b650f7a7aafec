#pragma once

#include "engine/render/GpuVertex.h"
#include "engine/render/RenderTarget.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
};

struct GpuTexture {
    GLuint texture = 0;
    uint64_t version = 0;
    int anisotropy = 0;
    uint64_t lastUsedFrame = 0;
};

// The GPU copies of meshes and textures, by resource id. A copy is refreshed
// when its resource's version moves on and released once it has not been
// drawn for a while, so resources never need to know about the GPU.
class GpuCache {
public:
    // The shared buffer of per-instance model matrices, bound to every mesh's
    // vertex array at attribute locations 4..7.
    explicit GpuCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Use(const Mesh& mesh, uint64_t frame);
    // The merged batches' geometry of the pass being drawn, replacing the last pass's.
    void UploadMerged(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices);
    const GpuMesh& merged() const { return merged_; }
    GLuint Use(const Texture& texture, int anisotropy, uint64_t frame);
    // The framebuffer a camera renders into for a render texture.
    RenderTarget& TargetFor(const Texture& texture);

    void ReleaseUnused(uint64_t frame);

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    void Create(GpuMesh& gpu) const;
    static void Release(GpuMesh& gpu);
    void Upload(const Texture& texture, int anisotropy, GpuTexture& gpu);

    GLuint instanceBuffer_;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    GpuMesh merged_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::unordered_map<uint64_t, std::unique_ptr<RenderTarget>> targets_;
};

}  // namespace engine
