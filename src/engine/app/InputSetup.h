#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

struct ApplicationOptions;
class Runtime;
class WindowBackend;

// The input side of a run: the script to replay (--input-script), the recording
// (--record-input), the phone simulation (--mobile) and the window's events.
class InputSetup {
public:
    // Reads the script before anything starts. False, with every malformed line and
    // its number written to `err`, when the script cannot be replayed.
    bool Load(const ApplicationOptions& options, std::ostream& err);

    // Makes the world's input system and feeds it the window's events (none headless).
    // Call after the window is attached, so that each frame's events are pumped before
    // the input commits them. The run's seed goes into the recording, which replays
    // only with it. False, with the reason in `err`, when the recording cannot be written.
    bool Connect(Runtime& runtime, WindowBackend* window, uint64_t seed, std::ostream& err);
    // Ends the recording (everything recorded is already on disk) and lets go of the window.
    void Disconnect(Runtime& runtime);

    // Scripted and recorded runs advance by a fixed frame time on both backends, so
    // that a ride recorded in the window replays frame for frame headless.
    bool needsFixedFrames() const { return script_.has_value() || !recordPath_.empty(); }

private:
    std::optional<InputScript> script_;
    std::string recordPath_;
    std::string scene_;
    std::string vehicle_;
    bool mobile_ = false;
    WindowBackend* window_ = nullptr;
    EventHandle windowEvents_;
};

}  // namespace engine
