/*
 * Creates the basic elements that interface screens are put together from. Element makes an
 * object, attaches it and places it; Stretched, Panel and Label all start from it and add their
 * own part. The builder holds nothing but the rounded sprite that panels share.
 */
#include "content/templates/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"

namespace content {

using engine::GameObject;

const engine::Color UiBuilder::kLabelColor{0.96f, 0.96f, 0.96f, 1.0f};

UiBuilder::UiBuilder() : rounded(engine::ShapeSprites::RoundedRectangle(16)) {}

GameObject* UiBuilder::Element(const std::string& name, GameObject* parent,
                               const UiPlacement& at) const {
    GameObject* object = GameObject::Create(name, std::make_unique<engine::RectTransform>());
    if (parent != nullptr) {
        object->transform().SetParent(&parent->transform(), false);
    }
    // The cast holds because the object was created with a RectTransform above; any other
    // transform would make it throw.
    auto& area = dynamic_cast<engine::RectTransform&>(object->transform());
    // The same anchor serves as both minimum and maximum, which makes it a point, so the size is
    // the element's own. Anchor and pivot {1, 1} with offset {-30, -30} put the top-right corner
    // 30 units inside the parent's.
    area.SetPlacement(at.anchor, at.anchor, at.pivot, at.offset, at.size);
    return object;
}

GameObject* UiBuilder::Stretched(const std::string& name, GameObject* parent) const {
    GameObject* object = Element(name, parent, {});
    // This replaces the default placement that Element has just applied.
    dynamic_cast<engine::RectTransform&>(object->transform()).Stretch();
    return object;
}

engine::Image* UiBuilder::Panel(const std::string& name, GameObject* parent, const UiPlacement& at,
                                engine::Color color,
                                const std::shared_ptr<engine::Sprite>& sprite) const {
    auto* image = Element(name, parent, at)->AddComponent<engine::Image>();
    image->sprite = sprite ? sprite : rounded;
    image->type = image->sprite->border() != engine::Vector4(0.0f) ? engine::ImageType::Sliced
                                                                   : engine::ImageType::Simple;
    image->color = color;
    return image;
}

engine::Text* UiBuilder::Label(const std::string& name, GameObject* parent, const UiPlacement& at,
                               const std::string& content, int fontSize,
                               engine::TextAnchor alignment, engine::Color color) const {
    auto* text = Element(name, parent, at)->AddComponent<engine::Text>();
    text->text = content;
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

}  // namespace content
