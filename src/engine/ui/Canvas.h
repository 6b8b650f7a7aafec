#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class CanvasRenderMode {
    // Drawn over the finished 3D frame, above every camera canvas.
    ScreenSpaceOverlay,
    // Laid out on the screen like an overlay and tied to a camera; all camera
    // canvases draw (and take pointers) beneath the overlay ones.
    ScreenSpaceCamera,
};

// The root of a tree of interface elements. A top-level canvas covers the
// screen: its rectangle is the screen divided by the scale factor, so one
// canvas unit is scaleFactor pixels and world space is the screen's pixels,
// from the bottom-left corner. A canvas inside another one is part of it.
class Canvas : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    // Higher orders draw on top and receive pointers first.
    int sortingOrder = 0;

    // Canvas units to pixels; the canvas scaler sets it, else it stays as set.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Sizes a top-level canvas to the screen (through its scaler when it has
    // one) and lays out every element below it.
    void LayOut(Vector2 screenSize);
    // The canvas's active, enabled graphics back to front: parents before
    // children, earlier siblings before later ones.
    void CollectGraphics(std::vector<Graphic*>& graphics) const;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
