#pragma once

#include "engine/input/InputEvent.h"

#include <fstream>
#include <string>
#include <string_view>

namespace engine {

// Writes applied input events as input script lines, so that a ride can be
// replayed with the same seed and binary.
class InputRecorder {
public:
    // False (with an error logged) when the file cannot be written. A note (how to
    // replay the recording) goes into the file's opening comment.
    bool Start(const std::string& path, std::string_view note = {});
    void Stop();
    bool recording() const { return file_.is_open(); }
    void Record(const TimedInputEvent& event);

private:
    // Reports a failed write (a full disk, say) and stops recording.
    void CheckWritten();

    std::ofstream file_;
    std::string path_;
};

}  // namespace engine
