#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace content {

// A lit material of one colour, optionally over a texture repeated `tiling`
// times: what every procedurally built object is painted with.
std::shared_ptr<engine::Material> Paint(engine::Color color,
                                        std::shared_ptr<engine::Texture> texture = nullptr,
                                        engine::Vector2 tiling = {1.0f, 1.0f});

}  // namespace content
