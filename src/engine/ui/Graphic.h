#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;
class UiGeometry;

// What a graphic needs to know to build its triangles.
struct GraphicDrawContext {
    // The element's rectangle in its local space.
    Rect area;
    // Colour × tint × the alpha of the canvas groups above.
    Color32 color;
    // Screen pixels per local unit, for text rasterised at the size it appears.
    float pixelsPerUnit = 1.0f;
};

// Base of every element that draws and that pointers can hit: a colour, a
// raycast-target switch and the tint that selectable widgets animate.
class Graphic : public Behaviour {
public:
    Color color = Colors::white;
    // Off: pointers pass through to whatever lies beneath.
    bool raycastTarget = true;

    // Multiplied into the colour; buttons and toggles set it for their states.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // The closest enabled canvas above (or on) this element; null outside one.
    Canvas* canvas() const;

    // True when a pointer at the screen point hits this element: inside its
    // rectangle and inside every clipping mask above it.
    virtual bool Raycast(Vector2 screenPoint) const;

    // Adds this element's triangles, already placed on the screen.
    void Draw(UiGeometry& geometry) const;

protected:
    virtual const Texture* mainTexture() const { return nullptr; }
    virtual void Populate(UiGeometry& geometry, const GraphicDrawContext& context) const = 0;

private:
    Color tint_ = Colors::white;
};

}  // namespace engine
