/*
 * Opens an SDL window with an OpenGL context, feeds its events to a world and shows the finished
 * frames at a steady pace. Open builds SDL video, window, context and render device in that order,
 * and Close takes them down in reverse. Attach hooks PumpEvents to the runtime's input poll, and
 * Detach unhooks it. Present swaps the buffers, waits if the frame came early and measures the
 * frame time.
 */
#include "engine/app/WindowBackend.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderWorld.h"

#include <SDL.h>

#include <string>
#include <thread>

namespace engine {

namespace {

// Without a display SDL quietly picks a driver that draws nowhere; a game
// window nobody can see is a failure to start unless that driver was asked for.
bool HasRealDisplay() {
    // SDL returns null when no video driver is running, and a std::string must not be built from
    // null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver == "offscreen" || driver == "dummy";
    // With SDL_VIDEODRIVER set to "dummy" the dummy driver passes; with the variable unset the
    // same driver counts as no display.
    return !invisible || (requested && driver == requested);
}

}  // namespace

WindowBackend::WindowBackend() = default;

WindowBackend::~WindowBackend() {
    Close();
}

bool WindowBackend::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display is available (") + SDL_GetError() + ")";
        return false;
    }
    // Set as soon as the subsystem is up, so that Close shuts it down after any later failure.
    videoStarted_ = true;
    if (!HasRealDisplay()) {
        // The message is built before Close, because the driver name is gone once SDL video has
        // quit.
        error_ = std::string("no display is available (SDL fell back to its '") +
                 SDL_GetCurrentVideoDriver() + "' driver)";
        Close();
        return false;
    }
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_) {
        error_ = std::string("the window could not be made (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    device_ = std::make_unique<RenderDevice>();
    if (!device_->ready()) {
        // The name comes from the device itself, so it is read before Close destroys it.
        error_ = "the renderer could not start on " + device_->rendererName();
        Close();
        return false;
    }
    return true;
}

// Checks each piece on its own, so it works after a half-finished Open and does nothing the second
// time. The device goes first, while its OpenGL context still exists, and the context goes before
// its window.
void WindowBackend::Close() {
    device_.reset();
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
        videoStarted_ = false;
    }
}

void WindowBackend::Attach(Runtime& runtime) {
    // Must be set before UpdateScreenSize, which returns early without a runtime.
    runtime_ = &runtime;
    RenderWorld& world = runtime.Service<RenderWorld>();
    world.AttachDevice(device_.get());
    UpdateScreenSize();
    pollHandle_ = runtime.pollInput.Add([this] { PumpEvents(); });
}

void WindowBackend::Detach(Runtime& runtime) {
    runtime.pollInput.Remove(pollHandle_);
    if (RenderWorld* world = runtime.FindService<RenderWorld>()) {
        // The device belongs to this backend, so the world must not keep a pointer to it after
        // detaching.
        world->AttachDevice(nullptr);
    }
    runtime_ = nullptr;
}

void WindowBackend::PumpEvents() {
    SDL_Event event;
    // Drains the whole queue on each poll. The backend handles an event before the listeners get
    // it, so on a resize they find the new screen size already in the world.
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
        events.Invoke(event);
    }
}

void WindowBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeRequested_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateScreenSize();
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key sends repeated key-down events; only the first one switches the
            // mode.
            if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                ToggleFullscreen();
            }
            break;
        default:
            break;
    }
}

void WindowBackend::UpdateScreenSize() {
    if (!window_ || !runtime_) {
        return;
    }
    int width = 0;
    int height = 0;
    // The drawable size is in pixels and can exceed the window size: on a high-density display a
    // 1280x720 window may have 2560x1440 pixels to draw.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    runtime_->Service<RenderWorld>().SetScreenSize(width, height);
}

bool WindowBackend::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowBackend::ToggleFullscreen() {
    if (!window_) {
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("Fullscreen could not be switched: {}", SDL_GetError());
    }
    // Read again whether or not the switch worked, so the world has the size the window really
    // has.
    UpdateScreenSize();
}

void WindowBackend::ApplySwapInterval() {
    const bool vSync = runtime_ ? runtime_->Service<RenderWorld>().quality().vSync : true;
    const int wanted = vSync ? 1 : 0;
    // The stored interval starts at -1, so the first call sets it in either case. It is remembered
    // even if SDL refuses it, which avoids asking again on every frame.
    if (wanted != swapInterval_) {
        // Not every display can wait for its refresh; the frame pacing below still holds.
        SDL_GL_SetSwapInterval(wanted);
        swapInterval_ = wanted;
    }
}

void WindowBackend::Present() {
    if (!window_) {
        return;
    }
    ApplySwapInterval();
    SDL_GL_SwapWindow(window_);
    const int target = runtime_ ? runtime_->Service<RenderWorld>().quality().targetFrameRate : 0;
    const auto now = std::chrono::steady_clock::now();
    // A zero time point means nothing was shown yet, so the first Present neither waits nor
    // measures. At a target of 30 the period is about 33.3 ms: a frame ready 20 ms after the last
    // one sleeps about 13.3 ms, and one ready after 40 ms does not sleep.
    if (target > 0 && lastPresent_ != std::chrono::steady_clock::time_point{}) {
        const auto period = std::chrono::duration<double>(1.0 / target);
        const auto due =
            lastPresent_ + std::chrono::duration_cast<std::chrono::nanoseconds>(period);
        if (now < due) {
            std::this_thread::sleep_until(due);
        }
    }
    // The clock is read again after the sleep so that the frame time includes the wait. The next
    // period counts from here, so a late frame is not made up by shorter ones.
    const auto presented = std::chrono::steady_clock::now();
    if (lastPresent_ != std::chrono::steady_clock::time_point{}) {
        frameTime_ = std::chrono::duration<double>(presented - lastPresent_).count();
    }
    lastPresent_ = presented;
}

}  // namespace engine
