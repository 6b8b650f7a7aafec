/*
 * Refuses a run whose output paths would hit something other than a regular file, the script being
 * replayed, or each other. Check first tests each given path by itself and gathers the files, then
 * compares them with the input script and in pairs. It stops at the first problem, with one
 * message naming the option.
 */
#include "engine/app/OutputPaths.h"

#include "engine/app/ApplicationOptions.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds a reference to the path, so it must not outlive the options it was made from.
struct NamedPath {
    const char* option;
    const std::string& path;
};

bool SameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    if (fs::equivalent(first, second, error)) {
        return true;
    }
    return fs::weakly_canonical(first, error) == fs::weakly_canonical(second, error);
}

// What is wrong with writing a file at `path`, or nothing.
const char* OutputFileProblem(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) {
        return nullptr;
    }
    return fs::is_directory(status) ? "is a folder" : "is not a regular file";
}

const char* OutputFolderProblem(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !fs::exists(status) || fs::is_directory(status) ? nullptr : "is not a folder";
}

}  // namespace

bool OutputPaths::Check(const ApplicationOptions& options, std::ostream& err) {
    std::vector<NamedPath> outputs;
    for (NamedPath output :
         {NamedPath{"--screenshot", options.screenshot}, NamedPath{"--audio-out", options.audioOut},
          NamedPath{"--record-input", options.recordInput},
          NamedPath{"--telemetry", options.telemetry}}) {
        // An empty path means the option was not given; kept in the list, it would be compared
        // with the others.
        if (output.path.empty()) {
            continue;
        }
        if (const char* problem = OutputFileProblem(output.path)) {
            err << "empina: " << output.option << " '" << output.path << "' " << problem
                << "; give a new file or a regular one\n";
            return false;
        }
        outputs.push_back(output);
    }
    if (!options.screenshotFolder.empty()) {
        if (const char* problem = OutputFolderProblem(options.screenshotFolder)) {
            err << "empina: --screenshot-every '" << options.screenshotFolder << "' " << problem
                << '\n';
            return false;
        }
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!options.inputScript.empty() && SameFile(outputs[i].path, options.inputScript)) {
            err << "empina: " << outputs[i].option << " must not write over the --input-script '"
                << options.inputScript << "'\n";
            return false;
        }
        // Comparing only with earlier entries meets each pair once: for three outputs, 1 with 0,
        // then 2 with 0 and 1.
        for (size_t j = 0; j < i; ++j) {
            if (SameFile(outputs[i].path, outputs[j].path)) {
                err << "empina: " << outputs[i].option << " and " << outputs[j].option
                    << " name the same file '" << outputs[i].path << "'\n";
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
