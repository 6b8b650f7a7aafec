/*
 * Carries the input options of a run from the command line to the world's input system. Load
 * copies what it needs and parses the script, so it must come before Connect, which starts the
 * recording, the replay, the control layouts and the window's event feed. Disconnect undoes the
 * event feed, the recording and the gamepad handler.
 */
#include "engine/app/InputSetup.h"

#include "engine/app/ApplicationOptions.h"
#include "engine/input/ControlBindings.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Prefs.h"

#include <SDL.h>
#include <fmt/format.h>

#include <ostream>

namespace engine {

bool InputSetup::Load(const ApplicationOptions& options, std::ostream& err) {
    mobile_ = options.mobile;
    recordPath_ = options.recordInput;
    scene_ = options.scene;
    vehicle_ = options.vehicle;
    // Drops the script of an earlier Load, so that needsFixedFrames answers for these options
    // alone.
    script_.reset();
    if (options.inputScript.empty()) {
        return true;
    }
    InputScript::ParseResult parsed = InputScript::Load(options.inputScript);
    if (!parsed.script) {
        for (const InputScriptError& error : parsed.errors) {
            err << "empina: input script '" << options.inputScript << "' line " << error.line
                << ": " << error.message << '\n';
        }
        return false;
    }
    script_ = std::move(parsed.script);
    return true;
}

bool InputSetup::Connect(Runtime& runtime, WindowBackend* window, uint64_t seed,
                         std::ostream& err) {
    InputSystem& input = runtime.Service<InputSystem>();
    input.SetMobile(mobile_);
    const RenderWorld& screen = runtime.Service<RenderWorld>();
    input.SetScreenSize(screen.screenWidth(), screen.screenHeight());
    // Everything the ride depends on: the scene it was recorded in, the
    // vehicle chosen, the seed and the phone simulation.
    const std::string note =
        fmt::format("replay with --scene {}{} --input-script {} --seed {}{}", scene_,
                    vehicle_.empty() ? "" : " --vehicle " + vehicle_, recordPath_, seed,
                    mobile_ ? " --mobile" : "");
    if (!recordPath_.empty() && !input.StartRecording(recordPath_, note)) {
        err << "empina: cannot write the input recording '" << recordPath_ << "'\n";
        return false;
    }
    if (script_) {
        Log::Info("Replaying {} input events", script_->events().size());
        input.PlayScript(*script_);
    }
    // The player's layouts; a gamepad plugged in brings its own.
    ControlBindings::LoadFor(Prefs::Store(), input);
    // The handler holds a reference to the input system, and Disconnect replaces it with an empty
    // one.
    input.SetGamepadChangedHandler([&input] { ControlBindings::LoadFor(Prefs::Store(), input); });
    if (window) {
        input.EnableGamepads();
        // Set only on this last step, so after a failed or headless Connect the pointer is still
        // null and Disconnect has no subscription to remove.
        window_ = window;
        windowEvents_ =
            window->events.Add([&input](const SDL_Event& event) { input.HandleEvent(event); });
    }
    return true;
}

void InputSetup::Disconnect(Runtime& runtime) {
    if (window_) {
        window_->events.Remove(windowEvents_);
        window_ = nullptr;
    }
    // Looked up with FindService, which may find nothing, so this also works when the world has no
    // input system.
    if (InputSystem* input = runtime.FindService<InputSystem>()) {
        input->StopRecording();
        input->SetGamepadChangedHandler({});
    }
}

}  // namespace engine
