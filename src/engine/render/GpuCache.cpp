/*
 * Keeps one GPU copy per mesh and texture, keyed by resource id. Both forms of Use make the GL
 * objects on first request, upload again when the stored version differs from the resource's, and
 * stamp the frame that ReleaseUnused later measures idleness against. Merged batches share the
 * mesh vertex layout but live in a single entry outside the maps, refilled by UploadMerged and not
 * aged. Render textures skip the upload path and are served from their own framebuffer. The calls
 * need a current GL context, including the destructor's.
 */
#include "engine/render/GpuCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

// Frames a resource may go undrawn before its GPU copy is let go.
constexpr uint64_t kIdleFramesBeforeRelease = 300;

void DescribeVertexLayout() {
    // The pointer calls record whichever buffer is bound to GL_ARRAY_BUFFER at that moment, so the
    // mesh's vertex buffer must be bound before this runs.
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
    // GL_TRUE normalizes the bytes, so a channel of 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, color)));
}

void DescribeInstanceLayout(GLuint instanceBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix attribute takes one location per column: column 2 goes to location 6 at byte offset
    // 32.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                              reinterpret_cast<void*>(column * sizeof(Vector4)));
        // A divisor of 1 advances the matrix once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + column, 1);
    }
}

// A mipmap filter is chosen only for textures that have mipmaps; with level 0 alone, such a filter
// would leave the texture incomplete and it would not sample properly.
GLint MinFilter(const Texture& texture) {
    switch (texture.filterMode) {
        case FilterMode::Point:
            return texture.mipmaps() ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        case FilterMode::Bilinear:
            return texture.mipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        case FilterMode::Trilinear:
            return texture.mipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    }
    return GL_LINEAR;
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [id, gpu] : meshes_) {
        Release(gpu);
    }
    Release(merged_);
    for (auto& [id, gpu] : textures_) {
        glDeleteTextures(1, &gpu.texture);
    }
}

const GpuMesh& GpuCache::Use(const Mesh& mesh, uint64_t frame) {
    GpuMesh& gpu = meshes_[mesh.id()];
    // A new entry has version 0 while a mesh starts at 1, so the first use always uploads.
    Create(gpu);
    if (gpu.version != mesh.version()) {
        Upload(mesh, gpu);
    }
    gpu.lastUsedFrame = frame;
    // The reference stays good while other meshes are added, but not after ReleaseUnused erases
    // the entry.
    return gpu;
}

void GpuCache::Create(GpuMesh& gpu) const {
    if (gpu.vertexArray != 0) {
        return;
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    DescribeVertexLayout();
    // This rebinds GL_ARRAY_BUFFER to the instance buffer, so it follows the vertex layout, and
    // uploads bind the vertex buffer again.
    DescribeInstanceLayout(instanceBuffer_);
    // The index buffer binding is stored in the vertex array, so it must be made while that array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
}

void GpuCache::Release(GpuMesh& gpu) {
    if (gpu.vertexArray == 0) {
        return;
    }
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
    // Zeroed names make a second Release do nothing and let Create build the entry afresh.
    gpu = GpuMesh{};
}

void GpuCache::UploadMerged(const std::vector<GpuVertex>& vertices,
                            const std::vector<uint32_t>& indices) {
    // With no indices the previous contents stay in place, so the caller must not draw from
    // merged() for such a pass.
    if (indices.empty()) {
        return;
    }
    Create(merged_);
    glBindVertexArray(merged_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, merged_.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // No index buffer is bound here: binding the vertex array above already selected it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

void GpuCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    std::vector<GpuVertex> vertices(static_cast<size_t>(mesh.vertexCount()));
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The streams are read in parallel, so each must be at least as long as the positions.
        vertices[i] = {mesh.vertices()[i], mesh.normals()[i], mesh.uv()[i], mesh.colors()[i]};
    }
    // Sub-meshes sit back to back, so Mesh::IndexStart gives a sub-mesh's place in this buffer.
    std::vector<uint32_t> indices = mesh.AllIndices();
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    gpu.version = mesh.version();
}

GLuint GpuCache::Use(const Texture& texture, int anisotropy, uint64_t frame) {
    if (texture.isRenderTarget()) {
        return TargetFor(texture).colorTexture();
    }
    GpuTexture& gpu = textures_[texture.id()];
    if (gpu.texture == 0) {
        glGenTextures(1, &gpu.texture);
    }
    // Anisotropy is part of the stored state, so a changed setting triggers an upload even when
    // the pixels have not changed.
    if (gpu.version != texture.version() || gpu.anisotropy != anisotropy) {
        Upload(texture, anisotropy, gpu);
    }
    gpu.lastUsedFrame = frame;
    return gpu.texture;
}

void GpuCache::Upload(const Texture& texture, int anisotropy, GpuTexture& gpu) {
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    if (texture.mipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    if (anisotropy > 1) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        static_cast<float>(anisotropy));
    }
    gpu.version = texture.version();
    gpu.anisotropy = anisotropy;
}

RenderTarget& GpuCache::TargetFor(const Texture& texture) {
    // The lookup inserts a null pointer for an unknown id, which the next check fills.
    auto& target = targets_[texture.id()];
    if (!target) {
        target = std::make_unique<RenderTarget>(RenderTarget::Attachments::ColorAndDepth);
    }
    // Resizing on every call keeps the framebuffer in step with the texture's current size.
    target->Resize(texture.width(), texture.height());
    return *target;
}

void GpuCache::ReleaseUnused(uint64_t frame) {
    for (auto entry = meshes_.begin(); entry != meshes_.end();) {
        GpuMesh& gpu = entry->second;
        // A copy last used in frame 100 survives frame 399 and goes in frame 400. The subtraction
        // is unsigned, so a frame number below the stored one would wrap and release the copy.
        if (frame - gpu.lastUsedFrame < kIdleFramesBeforeRelease) {
            ++entry;
            continue;
        }
        Release(gpu);
        // Erasing returns the next entry, which is why the loop header does not advance.
        entry = meshes_.erase(entry);
    }
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (frame - entry->second.lastUsedFrame < kIdleFramesBeforeRelease) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &entry->second.texture);
        entry = textures_.erase(entry);
    }
}

}  // namespace engine
