#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

namespace content {

// Pictures made in code, square and tiling seamlessly unless said otherwise.
// The same arguments always give the same pixels (noise is seeded, never drawn
// from the game's random stream).
class ProceduralTextures {
public:
    // `cells` squares along each side, alternating starting with `a` bottom-left.
    static std::shared_ptr<engine::Texture> Checker(int size, int cells, engine::Color a,
                                                    engine::Color b);
    // Smooth value noise between two colours, `frequency` blobs along a side.
    static std::shared_ptr<engine::Texture> Noise(int size, int frequency, uint32_t seed,
                                                  engine::Color a, engine::Color b);
    // A stretch of road: grainy dark asphalt across u, `lanes` lanes with
    // dashed white lines between them and solid edge lines, repeating along v.
    static std::shared_ptr<engine::Texture> Asphalt(int size, int lanes, uint32_t seed);
    // A white disc whose alpha falls smoothly from the centre to nothing at the
    // rim: the usual sprite for particles.
    static std::shared_ptr<engine::Texture> SoftDot(int size);
    // Courses of bricks, every other course shifted by half a brick, in mortar.
    static std::shared_ptr<engine::Texture> Brick(int size, int courses, int bricksPerCourse,
                                                  engine::Color brick, engine::Color mortar,
                                                  uint32_t seed);
};

}  // namespace content
