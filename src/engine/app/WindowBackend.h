#pragma once

#include "engine/core/Event.h"

#include <chrono>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

class RenderDevice;
class Runtime;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Empina";
};

// The windowed backend: an SDL2 window with an OpenGL 3.3 core context and
// the renderer on it. Attached to a world it pumps the window's events at the
// frame's input step (closing the window and F11 are handled here; every event
// is then passed on through `events`, where the input module listens), keeps
// the world's screen size in step with the window, and draws at the render
// step. Present shows the frame and paces the loop to the target frame rate.
class WindowBackend {
public:
    WindowBackend();
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // False, with the reason in error(), when no window or context can be made
    // (no display, no OpenGL 3.3).
    bool Open(const WindowSettings& settings);
    const std::string& error() const { return error_; }

    void Attach(Runtime& runtime);
    void Detach(Runtime& runtime);

    // Swaps the frame onto the screen, then waits out the rest of the frame
    // when the world's quality settings ask for a lower frame rate.
    void Present();
    // Seconds from the previous Present to the last one: how long the frame
    // before took, which is what the next frame advances by (1/60 at first).
    double FrameTime() const { return frameTime_; }

    bool closeRequested() const { return closeRequested_; }
    void ToggleFullscreen();
    bool fullscreen() const;

    // Every window event, after the backend has seen it.
    Event<const SDL_Event&> events;

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void UpdateScreenSize();
    void ApplySwapInterval();
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<RenderDevice> device_;
    Runtime* runtime_ = nullptr;
    EventHandle pollHandle_;
    bool closeRequested_ = false;
    int swapInterval_ = -1;
    std::chrono::steady_clock::time_point lastPresent_{};
    double frameTime_ = 1.0 / 60.0;
    std::string error_;
};

}  // namespace engine
