/*
 * Makes a new material on each call, so recolouring one leaves those from other calls alone.
 */
#include "content/art/Paint.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <utility>

namespace content {

std::shared_ptr<engine::Material> Paint(engine::Color color,
                                        std::shared_ptr<engine::Texture> texture,
                                        engine::Vector2 tiling) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    // Without a texture the tiling has no effect and is dropped.
    if (texture) {
        material->SetMainTexture(std::move(texture));
        material->SetTextureScale("_MainTex", tiling);
    }
    return material;
}

}  // namespace content
