/*
 * Makes sprites by checking a rectangle against its texture and storing it with its pivot and
 * border. The short Create fills in the whole texture and passes on to the full one, which logs
 * and returns null for bad input. The sprite shares ownership of its texture, and uvRect relies on
 * that texture being set.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (texture == nullptr) {
        Log::Error("Sprite::Create: no texture");
        return nullptr;
    }
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                     static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, Vector4(0.0f));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       Vector4 border) {
    if (texture == nullptr) {
        Log::Error("Sprite::Create: no texture");
        return nullptr;
    }
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // The rectangle may touch the edges: in a texture 64 wide, x 32 with width 32 passes and width
    // 33 does not.
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.xMin() < 0.0f || rect.yMin() < 0.0f ||
        rect.xMax() > width || rect.yMax() > height) {
        Log::Error("Sprite::Create: rectangle ({}, {}, {}, {}) is not inside the {}x{} texture",
                   rect.x, rect.y, rect.width, rect.height, width, height);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->border_ = glm::max(border, Vector4(0.0f));
    return sprite;
}

// In a texture 64 wide, x 16 and width 16 both become 0.25.
Rect Sprite::uvRect() const {
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

}  // namespace engine
