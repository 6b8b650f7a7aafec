#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputScriptError {
    int line = 0;
    std::string message;
};

// A timed list of input events, one per line:
//   <seconds> key <KeyName> down|up
//   <seconds> axis <axis name> <value>
//   <seconds> touch <id> <x> <y> down|move|up
//   <seconds> tilt <x> <y> <z>
//   <seconds> mouse <x> <y> [<dx> <dy>]      pointer position [and this frame's movement]
//   <seconds> scroll <x> <y>                 one frame's scroll
//   <seconds> gamepad <control> <value>      LeftX .. RightTrigger, held until changed
//   <seconds> click <object-path>
// Blank lines and lines starting with '#' are ignored. Events keep their file order
// within the same time. Numbers must be finite, and a file may hold at most kMaxBytes.
struct InputScriptParseResult;

class InputScript {
public:
    using ParseResult = InputScriptParseResult;

    // Axis lines must name an axis of `map`, so that a misspelt name stops the run
    // instead of steering nothing.
    static ParseResult Parse(std::string_view text, const InputMap& map = InputMap::Default());
    // A missing file, a folder or one over kMaxBytes is reported as an error on line 0.
    static ParseResult Load(const std::string& path, const InputMap& map = InputMap::Default());

    void Add(TimedInputEvent event);

    // About a million events, well beyond an hour's recording.
    static constexpr std::uintmax_t kMaxBytes = 32ull * 1024 * 1024;
    // The bad lines a parse reports one by one; the rest are counted in one last error.
    static constexpr int kMaxReportedErrors = 20;
    const std::vector<TimedInputEvent>& events() const { return events_; }
    std::string ToText() const;

private:
    std::vector<TimedInputEvent> events_;
};

// The script, or every malformed line with its number (and no script).
struct InputScriptParseResult {
    std::optional<InputScript> script;
    std::vector<InputScriptError> errors;
};

}  // namespace engine
