#pragma once

namespace engine {
class Mesh;
}

namespace content {

// Ambient occlusion baked into a mesh's vertex colours: each vertex looks out
// over its side of the surface along a fixed set of directions and is darkened
// by the share of them that meet the mesh itself within `reach` metres. Creases,
// the underside of a tank and the inside of a wheel arch come out darker at no
// cost per frame. The mesh is voxelised for the search, so the bake costs a
// few milliseconds even for a whole vehicle.
class VertexOcclusion {
public:
    // `strength` is how dark a fully enclosed vertex gets (0 leaves the colours
    // as they are, 1 makes it black). Colours are multiplied, alpha is kept.
    static void Bake(engine::Mesh& mesh, float reach, float strength);
};

}  // namespace content
