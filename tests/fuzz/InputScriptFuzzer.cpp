// Feeds arbitrary text to the input script reader. Besides not crashing, a script it accepts
// holds only finite, non-negative times in order, and survives writing and reading back; one
// it refuses says why in a few printable lines.
#include "FuzzCheck.h"

#include "engine/input/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using fuzz_check::Require;

namespace {

void CheckAccepted(const engine::InputScript& script) {
    double previous = 0.0;
    for (const engine::TimedInputEvent& event : script.events()) {
        Require(std::isfinite(event.time) && event.time >= previous);
        previous = event.time;
    }
    engine::InputScript::ParseResult again = engine::InputScript::Parse(script.ToText());
    Require(again.script && again.script->events().size() == script.events().size());
}

void CheckRefused(const engine::InputScript::ParseResult& parsed) {
    Require(!parsed.errors.empty());
    Require(parsed.errors.size() <= engine::InputScript::kMaxReportedErrors + 1);
    for (const engine::InputScriptError& error : parsed.errors) {
        for (char c : error.message) {
            Require(c >= 0x20 && c < 0x7f);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript::ParseResult parsed = engine::InputScript::Parse(text);
    if (parsed.script) {
        CheckAccepted(*parsed.script);
    } else {
        CheckRefused(parsed);
    }
    return 0;
}
