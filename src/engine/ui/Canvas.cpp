/*
 * Registers canvases with UiWorld while they are enabled, sizes them to the screen and gathers
 * what they draw. LayOut treats the outermost canvas apart: it takes a scale factor, from an
 * enabled scaler if there is one, and turns the screen size into canvas units, while a nested
 * canvas is laid out through its own RectTransform.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

#include <algorithm>

namespace engine {

namespace {

// An inactive object cuts off its whole subtree, whereas a disabled graphic is left out alone and
// its children are still visited. Adding a node before its children is what gives the
// back-to-front order.
void CollectFrom(const Transform& node, std::vector<Graphic*>& graphics) {
    if (!node.gameObject()->activeInHierarchy()) {
        return;
    }
    for (Graphic* graphic : node.gameObject()->GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            graphics.push_back(graphic);
        }
    }
    for (const Transform* child : node.children()) {
        CollectFrom(*child, graphics);
    }
}

}  // namespace

void Canvas::OnEnable() {
    Behaviour::OnEnable();
    if (rectTransform() == nullptr) {
        Log::Error("Canvas on '{}' needs a RectTransform; it lays nothing out", name());
    }
    UiWorld::Get().Register(*this);
}

void Canvas::OnDisable() {
    Behaviour::OnDisable();
    UiWorld::Get().Unregister(*this);
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0.0f) {
        Log::Error("Canvas '{}': scale factor {} is not positive; kept {}", name(), factor,
                   scaleFactor_);
        return;
    }
    scaleFactor_ = factor;
}

// Outer canvases that are switched off do not count, so a nested canvas acts as a root while those
// around it are disabled.
bool Canvas::isRootCanvas() const {
    for (Transform* at = transform().parent(); at; at = at->parent()) {
        Canvas* outer = at->gameObject()->GetComponent<Canvas>();
        if (outer && outer->isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::LayOut(Vector2 screenSize) {
    RectTransform* root = rectTransform();
    if (root == nullptr) {
        return;
    }
    if (isRootCanvas()) {
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
            SetScaleFactor(scaler->ComputeScaleFactor(screenSize));
        }
        root->SetLocalRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        root->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
        // At scale factor 2 a 2560x1440 screen becomes 1280x720 units, which the local scale above
        // brings back to full size. The division relies on SetScaleFactor refusing zero and
        // negative factors.
        root->SetPlacement({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                           screenSize / scaleFactor_);
        return;
    }
    root->ApplyLayout();
}

void Canvas::CollectGraphics(std::vector<Graphic*>& graphics) const {
    CollectFrom(transform(), graphics);
}

}  // namespace engine
