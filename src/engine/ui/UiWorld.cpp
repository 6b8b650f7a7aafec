/*
 * Connects canvases and typed text to the frame loop and the renderer. The constructor hooks
 * BeginFrame to input polling, offers BuildGeometry as the overlay's source and, when SDL video
 * runs, watches for text events. Text gathers in pendingText_ and becomes readable for one frame
 * when BeginFrame moves it to frameText_. For drawing, the root canvases are sorted and laid out,
 * then their graphics draw into the one reused geometry_.
 */
#include "engine/ui/UiWorld.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/UiBatchRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

// SDL calls this for each event as it is queued, so typed text reaches the
// interface without the window backend knowing about it.
int WatchTextInput(void* world, SDL_Event* event) {
    static_cast<UiWorld*>(world)->HandleEvent(*event);
    // SDL ignores the result of an event watch, so this does not filter the event out.
    return 0;
}

}  // namespace

UiWorld::UiWorld() {
    Runtime& runtime = Runtime::Current();
    pollHandle_ = runtime.pollInput.Add([this] { BeginFrame(); });
    // The pointer handed out refers to geometry_, so its contents last only until the next
    // BuildGeometry.
    runtime.Service<UiOverlay>().source = [this](Vector2 screen) {
        return &BuildGeometry(screen).data();
    };
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_AddEventWatch(WatchTextInput, this);
        watchingEvents_ = true;
    }
}

UiWorld::~UiWorld() {
    // SDL finds a watch by its callback and user pointer together, so both must be the same as in
    // the constructor.
    if (watchingEvents_) {
        SDL_DelEventWatch(WatchTextInput, this);
    }
    // The runtime may already be gone, and asking for the current one is only done once it is
    // known to exist.
    if (Runtime::Exists()) {
        Runtime::Current().pollInput.Remove(pollHandle_);
    }
}

UiWorld& UiWorld::Get() {
    return Runtime::Current().Service<UiWorld>();
}

void UiWorld::Register(Canvas& canvas) {
    AddOnce(canvases_, canvas);
}
void UiWorld::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}
void UiWorld::Register(EventSystem& eventSystem) {
    AddOnce(eventSystems_, eventSystem);
}
void UiWorld::Unregister(EventSystem& eventSystem) {
    std::erase(eventSystems_, &eventSystem);
}

Vector2 UiWorld::screenSize() const {
    // Each side counts as at least one pixel, so callers do not get a zero or negative size.
    const RenderWorld& render = RenderWorld::Get();
    return {static_cast<float>(std::max(render.screenWidth(), 1)),
            static_cast<float>(std::max(render.screenHeight(), 1))};
}

std::vector<Canvas*> UiWorld::RootCanvasesInOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        if (canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // The layer outranks sortingOrder: an overlay canvas with order -5 still comes after a camera
    // canvas with order 10.
    auto layer = [](const Canvas* canvas) {
        return canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
    };
    std::stable_sort(roots.begin(), roots.end(), [&layer](const Canvas* a, const Canvas* b) {
        if (layer(a) != layer(b)) {
            return layer(a) < layer(b);
        }
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

std::vector<Graphic*> UiWorld::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : RootCanvasesInOrder()) {
        canvas->CollectGraphics(graphics);
    }
    return graphics;
}

void UiWorld::RefreshLayout() {
    const Vector2 screen = screenSize();
    for (Canvas* canvas : RootCanvasesInOrder()) {
        canvas->LayOut(screen);
    }
}

const UiGeometry& UiWorld::BuildGeometry(Vector2 screen) {
    for (Canvas* canvas : RootCanvasesInOrder()) {
        canvas->LayOut(screen);
    }
    // Text drawn before an atlas restart points at glyphs that are gone; one
    // more pass finds them all in the fresh atlas.
    constexpr int kPasses = 2;
    for (int pass = 0; pass < kPasses; ++pass) {
        // A changed counter after the pass means the atlas restarted while graphics were drawing.
        // The second pass is the last one, so its result is kept whatever the counter says.
        const uint64_t restarts = Font::atlasRestarts();
        geometry_.Clear();
        for (Graphic* graphic : GraphicsInDrawOrder()) {
            graphic->Draw(geometry_);
        }
        if (Font::atlasRestarts() == restarts) {
            break;
        }
    }
    return geometry_;
}

EventSystem* UiWorld::eventSystem() const {
    // When the last one unregisters, the one registered before it takes over.
    return eventSystems_.empty() ? nullptr : eventSystems_.back();
}

void UiWorld::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        // Several events between two frames add up: "a" and then "b" reach the field as "ab".
        pendingText_ += event.text.text;
    }
}

void UiWorld::BeginFrame() {
    frameText_ = std::move(pendingText_);
    // A moved-from string has no specified content, so it is cleared before new text is appended.
    pendingText_.clear();
}

}  // namespace engine
