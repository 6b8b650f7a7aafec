/*
 * Writes input events to a text file in the input script format, one line each, and gives up the
 * recording at the first failed write.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/OutputErrors.h"

#include <cerrno>
#include <cstring>

namespace engine {

bool InputRecorder::Start(const std::string& path, std::string_view note) {
    // Ends a running recording first, since opening a stream that is already open fails.
    Stop();
    file_.open(path, std::ios::trunc);
    if (!file_) {
        Log::Error("Cannot record input to '{}'", path);
        return false;
    }
    path_ = path;
    file_ << "# Empina input recording\n";
    if (!note.empty()) {
        file_ << "# " << note << '\n';
    }
    file_.flush();
    CheckWritten();
    return true;
}

void InputRecorder::Stop() {
    if (file_.is_open()) {
        // Closing writes out what is still buffered, so a failure can show up as late as here.
        file_.close();
        CheckWritten();
    }
}

void InputRecorder::Record(const TimedInputEvent& event) {
    if (!file_.is_open()) {
        return;
    }
    // Flushed per line so that a crash still leaves the ride up to that point.
    file_ << FormatInputEvent(event) << std::endl;
    CheckWritten();
}

void InputRecorder::CheckWritten() {
    if (file_.fail()) {
        // The error text is taken before close(), which may overwrite errno.
        OutputErrors::Report(path_, std::strerror(errno));
        file_.close();
        file_.clear();
    }
}

}  // namespace engine
