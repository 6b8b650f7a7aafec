#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace content {

// Where an element sits in its parent: the anchor point (fractions of the
// parent), which point of the element is placed there, the offset and size.
struct UiPlacement {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 offset{0.0f, 0.0f};
    engine::Vector2 size{100.0f, 100.0f};
};

// The hand tools interface templates and scenes are put together with: plain
// elements, coloured panels and labels, each placed in its parent.
class UiBuilder {
public:
    static const engine::Color kLabelColor;

    UiBuilder();

    // An element placed in its parent; without a parent it is a root.
    engine::GameObject* Element(const std::string& name, engine::GameObject* parent,
                                const UiPlacement& at) const;
    // An element that fills its parent.
    engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent) const;
    // A coloured image of a sprite (the rounded rectangle unless another is
    // given); sprites with borders are drawn sliced, so corners keep their size.
    engine::Image* Panel(const std::string& name, engine::GameObject* parent, const UiPlacement& at,
                         engine::Color color,
                         const std::shared_ptr<engine::Sprite>& sprite = nullptr) const;
    // Text that pointers go through.
    engine::Text* Label(const std::string& name, engine::GameObject* parent, const UiPlacement& at,
                        const std::string& content, int fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                        engine::Color color = kLabelColor) const;

    std::shared_ptr<engine::Sprite> rounded;
};

}  // namespace content
