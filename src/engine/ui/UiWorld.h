#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiGeometry.h"

#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Canvas;
class EventSystem;
class Graphic;

// The interface of one world: its canvases, its current event system, the
// text typed this frame, and the triangles the renderer draws over the frame.
class UiWorld : public RuntimeService {
public:
    UiWorld();
    ~UiWorld() override;
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    static UiWorld& Get();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(EventSystem& eventSystem);
    void Unregister(EventSystem& eventSystem);

    // The screen in pixels, as the render world knows it.
    Vector2 screenSize() const;

    // The top-level canvases, back to front: camera canvases before overlay
    // ones, each by ascending sort order, ties in the order they were enabled.
    std::vector<Canvas*> RootCanvasesInOrder() const;
    // Every drawable element of every canvas, back to front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Lays every canvas out for the current screen size.
    void RefreshLayout();
    // Lays out and builds the triangles of every canvas for a screen size.
    const UiGeometry& BuildGeometry(Vector2 screenSize);

    // The event system enabled last, or null.
    EventSystem* eventSystem() const;

    // Text typed on the keyboard (SDL text input events, watched while a
    // window is open) or injected by a test, in UTF-8; it reaches the focused
    // field at the next frame.
    void HandleEvent(const SDL_Event& event);
    void InjectText(const std::string& utf8) { pendingText_ += utf8; }
    const std::string& typedThisFrame() const { return frameText_; }

private:
    void BeginFrame();

    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    UiGeometry geometry_;
    std::string pendingText_;
    std::string frameText_;
    EventHandle pollHandle_;
    bool watchingEvents_ = false;
};

}  // namespace engine
